// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "source/inputkind.h"
#include "source/sourcestatus.h"

#include "qmlface.h"

#include <QDir>
#include <QJSEngine>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

// Tests the value types behind a source check: typed text sorted into an InputKind, a SourceStatus
// turned into the texts and the map that QML gets, and an extractor's printout read as a DiscInfo.
// Most tests come in pairs, where the _data function fills a table and Qt Test runs its partner
// once per row, fetching the columns by name. The metatype declarations let the project's own
// types travel through those tables. Classification looks names up in the current directory, so
// the run first moves into a temporary directory with three prepared files and moves back at the
// end.
Q_DECLARE_METATYPE(InputKind)
Q_DECLARE_METATYPE(SourceStatus)

char *toString(const InputKind &input) {
    // Indexed by the numeric value of the kind, so the order here must follow the enumerators. A
    // kind added without a name would read past the end of the array.
    const char *names[] = {"file", "network", "empty", "invalid"};
    const QString text = QString::fromLatin1(names[int(input.kind)]) + u' ' +
                         input.location.toString() + u' ' + input.host + u' ' +
                         QString::number(input.port);
    // QCOMPARE frees the text it gets from toString with delete[], so this must be a fresh heap
    // copy and not a pointer into the local string.
    return QTest::toString(text);
}

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. A _data slot is tied to its test by name alone, so both must be renamed together.
class TestSourceValues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void classify_data();
    void classify();
    void statusPresentation_data();
    void statusPresentation();
    void statusForQml();
    void statusEquality();
    void discHeadline_data();
    void discHeadline();
    void trackCount_data();
    void trackCount();
    void preview_data();
    void preview();
    void printout_data();
    void printout();

private:
    // Removed from disk when the test object is destroyed, so the process must have left it by
    // then.
    QTemporaryDir m_workingDir;
    QString m_previousDir;
};

namespace {

QUrl fileUrl(const QString &path) {
    return QUrl::fromLocalFile(path);
}

// The text goes in as it is, without the trimming and the UTF-8 check of discInfoFromPrintout, so
// rows can hold raw text which that function would alter or refuse.
DiscInfo disc(const char *raw) {
    return DiscInfo{QString::fromUtf8(raw)};
}

// Marks an absent value in the tables. A QVariant holding nullptr reports isNull(), which the
// tests read as "no value expected".
QVariant none() {
    return QVariant::fromValue(nullptr);
}

} // namespace

