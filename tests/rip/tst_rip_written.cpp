// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// What a rip wrote, told truthfully: a folder too big to walk gives no count rather than
// "wrote nothing", and files that were there before and were overwritten are named.
#include "app/startup.h"
#include "rip/writtenfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// WriteOnly truncates, so an earlier file of that name is replaced. A failed open or a short write
// returns false. The file closes on return, which hands its bytes to the disk before a snapshot
// looks at the folder.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Loads a catalogue for as long as it lives; English needs none.
class Language {
public:
    // "en" skips the load. If a catalogue cannot be loaded nothing is installed, and a German row
    // then fails on its text.
    explicit Language(const QString &code) {
        if (code != QLatin1String("en") && tolvane::loadTranslation(m_translator, QLocale(code)))
            QCoreApplication::installTranslator(&m_translator);
    }
    // Runs before m_translator is destroyed, so the application keeps no pointer to a dead
    // translator. With nothing installed, as for "en", the removal does nothing.
    ~Language() { QCoreApplication::removeTranslator(&m_translator); }
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

private:
    QTranslator m_translator;
};

} // namespace

// Qt Test pairs each test slot with the _data slot of the same name and runs it once per row, so
// both names must change together.
class RipWrittenTest : public QObject {
    Q_OBJECT

private slots:
    void walkBound_data();
    void walkBound();
    void replacedText_data();
    void replacedText();
    void leftBehind_data();
    void leftBehind();
};

// "entries" counts every file in the folder at the second snapshot, the rip's own included. The
// bound is inclusive: 8 entries are still counted, 9 are not.
void RipWrittenTest::walkBound_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("text");
    const qint64 bound = 8;
    const QString counted = QStringLiteral("1 file \u00b7 3 bytes written");
    const QString uncounted =
        QStringLiteral("Files not counted: the output folder holds more than 1,000,000 entries");
    QTest::newRow("fewer entries than the bound") << int(bound - 2) << counted;
    QTest::newRow("as many entries as the bound") << int(bound) << counted;
    QTest::newRow("one entry more than the bound") << int(bound + 1) << uncounted;
    QTest::newRow("many more") << int(bound * 4) << uncounted;
}

// A big folder hides files past the bound: the count is unknown then, never "wrote nothing".
void RipWrittenTest::walkBound() {
    QFETCH(int, entries);
    QFETCH(QString, text);
    // The expected text spells out 1,000,000 although the test passes a bound of 8, so a change to
    // the limit stops the test here.
    QCOMPARE(writtenWalkEntryLimit, 1000000);
    // Must equal the bound in walkBound_data, which lays its rows around it.
    const qint64 bound = 8;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Files of other kinds count as entries too; the rip's own file comes with the last one.
    for (int i = 0; i < entries - 1; ++i)
        QVERIFY(writeFile(dir.filePath(QStringLiteral("other %1.txt").arg(i)), "x"));
    // Sees entries - 1 files. With 9 entries that is 8, still within the bound, so only the later
    // snapshot overruns, and that alone must make the count unknown.
    const auto before = snapshotRipOutput(dir.path(), {}, bound);
    QVERIFY(writeFile(dir.filePath(QStringLiteral("01 - Aria.dsf")), "dsd"));
    const WrittenFiles written = writtenSince(before, snapshotRipOutput(dir.path(), {}, bound));
    QCOMPARE(written.text(), text);
    QCOMPARE(written.wroteNothing(), false);
    // The counted text starts with "1" and the uncounted one with "F", so the first character
    // tells which flag the row expects.
    QCOMPARE(written.counted, text.startsWith(u'1'));
}

// At most three names are listed and the rest become a number: 5 replaced files give three names
// "and 2 more".
void RipWrittenTest::replacedText_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("replaced");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QStringLiteral("en") << 0 << QString();
    QTest::newRow("one") << QStringLiteral("en") << 1
                         << QStringLiteral("Replaced 1 file that was already there: 01 - Aria.dsf");
    QTest::newRow("the few shown whole")
        << QStringLiteral("en") << 3
        << QStringLiteral("Replaced 3 files that were already there: 01 - Aria.dsf, "
                          "02 - Aria.dsf, 03 - Aria.dsf");
    QTest::newRow("then how many more")
        << QStringLiteral("en") << 5
        << QStringLiteral("Replaced 5 files that were already there: 01 - Aria.dsf, "
                          "02 - Aria.dsf, 03 - Aria.dsf and 2 more");
    QTest::newRow("one more") << QStringLiteral("en") << 4
                              << QStringLiteral(
                                     "Replaced 4 files that were already there: 01 - Aria.dsf, "
                                     "02 - Aria.dsf, 03 - Aria.dsf and 1 more");
    QTest::newRow("German, one") << QStringLiteral("de") << 1
                                 << QStringLiteral(
                                        "1 bereits vorhandene Datei ersetzt: 01 - Aria.dsf");
    QTest::newRow("German, more")
        << QStringLiteral("de") << 5
        << QStringLiteral("5 bereits vorhandene Dateien ersetzt: 01 - Aria.dsf, 02 - Aria.dsf, "
                          "03 - Aria.dsf und 2 weitere");
}

