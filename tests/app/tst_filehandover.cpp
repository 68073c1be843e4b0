// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Files named on a command line, as they reach the window over the bus: what qualifies is
// taken, the rest is named with its reason, a name that is not UTF-8 included.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/filehandover.h"

// Turns raw command-line arguments into URLs, sends them through their text form, and checks what
// FileHandOver accepts and how it words the rest. One temporary folder, filled once before the
// first row, serves every row, so the rows depend on what initTestCase puts there. take() has to
// run before refusal() is read, since the refusal describes that call.
class FileHandOverTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        const QDir folder(m_folder.path());
        QFile(folder.filePath(QStringLiteral("a.iso"))).open(QIODevice::WriteOnly);
        QVERIFY(folder.mkdir(QStringLiteral("shelf")));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo"))), 0600), 0);
        // The byte e9 followed by a dot is not valid UTF-8. A QString cannot hold it unchanged, so
        // the name is built from bytes and the file made with open(2). Since the file exists, its
        // refusal can only be about the name.
        const QByteArray latin1Name = QFile::encodeName(m_folder.path()) + "/caf\xe9.iso";
        const int fd = ::open(latin1Name.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
    }

    void take_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a file and a folder")
            << QList<QByteArray>{"a.iso", "shelf"}
            << QStringList{QStringLiteral("a.iso"), QStringLiteral("shelf")} << QString();
        // Refused names keep the order of the arguments and the taken one is left out: three go
        // in, one is taken, and the text counts 2.
        QTest::newRow("one missing file and a web address among them")
            << QList<QByteArray>{"missing.iso", "a.iso", "http://example.invalid/disc.iso"}
            << QStringList{QStringLiteral("a.iso")}
            << QStringLiteral("2 files could not be opened: missing.iso (not found), "
                              "http://example.invalid/disc.iso (not a local file)");
        QTest::newRow("a pipe") << QList<QByteArray>{"fifo"} << QStringList()
                                << QStringLiteral(
                                       "1 file could not be opened: fifo (not a file or folder)");
        QTest::newRow("a name that is not UTF-8")
            << QList<QByteArray>{"caf\xe9.iso", "a.iso"} << QStringList{QStringLiteral("a.iso")}
            << QStringLiteral(
                   "1 file could not be opened: caf\uFFFD.iso (name is not valid UTF-8)");
    }
    void take() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QStringList, taken);
        QFETCH(QString, refusal);
        QList<QUrl> urls;
        // Through the text the bus carries, as a later launch sends them.
        for (const QByteArray &argument : arguments)
            urls << QUrl(commandLineUrl(argument, QFile::encodeName(m_folder.path()))
                             .toString(QUrl::FullyEncoded));
        FileHandOver handOver;
        // take() gives back full paths, so the short names are joined to the folder before
        // comparing.
        QStringList expected;
        for (const QString &name : taken)
            expected << QDir(m_folder.path()).filePath(name);
        QCOMPARE(handOver.take(urls), expected);
        QCOMPARE(handOver.refusal(), refusal);
    }

private:
    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(FileHandOverTest)
#include "tst_filehandover.moc"