void TestSourceValues::initTestCase() {
    // A failure in initTestCase makes Qt Test skip the test functions, so no row runs against the
    // wrong directory.
    QVERIFY(m_workingDir.isValid());
    // Must be read before setCurrent, or the way back is lost.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_workingDir.path()));
    // Each file serves a row of classify_data: a plain relative name, a name whose port is out of
    // range, and a name that also reads as a valid address.
    for (const char *name : {"album.iso", "player:70000", "deck:2002"}) {
        // Opening for writing is enough to create the file. It stays empty and is closed at the
        // end of each turn.
        QFile file(QString::fromLatin1(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestSourceValues::cleanupTestCase() {
    QDir::setCurrent(m_previousDir);
}

void TestSourceValues::classify_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<InputKind>("expected");

    // Root's home differs between systems, so it is looked up. getpwnam returns storage that a
    // later call may overwrite, hence the copy into a QString right away.
    const passwd *root = getpwnam("root");
    QVERIFY(root);
    const QString rootHome = QString::fromLocal8Bit(root->pw_dir);
    const QString here = m_workingDir.path();

    // U+3000 is the ideographic space: trimming covers Unicode spaces as well as ASCII ones.
    QTest::newRow("spaces and tabs") << QStringLiteral(" \t \u3000 ") << InputKind::empty();
    // The text is not empty after trimming, yet it is neither a path, an address nor an existing
    // file.
    QTest::newRow("line break is not trimmed") << QStringLiteral("\n") << InputKind::invalid();
    QTest::newRow("absolute, padded")
        << QStringLiteral("  /Volumes/SACD/album.iso\t")
        << InputKind::file(fileUrl(QStringLiteral("/Volumes/SACD/album.iso")));
    QTest::newRow("home-relative")
        << QStringLiteral("~/Music/album.iso")
        << InputKind::file(fileUrl(QDir::homePath() + QStringLiteral("/Music/album.iso")));
    QTest::newRow("home alone") << QStringLiteral("~")
                                << InputKind::file(fileUrl(QDir::homePath()));
    QTest::newRow("other user's home")
        << QStringLiteral("~root/disc.iso")
        << InputKind::file(fileUrl(rootHome + QStringLiteral("/disc.iso")));
    // With no home to put in, the text is still taken as a file, and its path stays relative: the
    // current directory is not put in front.
    QTest::newRow("unknown user stays as typed")
        << QStringLiteral("~no-such-user-here/x.iso")
        << InputKind::file(fileUrl(QStringLiteral("~no-such-user-here/x.iso")));
    QTest::newRow("leading slash wins over port")
        << QStringLiteral("/data/disc:2002")
        << InputKind::file(fileUrl(QStringLiteral("/data/disc:2002")));
    QTest::newRow("address and port") << QStringLiteral("192.168.1.100:2002")
                                      << InputKind::network(QStringLiteral("192.168.1.100"), 2002);
    // Read as decimal despite the leading zero, giving 2002.
    QTest::newRow("leading zero") << QStringLiteral("player:02002")
                                  << InputKind::network(QStringLiteral("player"), 2002);
    QTest::newRow("plus sign") << QStringLiteral("player:+2002")
                               << InputKind::network(QStringLiteral("player"), 2002);
    // This row and the next are the two ends of the accepted range; 65536 below is the first
    // number refused.
    QTest::newRow("port 0") << QStringLiteral("player:0")
                            << InputKind::network(QStringLiteral("player"), 0);
    QTest::newRow("port 65535") << QStringLiteral("player:65535")
                                << InputKind::network(QStringLiteral("player"), 65535);
    QTest::newRow("empty port") << QStringLiteral("player:") << InputKind::invalid();
    QTest::newRow("empty host") << QStringLiteral(":2002") << InputKind::invalid();
    QTest::newRow("plus alone") << QStringLiteral("player:+") << InputKind::invalid();
    QTest::newRow("minus sign") << QStringLiteral("player:-1") << InputKind::invalid();
    QTest::newRow("space in port") << QStringLiteral("player: 2002") << InputKind::invalid();
    QTest::newRow("over 16 bits") << QStringLiteral("player:65536") << InputKind::invalid();
    // 70000 does not fit a port, so the text is tried as a file name next. The file from
    // initTestCase exists, and the result carries its absolute path.
    QTest::newRow("over 16 bits, but such a file exists")
        << QStringLiteral("player:70000")
        << InputKind::file(fileUrl(here + QStringLiteral("/player:70000")));
    QTest::newRow("not a number") << QStringLiteral("player:20a2") << InputKind::invalid();
    QTest::newRow("split at the last colon")
        << QStringLiteral("a:b:2002") << InputKind::network(QStringLiteral("a:b"), 2002);
    // The last colon splits here too: "fe80:" is left as the host and 1 becomes the port. An IPv6
    // address needs brackets and a port, as in the next row, where the brackets stay part of the
    // host.
    QTest::newRow("bare IPv6 literal")
        << QStringLiteral("fe80::1") << InputKind::network(QStringLiteral("fe80:"), 1);
    QTest::newRow("bracketed IPv6")
        << QStringLiteral("[::1]:2002") << InputKind::network(QStringLiteral("[::1]"), 2002);
    // The address is tried before the file system, so the existing file deck:2002 is not picked.
    // Reversing the two steps would break this row.
    QTest::newRow("address wins over a file of that name")
        << QStringLiteral("deck:2002") << InputKind::network(QStringLiteral("deck"), 2002);
    QTest::newRow("existing relative file")
        << QStringLiteral("album.iso")
        << InputKind::file(fileUrl(here + QStringLiteral("/album.iso")));
    QTest::newRow("missing relative file") << QStringLiteral("other.iso") << InputKind::invalid();
    // Only spaces and tabs are trimmed from the ends, since a line break can be part of a file
    // name.
    QTest::newRow("trailing line break kept")
        << QStringLiteral("/album.iso\n")
        << InputKind::file(fileUrl(QStringLiteral("/album.iso\n")));
}

void TestSourceValues::classify() {
    QFETCH(QString, text);
    QFETCH(InputKind, expected);
    // The leading :: is needed: inside the class, the plain name finds the test slot, which takes
    // no argument.
    QCOMPARE(::classify(text), expected);
}

void TestSourceValues::statusPresentation_data() {
    QTest::addColumn<SourceStatus>("status");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QVariant>("detail");

    const QUrl iso = fileUrl(QStringLiteral("/music/Kind of Blue.iso"));
    // The detail shows the local path with its spaces as they are, not a URL with percent signs.
    const QString path = QStringLiteral("/music/Kind of Blue.iso");
    const QString address = QStringLiteral("10.0.0.5:2002");
    // The banner line is skipped, the second line becomes the headline, and the two Track lines
    // give the "2 tracks" expected below.
    const DiscInfo twoTracks = disc("sacd_extract 0.3\nKind of Blue\nTrack 1 So What\nTrack 2 "
                                    "Freddie Freeloader");
    const DiscInfo oneTrack = disc("Album\nTrack 1 Intro");
    const DiscInfo noTracks = disc("Album title only");

    QTest::newRow("idle") << SourceStatus::idle() << QStringLiteral("No source selected") << none();
    QTest::newRow("invalid") << SourceStatus::invalid(
                                    QStringLiteral("use /path/to.iso or host:port"))
                             << QStringLiteral("Invalid input · use /path/to.iso or host:port")
                             << none();
    QTest::newRow("fileMissing") << SourceStatus::fileMissing() << QStringLiteral("File not found")
                                 << none();
    QTest::newRow("fileScanning") << SourceStatus::fileScanning(iso)
                                  << QStringLiteral("Scanning Kind of Blue.iso…") << QVariant(path);
    // The trailing slash is dropped first; otherwise the part after the last slash, used as the
    // name, would be empty.
    QTest::newRow("fileScanning, directory with trailing slash")
        << SourceStatus::fileScanning(fileUrl(QStringLiteral("/music/rips/")))
        << QStringLiteral("Scanning rips…") << QVariant(QStringLiteral("/music/rips"));
    QTest::newRow("fileReady with tracks")
        << SourceStatus::fileReady(iso, twoTracks) << QStringLiteral("Kind of Blue")
        << QVariant(QStringLiteral("Kind of Blue.iso · 2 tracks · ready to rip"));
    QTest::newRow("fileReady with one track")
        << SourceStatus::fileReady(iso, oneTrack) << QStringLiteral("Album")
        << QVariant(QStringLiteral("Kind of Blue.iso · 1 tracks · ready to rip"));
    // With no track counted, a file falls back to its full path, while a player below keeps "ready
    // to rip" after its address.
    QTest::newRow("fileReady without tracks")
        << SourceStatus::fileReady(iso, noTracks) << QStringLiteral("Album title only")
        << QVariant(path);
    QTest::newRow("fileReady without disc") << SourceStatus::fileReady(iso, std::nullopt)
                                            << QStringLiteral("Kind of Blue.iso") << QVariant(path);
    QTest::newRow("netProbing") << SourceStatus::netProbing(address)
                                << QStringLiteral("Connecting to 10.0.0.5:2002…") << none();
    QTest::newRow("netUnreachable") << SourceStatus::netUnreachable(address)
                                    << QStringLiteral("Cannot reach 10.0.0.5:2002") << none();
    QTest::newRow("netConnected") << SourceStatus::netConnected(address)
                                  << QStringLiteral(
                                         "Connected to 10.0.0.5:2002 · looking for disc…")
                                  << QVariant(address);
    QTest::newRow("netReady with tracks")
        << SourceStatus::netReady(address, twoTracks) << QStringLiteral("Kind of Blue")
        << QVariant(QStringLiteral("10.0.0.5:2002 · 2 tracks · ready to rip"));
    QTest::newRow("netReady without tracks")
        << SourceStatus::netReady(address, noTracks) << QStringLiteral("Album title only")
        << QVariant(QStringLiteral("10.0.0.5:2002 · ready to rip"));
    QTest::newRow("netReady without disc")
        << SourceStatus::netReady(address, std::nullopt) << QStringLiteral("SACD detected")
        << QVariant(QStringLiteral("10.0.0.5:2002 · ready to rip"));
}

void TestSourceValues::statusPresentation() {
    QFETCH(SourceStatus, status);
    QFETCH(QString, headline);
    QFETCH(QVariant, detail);

    QCOMPARE(status.headline(), headline);
    // Presence is compared first. The text is compared only when there is one, so the optional is
    // not dereferenced while empty.
    QCOMPARE(status.detail().has_value(), !detail.isNull());
    if (status.detail())
        QCOMPARE(*status.detail(), detail.toString());
}

void TestSourceValues::statusForQml() {
    const QUrl iso = fileUrl(QStringLiteral("/music/a.iso"));
    const QVariantMap scanning = qmlFace(SourceStatus::fileScanning(iso));
    QCOMPARE(scanning.value(QStringLiteral("kind")).toString(), QStringLiteral("fileScanning"));
    QCOMPARE(scanning.value(QStringLiteral("isBusy")).toBool(), true);
    QCOMPARE(scanning.value(QStringLiteral("isReady")).toBool(), false);
    // The type is checked because a missing key would also give a null QVariant, but an invalid
    // one, which reaches JavaScript as undefined instead of null.
    QCOMPARE(scanning.value(QStringLiteral("discInfo")).metaType(),
             QMetaType::fromType<std::nullptr_t>());

    const QVariantMap idle = qmlFace(SourceStatus::idle());
    QCOMPARE(idle.value(QStringLiteral("detail")).metaType(),
             QMetaType::fromType<std::nullptr_t>());
    QCOMPARE(idle.value(QStringLiteral("isBusy")).toBool(), false);
    QJSEngine engine;
    // Follows the value through the engine: nullptr in the map must arrive as null in the script
    // object.
    QVERIFY(engine.toScriptValue(idle).property(QStringLiteral("detail")).isNull());

    // Four lines, one of them blank. The raw text keeps all four, the preview drops the blank one
    // but keeps the indentation, and the indented track still counts, giving 2.
    const QVariantMap ready = qmlFace(
        SourceStatus::netReady(QStringLiteral("h:1"), disc("Title\n  Track 1 x\n\nTrack 2 y")));
    QCOMPARE(ready.value(QStringLiteral("isReady")).toBool(), true);
    const QVariantMap info = ready.value(QStringLiteral("discInfo")).toMap();
    QCOMPARE(info.value(QStringLiteral("raw")).toString(),
             QStringLiteral("Title\n  Track 1 x\n\nTrack 2 y"));
    QCOMPARE(info.value(QStringLiteral("headline")).toString(), QStringLiteral("Title"));
    QCOMPARE(info.value(QStringLiteral("preview")).toString(),
             QStringLiteral("Title\n  Track 1 x\nTrack 2 y"));
    QCOMPARE(info.value(QStringLiteral("trackCount")).toInt(), 2);
}

// Equality takes in the kind, the location and the disc, including whether there is a disc at all.
void TestSourceValues::statusEquality() {
    const QUrl a = fileUrl(QStringLiteral("/a.iso"));
    QCOMPARE(SourceStatus::fileReady(a, std::nullopt), SourceStatus::fileReady(a, std::nullopt));
    QCOMPARE(SourceStatus::fileReady(a, disc("x")), SourceStatus::fileReady(a, disc("x")));
    QVERIFY(SourceStatus::fileReady(a, disc("x")) != SourceStatus::fileReady(a, disc("y")));
    QVERIFY(SourceStatus::fileReady(a, disc("x")) != SourceStatus::fileReady(a, std::nullopt));
    QVERIFY(SourceStatus::fileScanning(a) !=
            SourceStatus::fileScanning(fileUrl(QStringLiteral("/b.iso"))));
    // Same address on both sides, so the kind alone must make them differ.
    QVERIFY(SourceStatus::netProbing(QStringLiteral("h:1")) !=
            SourceStatus::netConnected(QStringLiteral("h:1")));
}

void TestSourceValues::discHeadline_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("headline");

    // Both banner lines and the blank line are passed over, then "  Album: Blue Train " is trimmed
    // and taken.
    QTest::newRow("banner skipped")
        << QStringLiteral(
               "sacd_extract 0.3.9\nEnhanced by someone\n\n  Album: Blue Train \nTrack 1")
        << QStringLiteral("Album: Blue Train");
    // With nothing left after the banner, a fixed text stands in, the same one netReady shows
    // without a disc.
    QTest::newRow("banner only") << QStringLiteral("sacd_extract 0.3.9\nEnhanced by someone")
                                 << QStringLiteral("SACD detected");
    QTest::newRow("indented banner still skipped")
        << QStringLiteral("   sacd_extract 1\n\tTitle") << QStringLiteral("Title");
    QTest::newRow("prefix test is case-sensitive")
        << QStringLiteral("SACD_EXTRACT report") << QStringLiteral("SACD_EXTRACT report");
    // U+2028 and U+2029 end lines just as CR LF does. After the banner comes a blank line, then
    // "Disc" with its wide space trimmed off; "Next" is not reached.
    QTest::newRow("CR LF and Unicode breaks")
        << QStringLiteral("sacd_extract\r\n\u2028\u3000Disc\u2029Next") << QStringLiteral("Disc");
}

void TestSourceValues::discHeadline() {
    QFETCH(QString, raw);
    QFETCH(QString, headline);
    QCOMPARE(DiscInfo{raw}.headline(), headline);
}

void TestSourceValues::trackCount_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("count");

    QTest::newRow("plain") << QStringLiteral("Track 1") << 1;
    QTest::newRow("indented lower case") << QStringLiteral("Title\n  track 12 name") << 1;
    QTest::newRow("upper case, two spaces") << QStringLiteral("TRACK  3") << 1;
    // White space must follow the word directly; here an "s" does, and in the next row a digit.
    QTest::newRow("Tracks: N does not count") << QStringLiteral("Tracks: 5") << 0;
    QTest::newRow("digits glued on do not count") << QStringLiteral("Track12") << 0;
    QTest::newRow("not at line start") << QStringLiteral("Title Track 1") << 0;
    // A lone CR ends a line too, so three lines start with a track. The 3 comes from counting
    // them, not from the "Tracks: 3" line, which adds nothing.
    QTest::newRow("several, CR separated")
        << QStringLiteral("Track 1 a\rTrack 2 b\r\nTrack 3 c\nTracks: 3") << 3;
    QTest::newRow("none") << QStringLiteral("Album only") << 0;
}

void TestSourceValues::trackCount() {
    QFETCH(QString, raw);
    QFETCH(int, count);
    QCOMPARE(DiscInfo{raw}.trackCount(), count);
}

void TestSourceValues::preview_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("preview");

    QStringList thirty;
    QStringList firstEighteen;
    for (int line = 1; line <= 30; ++line) {
        thirty << QStringLiteral("line %1").arg(line) << QString();
        if (line <= 18)
            firstEighteen << QStringLiteral("line %1").arg(line);
    }
    QTest::newRow("first 18 non-blank lines") << thirty.join(u'\n') << firstEighteen.join(u'\n');
    // Lines of white space alone go, but the remaining ones are not trimmed at the start. The CR
    // belongs to the line break and goes with it.
    QTest::newRow("blank-looking lines dropped, indentation kept")
        << QStringLiteral("Title\n    \n\t\n  Track 1\r\n\tTrack 2")
        << QStringLiteral("Title\n  Track 1\n\tTrack 2");
}

