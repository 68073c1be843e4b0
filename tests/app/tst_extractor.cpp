// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Where the app finds sacd_extract: the lookup order over real files in a scratch tree, whose
// permissions it may set, and a rip and a source check that run a copy found only on PATH.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/abouttolvane.h"
#include "common/extractorlocation.h"
#include "rip/ripcontroller.h"
#include "simulatedextractor.h"

using namespace Qt::StringLiterals;

namespace {

// Checks that the right sacd_extract is found, run, and reported when missing. Some tests build a
// scratch tree, turn it into an ExtractorSearch and hand that straight to the lookup, so the real
// environment plays no part. Others point the process's own PATH at a folder and go through
// locateExtractor, the rip controller or the About texts. That environment is shared by the whole
// process, so the guard that changes it has to outlive the objects that look things up.
constexpr QFile::Permissions runnable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions plain = QFile::ReadOwner | QFile::WriteOwner;

// A scratch tree with the folders of every place: res/, bin/ (the executable's),
// libexec/tolvane/ beside it, and two PATH folders.
class ExtractorTree {
public:
    QString folder(const QString &name) const { return m_dir.filePath(name); }

    // Puts a file named sacd_extract (or a folder of that name) into `place`.
    bool put(const QString &place, QFile::Permissions permissions = runnable) {
        // Makes missing parents too, which libexec/tolvane needs, and is content with a folder
        // that already exists. Empty permissions ask for a folder instead of a file.
        QDir(m_dir.path()).mkpath(place);
        const QString path = copyIn(place);
        if (permissions == QFile::Permissions())
            return QDir().mkpath(path);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n") > 0 &&
               file.setPermissions(permissions);
    }

    QString copyIn(const QString &place) const { return folder(place) + u"/sacd_extract"_s; }

    // Creates bin/ even when no copy goes there, so the executable's folder is real in every
    // search. An empty name has to stay an empty string, as folder() would turn it into the root
    // of the tree.
    ExtractorSearch search(const QString &resourceDir) const {
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        return {resourceDir.isEmpty() ? QString() : folder(resourceDir), folder(u"bin"_s),
                folder(u"path1"_s) + u':' + folder(u"path2"_s)};
    }

private:
    QTemporaryDir m_dir;
};

// A folder of this process's own PATH for as long as it lives, with TOLVANE_RESOURCE_DIR unset.
class OnlyOnPath {
public:
    // The old values are saved in the initialisers, before the body overwrites them. `folder` may
    // also be several folders joined by colons.
    explicit OnlyOnPath(const QString &folder)
        : m_path(qgetenv("PATH"))
        , m_resourceDir(qgetenv("TOLVANE_RESOURCE_DIR")) {
        qputenv("PATH", QFile::encodeName(folder));
        // A resource folder ends the search, so PATH would not be reached if one were set.
        qunsetenv("TOLVANE_RESOURCE_DIR");
    }
    // A failed QCOMPARE or QVERIFY returns from the test function early; restoring here covers
    // that way out too.
    ~OnlyOnPath() {
        qputenv("PATH", m_path);
        qputenv("TOLVANE_RESOURCE_DIR", m_resourceDir);
    }

private:
    QByteArray m_path;
    QByteArray m_resourceDir;
};

} // namespace

class ExtractorTest : public QObject {
    Q_OBJECT

private slots:
    void lookupOrder_data();
    void lookupOrder();
    void permissionsOnlyOnShippedCopies();
    void reportNamesEveryPlace_data();
    void reportNamesEveryPlace();
    void ripAndSourceCheckRunACopyOnPath();
    void missingEverywhereNamesThePlacesInTheRawMessages();
    void missingExtractorHoldsBackAStartUntilOneIsThere();
    void aboutNamesTheExtractorAndItsBanner();
};