// The names, not the paths, and only the first few: the text sits on one row.
void RipWrittenTest::replacedText() {
    QFETCH(QString, language);
    QFETCH(int, replaced);
    QFETCH(QString, text);
    const Language catalogue(language);
    WrittenFiles written{.files = replaced, .bytes = replaced * 1000};
    // Pads the number to two digits, so i = 1 gives "/music/Album/01 - Aria.dsf", of which the
    // text may show only the last part.
    for (int i = 1; i <= replaced; ++i)
        written.replaced << QStringLiteral("/music/Album/%1 - Aria.dsf").arg(i, 2, 10, QChar(u'0'));
    QCOMPARE(written.replacedText(), text);
}

void RipWrittenTest::leftBehind_data() {
    QTest::addColumn<QString>("language");
    // Each file as "name:bytes", with a "+" before the name when the extractor finished it.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("text");
    QTest::newRow("the file it was writing")
        << QStringLiteral("en") << QStringList{QStringLiteral("05 - Serenade.dsf:516000")}
        << QStringLiteral("Left behind: 05 - Serenade.dsf (516.0 kB, incomplete)");
    // The incomplete file is given second but named first. 999 stays in bytes while 1400000
    // becomes 1.4 MB, as the units step by 1000.
    QTest::newRow("finished ones after the incomplete one")
        << QStringLiteral("en")
        << QStringList{QStringLiteral("+01 - Aria.dsf:1400000"),
                       QStringLiteral("02 - Serenade.dsf:999")}
        << QStringLiteral(
               "Left behind: 02 - Serenade.dsf (999 bytes, incomplete), 01 - Aria.dsf (1.4 MB)");
    // 04.dsf moves to the front, 01 and 02 fill the other two places, and 03 and 05 make up the "2
    // more".
    QTest::newRow("then how many more")
        << QStringLiteral("en")
        << QStringList{QStringLiteral("+01.dsf:1"), QStringLiteral("+02.dsf:1"),
                       QStringLiteral("+03.dsf:1"), QStringLiteral("04.dsf:1"),
                       QStringLiteral("+05.dsf:1")}
        << QStringLiteral("Left behind: 04.dsf (1 byte, incomplete), 01.dsf (1 byte), 02.dsf (1 "
                          "byte) and 2 more");
    QTest::newRow("German")
        << QStringLiteral("de") << QStringList{QStringLiteral("05 - Serenade.dsf:516000")}
        << QStringLiteral("Zur\u00fcckgelassen: 05 - Serenade.dsf (516.0 kB, unvollst\u00e4ndig)");
}

// A failed or stopped rip names the files it left, sizes read from the disk, and which of them
// the extractor never finished.
void RipWrittenTest::leftBehind() {
    QFETCH(QString, language);
    QFETCH(QStringList, files);
    QFETCH(QString, text);
    const Language catalogue(language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QList<WrittenPath> paths;
    QSet<QString> finished;
    for (const QString &file : std::as_const(files)) {
        // "+01 - Aria.dsf:1400000" gives the name "01 - Aria.dsf"; the part after the colon
        // becomes the file's length below.
        const QString name = file.section(u':', 0, 0).remove(u'+');
        QFile written(dir.filePath(name));
        QVERIFY(written.open(QIODevice::WriteOnly) &&
                written.resize(file.section(u':', 1).toLongLong()));
        paths << WrittenPath{QFile::encodeName(written.fileName())};
        // The set holds bare names while the list holds encoded full paths, so leftFiles has to
        // match the two by file name.
        if (file.startsWith(u'+'))
            finished.insert(name);
    }
    // This file is not created, like one that vanished before its size was read. leftFiles must
    // drop it, or the size check below finds one too many.
    paths << WrittenPath{QFile::encodeName(dir.filePath(QStringLiteral("gone meanwhile.dsf")))};
    const WrittenFiles written{.leftBehind = leftFiles(paths, finished)};
    QCOMPARE(written.leftBehind.size(), files.size());
    QCOMPARE(written.text(), text);
    QCOMPARE(written.kind(), WrittenFiles::Kind::warning);
}

QTEST_GUILESS_MAIN(RipWrittenTest)
#include "tst_rip_written.moc"