void TestSourceValues::preview() {
    QFETCH(QString, raw);
    QFETCH(QString, preview);
    QCOMPARE(DiscInfo{raw}.preview(), preview);
}

void TestSourceValues::printout_data() {
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QVariant>("raw");

    // Trimming applies to the whole printout, so the break between the two lines stays.
    QTest::newRow("trimmed") << QByteArray(" \n\tAlbum\nTrack 1\r\n\n")
                             << QVariant(QStringLiteral("Album\nTrack 1"));
    QTest::newRow("UTF-8 kept") << QByteArray("Caf\xc3\xa9") << QVariant(QStringLiteral("Café"));
    QTest::newRow("white space only") << QByteArray(" \r\n\t ") << none();
    QTest::newRow("empty") << QByteArray() << none();
    // The byte 0xff cannot occur in UTF-8. One bad byte refuses the whole printout, even though
    // its first line is readable.
    QTest::newRow("invalid UTF-8") << QByteArray("Album\n\xff\xfe Track 1") << none();
    // 0xc3 opens a two-byte character whose second byte is absent, as when output is cut off at a
    // byte limit.
    QTest::newRow("cut inside a character") << QByteArray("Album \xc3") << none();
}

void TestSourceValues::printout() {
    QFETCH(QByteArray, output);
    QFETCH(QVariant, raw);
    const std::optional<DiscInfo> info = discInfoFromPrintout(output);
    QCOMPARE(info.has_value(), !raw.isNull());
    if (info)
        QCOMPARE(info->raw, raw.toString());
}

// Starts a QCoreApplication, which the QJSEngine in statusForQml needs, and no GUI, so the tests
// run without a display.
QTEST_GUILESS_MAIN(TestSourceValues)
#include "tst_source_values.moc"