void ExtractorTest::lookupOrder_data() {
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QString>("resourceDir");
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("shipped");

    // In lookup order. Each mid(n) below drops the places that won before, so mid(2) leaves
    // libexec/tolvane, path1 and path2, and the first of them has to win.
    const QStringList everywhere{u"res"_s, u"bin"_s, u"libexec/tolvane"_s, u"path1"_s, u"path2"_s};
    QTest::newRow("the resource folder comes first") << everywhere << u"res"_s << u"res"_s << true;
    QTest::newRow("a resource folder without one ends the search")
        << QStringList{u"bin"_s, u"libexec/tolvane"_s, u"path1"_s} << u"empty"_s << QString()
        << false;
    QTest::newRow("then beside the executable")
        << everywhere.mid(1) << QString() << u"bin"_s << true;
    QTest::newRow("then ../libexec/tolvane from there")
        << everywhere.mid(2) << QString() << u"libexec/tolvane"_s << true;
    QTest::newRow("then PATH, in its order")
        << everywhere.mid(3) << QString() << u"path1"_s << false;
    QTest::newRow("the second PATH folder")
        << QStringList{u"path2"_s} << QString() << u"path2"_s << false;
    QTest::newRow("nowhere") << QStringList() << QString() << QString() << false;
}

void ExtractorTest::lookupOrder() {
    QFETCH(QStringList, copies);
    QFETCH(QString, resourceDir);
    QFETCH(QString, found);
    QFETCH(bool, shipped);
    ExtractorTree tree;
    for (const QString &place : copies)
        QVERIFY(tree.put(place));
    QDir().mkpath(tree.folder(u"empty"_s));

    const ExtractorLookup lookup = findExtractor(tree.search(resourceDir));
    QCOMPARE(lookup.path, found.isEmpty() ? QString() : tree.copyIn(found));
    QCOMPARE(lookup.shipped, shipped);
}

// A shipped copy counts before its execute bit is set; on PATH only a runnable file counts,
// and a folder of the name nowhere.
void ExtractorTest::permissionsOnlyOnShippedCopies() {
    ExtractorTree tree;
    // Four candidates in lookup order: the folder in bin/ is passed over, and the file without an
    // execute bit in libexec/tolvane wins as a shipped copy, ahead of both on PATH.
    QVERIFY(tree.put(u"bin"_s, QFile::Permissions()));
    QVERIFY(tree.put(u"libexec/tolvane"_s, plain));
    QVERIFY(tree.put(u"path1"_s, plain));
    QVERIFY(tree.put(u"path2"_s, runnable));
    QCOMPARE(findExtractor(tree.search({})).path, tree.copyIn(u"libexec/tolvane"_s));

    {
        OnlyOnPath path(tree.folder(u"path1"_s) + u':' + tree.folder(u"path2"_s));
        QCOMPARE(locateExtractor(), tree.copyIn(u"path2"_s));
        makeExecutable(tree.copyIn(u"path2"_s));
        // permissions() also reports what the current user may do, in the 0x0700 bits; the mask
        // drops them. runnable is 0x7000, so the copy on PATH has gained nothing for group or
        // others.
        QCOMPARE(QFile::permissions(tree.copyIn(u"path2"_s)) & 0x7077, runnable);
    }
    qputenv("TOLVANE_RESOURCE_DIR", QFile::encodeName(tree.folder(u"libexec/tolvane"_s)));
    QCOMPARE(locateExtractor(), tree.copyIn(u"libexec/tolvane"_s));
    makeExecutable(tree.copyIn(u"libexec/tolvane"_s));
    // The copy started as 0x6000 and ends as 0x7055: it gains the owner's execute bit, and read
    // and execute for group and others.
    QCOMPARE(QFile::permissions(tree.copyIn(u"libexec/tolvane"_s)) & 0x7077,
             runnable | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    qunsetenv("TOLVANE_RESOURCE_DIR");
}

void ExtractorTest::reportNamesEveryPlace_data() {
    QTest::addColumn<QString>("resourceDir");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("unnamed");
    QTest::newRow("resource folder set")
        << u"res"_s << QStringList{u"res/sacd_extract"_s, u"TOLVANE_RESOURCE_DIR"_s}
        << QStringList{u"bin/sacd_extract"_s, u"path1"_s};
    QTest::newRow("the four places") << QString()
                                     << QStringList{u"bin/sacd_extract"_s,
                                                    u"libexec/tolvane/sacd_extract"_s,
                                                    u"path1"_s,
                                                    u"path2"_s,
                                                    u"TOLVANE_RESOURCE_DIR"_s,
                                                    u"PATH"_s}
                                     << QStringList{u"res/"_s};
}

void ExtractorTest::reportNamesEveryPlace() {
    QFETCH(QString, resourceDir);
    QFETCH(QStringList, named);
    QFETCH(QStringList, unnamed);
    ExtractorTree tree;
    const QString report = extractorSearchReport(tree.search(resourceDir)).join(u'\n');
    // Texts with a slash or starting with a lower-case path are folders of the tree and are
    // compared in full; PATH and TOLVANE_RESOURCE_DIR are matched as written.
    for (const QString &text : named)
        QVERIFY2(report.contains(
                     text.contains(u'/') || text.startsWith(u"path"_s) ? tree.folder(text) : text),
                 qPrintable(report));
    for (const QString &text : unnamed)
        QVERIFY2(!report.contains(tree.folder(text)), qPrintable(report));
}

void ExtractorTest::ripAndSourceCheckRunACopyOnPath() {
    SimulatedExtractor extractor(SimulatedExtractor::Launches::Logged);
    QVERIFY(extractor.isValid());
    QVERIFY(
        extractor.useScript(QByteArray("out Title: Found on PATH\\nTrack 1: One\\n\nexit 0\n")));
    const QString iso = extractor.makeFile(QStringLiteral("album.iso"), "disc");
    // Declared before the controller, so it is destroyed after it and PATH holds for as long as
    // the controller can launch anything.
    OnlyOnPath path(extractor.extractorDir());

    RipController rip;
    rip.setOutputDir(extractor.path(QStringLiteral("out")));
    rip.setInputPath(iso);
    // Setting the input path starts the source check, which answers through the event loop.
    // Waiting for the disc first ties launch one to the check and launch two to the rip.
    QTRY_VERIFY(rip.sourceCheck()->status().disc().has_value());
    QCOMPARE(extractor.launches().size(), 1);

    rip.start();
    QTRY_VERIFY(!rip.isRunning());
    QCOMPARE(rip.job()->phase().kindText(), QStringLiteral("done"));
    QCOMPARE(extractor.launches().size(), 2);
    // The owner's own file keeps the bits it had.
    QCOMPARE(QFile::permissions(extractor.extractorDir() + u"/sacd_extract"_s) & 0x7077, runnable);
}

void ExtractorTest::missingEverywhereNamesThePlacesInTheRawMessages() {
    QTemporaryDir emptyPath;
    OnlyOnPath path(emptyPath.path());
    RipController rip;
    rip.setInputPath(QStringLiteral("/discs/a.iso"));
    // The failure is there as soon as start() returns, so no event loop is spun. With no process
    // run, the exit code is -1.
    rip.start();
    QCOMPARE(rip.job()->phase().kindText(), QStringLiteral("failed"));
    QCOMPARE(rip.job()->phase().exitCode, -1);
    QCOMPARE(rip.job()->phase().message, QStringLiteral("sacd_extract was not found"));
    const QString tail = rip.job()->tail().join(u'\n');
    // The place beside the executable is the test program's own folder here, so a copy lying there
    // would break this test.
    QVERIFY2(tail.contains(QCoreApplication::applicationDirPath() + u"/sacd_extract"_s),
             qPrintable(tail));
    QVERIFY2(tail.contains(emptyPath.path()), qPrintable(tail));
}

// The screen says so before Start, and looks again when asked (as the window does when it
// becomes active): a copy put on PATH meanwhile is found without a restart.
void ExtractorTest::missingExtractorHoldsBackAStartUntilOneIsThere() {
    ExtractorTree tree;
    OnlyOnPath path(tree.folder(u"path1"_s));
    RipController rip;
    rip.setInputPath(QStringLiteral("/discs/a.iso"));
    const ExtractorCheck &check = *rip.sourceCheck()->extractor();
    QVERIFY(!check.found());
    QVERIFY(!rip.availability().canStart);
    QCOMPARE(rip.availability().startReason, QStringLiteral("sacd_extract is not installed"));
    QCOMPARE(check.missingText(), QStringLiteral("sacd_extract is not installed"));
    QVERIFY2(check.placesLooked().join(u'\n').contains(tree.folder(u"path1"_s)),
             qPrintable(check.placesLooked().join(u'\n')));
    QVERIFY(check.advice().contains(u"TOLVANE_RESOURCE_DIR"_s));
    QVERIFY(check.details().startsWith(check.placesLooked().join(u'\n')));
    QVERIFY(check.details().endsWith(extractorAdvice()));

    // The spy starts after the first lookup, so it counts only what refresh() reports: nothing
    // while the result is the same, one signal when a copy turns up.
    QSignalSpy changes(&check, &ExtractorCheck::changed);
    rip.sourceCheck()->extractor()->refresh();
    QCOMPARE(changes.size(), 0);
    QVERIFY(tree.put(u"path1"_s));
    rip.sourceCheck()->extractor()->refresh();
    QCOMPARE(changes.size(), 1);
    QCOMPARE(check.path(), tree.copyIn(u"path1"_s));
    QVERIFY(check.placesLooked().isEmpty());
    QVERIFY(check.missingText().isEmpty());
    QVERIFY(rip.availability().canStart);
}

// The About texts: the extractor in use with the first line it prints, or "not found"; the
// version and the shortcuts the window has.
void ExtractorTest::aboutNamesTheExtractorAndItsBanner() {
    QTemporaryDir folder;
    QFile extractor(folder.filePath(u"sacd_extract"_s));
    QVERIFY(extractor.open(QIODevice::WriteOnly));
    // The output begins with a blank line, pads the name with spaces and ends in exit code 1; the
    // banner is still the first line with text, trimmed. printf is built into the shell, so the
    // narrowed PATH does not matter.
    extractor.write(
        "#!/bin/sh\nprintf '\\n  sacd_extract 9.9 (test build)  \\nusage: sacd_extract -i\\n'\n"
        "exit 1\n");
    // Closing writes out the buffer, and Linux can refuse to run a file that is still open for
    // writing.
    extractor.close();
    QVERIFY(extractor.setPermissions(runnable));
    {
        OnlyOnPath path(folder.path());
        AboutTolvane about;
        about.refresh();
        QCOMPARE(about.extractorPath(), extractor.fileName());
        // The path is known right after refresh(), but the banner comes from running the program
        // and has to be waited for.
        QTRY_COMPARE(about.extractorBanner(), u"sacd_extract 9.9 (test build)"_s);
        QCOMPARE(about.version(), QStringLiteral(TOLVANE_VERSION));
        QVERIFY(about.licence().contains(u"GPL-3.0-or-later"_s));
        QVERIFY(about.shortcuts().contains(u"F1 · About Tolvane"_s));
        QVERIFY(about.shortcuts().contains(u"Ctrl+Return · Start or stop"_s));
    }
    QTemporaryDir empty;
    OnlyOnPath nowhere(empty.path());
    AboutTolvane about;
    about.refresh();
    QCOMPARE(about.extractorPath(), u"not found"_s);
    // Nothing signals that no banner will come, so this gives one that was wrongly fetched time to
    // arrive.
    QTest::qWait(100);
    QCOMPARE(about.extractorBanner(), QString());
}

QTEST_GUILESS_MAIN(ExtractorTest)
#include "tst_extractor.moc"
