// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/startup.h"
#include "common/sizetext.h"
#include "common/whitespace.h"
#include "rip/remainingtime.h"
#include "rip/ripoutput.h"
#include "rip/ripqueue.h"
#include "rip/ripsettings.h"
#include "rip/writtenfiles.h"
#include "source/sourcetext.h"

#include <QDir>
#include <QFile>
#include <QPointF>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <functional>

namespace {

// Words are parted at single spaces and empty parts dropped, so an expected argument that is empty
// or holds a space cannot be written this way. Rows that need one spell out a QStringList or
// append it by hand.
QStringList split(const char *words) {
    return QString::fromUtf8(words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Sets the two paths alone; the other fields keep the defaults of RipSettings, which the
// "defaults" row of buildArgs_data pins down as -2 -s -c.
RipSettings settingsFor(const QString &input, const QString &output) {
    RipSettings settings;
    settings.inputPath = input;
    settings.outputDir = output;
    return settings;
}

// The cutter comes in by reference and keeps its state from chunk to chunk, so a line split over
// two chunks is joined and the caller can look at pending() afterwards. Each view is copied into a
// string of its own, so the list does not hang on the cutter's buffer.
QStringList cut(LineCutter &cutter, const QStringList &chunks) {
    QStringList lines;
    for (const QString &chunk : chunks)
        cutter.feed(chunk, [&](QStringView line) { lines << line.toString(); });
    return lines;
}

// A run's progress as the controller samples it, four times a second up to `until`.
QList<QPointF> sampled(double until, const std::function<double(double)> &progressAt) {
    QList<QPointF> samples;
    // Counting whole quarters and dividing by 4.0 gives exact times with no error adding up. With
    // `until` 9.75 the last quarter is 39, so the last sample lies at exactly 9.75 s and a row can
    // stop just short of a limit.
    for (int quarter = 1; quarter <= until * 4; ++quarter)
        samples.append({quarter / 4.0, progressAt(quarter / 4.0)});
    return samples;
}

// Progress that grows by one percent every `stepSeconds`.
std::function<double(double)> percentEvery(double stepSeconds) {
    // Rounded down to whole percents, as the extractor prints them: with a step of 6 s, 299 s
    // gives 0.49 and 300 s gives 0.50. Nothing caps it at 1, so a row has to end before 100 steps
    // have passed.
    return [stepSeconds](double t) { return std::floor(t / stepSeconds) / 100; };
}

// Every estimate along the samples; a missing one is -1.
QList<double> estimates(const QList<QPointF> &samples) {
    // One estimator sees the whole series, because an estimate rests on the samples before it.
    // Exactly one value is added for each sample, so found[i] belongs to samples[i];
    // remainingTimeHoldsSteady() pairs the two lists by that index.
    RemainingTimeEstimator estimator;
    QList<double> found;
    for (const QPointF &sample : samples) {
        estimator.addSample(sample.x(), sample.y());
        found.append(estimator.remainingSeconds().value_or(-1));
    }
    return found;
}

// The whole literal, NUL characters in it included.
template<std::size_t N> QString withNul(const char16_t (&text)[N]) {
    // N counts the terminator the compiler adds, hence N - 1. The explicit length is what carries
    // the text past an inner NUL; without it fromUtf16() would stop at the first one.
    return QString::fromUtf16(text, qsizetype(N - 1));
}

} // namespace

// QCOMPARE picks this overload by the argument's type when it prints a mismatch, so it stands
// outside the unnamed namespace. The text has to come from QTest::toString(), because the test
// library frees it with delete[].
char *toString(const RipPhase &phase) {
    return QTest::toString(QStringLiteral("%1 elapsed=%2 message=\"%3\" exit=%4")
                               .arg(kindName(phase.kind),
                                    phase.elapsed.value_or(QStringLiteral("none")), phase.message)
                               .arg(phase.exitCode));
}

char *toString(const RipProgress &p) {
    // A generic lambda, since the optionals passed to it hold different integer types. An unset
    // value reads "none", which keeps it apart from a 0 in a failure message.
    const auto text = [](auto value) {
        return value ? QVariant::fromValue(*value).toString() : QStringLiteral("none");
    };
    return QTest::toString(QStringLiteral("file %1%% total %2 track %3/%4 \"%5\"")
                               .arg(QString::number(p.filePercent), text(p.totalPercent),
                                    text(p.currentTrack), text(p.totalTracks),
                                    p.currentFile.value_or(QStringLiteral("none"))));
}

// The test tables store their cells by meta type, so the program's own types used as columns are
// declared here, at namespace scope and ahead of the addColumn() and QFETCH that name them.
Q_DECLARE_METATYPE(RipPhase)
Q_DECLARE_METATYPE(RipSettings)
Q_DECLARE_METATYPE(RipProgress)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QString>)

class RipLogicTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs the slots in the order they are declared here. One whose name ends in _data is no
    // test: it fills the table for the slot of the same name, which then runs once for each row.
    void displayNamesRoundTrip();
    void trimsSpaceCharactersAndTabsOnly();
    void outputDefaultsToAnExistingDownloadsFolder();
    void trackPastDisc_data();
    void trackPastDisc();
    void buildArgs_data();
    void buildArgs();
    void checkAndRipReadTheSameSource_data();
    void checkAndRipReadTheSameSource();
    void parseLine_data();
    void parseLine();
    void displayProgress_data();
    void displayProgress();
    void lineCutting_data();
    void lineCutting();
    void tailTrimsInBatches();
    void controlsStripped_data();
    void controlsStripped();
    void longLinesBoundedForDisplay();
    void phaseAfterExit_data();
    void phaseAfterExit();
    void failureLine_data();
    void failureLine();
    void decimalSizeText_data();
    void decimalSizeText();
    void countsOnlyFilesWrittenSinceTheStart();
    void writtenFilesLine_data();
    void writtenFilesLine();
    void queueSummaryNamesEveryOutcome_data();
    void queueSummaryNamesEveryOutcome();
    void remainingTime_data();
    void remainingTime();
    void remainingTimeHoldsSteady_data();
    void remainingTimeHoldsSteady();
};

// Walks the program's own lists of formats and channels, so a value added to those lists is
// checked without a change here. The lookup back from a name has to be exact: "dsf" in lower case
// and the short "2ch" find nothing.
void RipLogicTest::displayNamesRoundTrip() {
    for (RipFormat format : allRipFormats)
        QCOMPARE(ripFormatFromDisplayName(displayName(format)), std::optional(format));
    for (RipChannels channels : allRipChannels)
        QCOMPARE(ripChannelsFromDisplayName(displayName(channels)), std::optional(channels));
    // The look-alike with a plain dot in the next check is 20 bytes long, so a display name that
    // slipped into that spelling would fail here.
    QCOMPARE(displayName(RipFormat::dsdiffEM).toUtf8().size(), 21);
    QVERIFY(!ripFormatFromDisplayName(u"DSDIFF . Edit Master"));
    QVERIFY(!ripFormatFromDisplayName(u"dsf"));
    QVERIFY(!ripChannelsFromDisplayName(u"2ch"));
}

// Points HOME at an empty temporary folder and asks twice, before and after a Downloads folder
// exists in it: first the home folder itself is the default, then Downloads. The environment
// belongs to the whole process, so the old values are saved first.
void RipLogicTest::outputDefaultsToAnExistingDownloadsFolder() {
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    // With this unset, whatever looks for configuration falls back to .config under HOME, thus
    // into the empty folder, and the settings of the person running the test cannot change the
    // result.
    qunsetenv("XDG_CONFIG_HOME");

    const QString withoutDownloads = defaultOutputDirectory();
    QDir(home.path()).mkdir(QStringLiteral("Downloads"));
    const QString withDownloads = defaultOutputDirectory();

    // Restored before the comparisons: a failing QCOMPARE returns from the function at once, and
    // the tests after this one would run with a HOME that has been deleted.
    qputenv("HOME", savedHome);
    // A null value means the variable was not set at all; it then stays unset instead of coming
    // back as an empty one.
    if (!savedConfig.isNull())
        qputenv("XDG_CONFIG_HOME", savedConfig);
    QCOMPARE(withoutDownloads, QDir(home.path()).absolutePath());
    QCOMPARE(withDownloads, QDir(home.path()).absoluteFilePath(QStringLiteral("Downloads")));
}

// Space characters beyond ASCII go too, here U+00A0 and U+3000, while the two spaces inside the
// text stay. Line breaks at the ends are kept, which sets this apart from QString::trimmed().
void RipLogicTest::trimsSpaceCharactersAndTabsOnly() {
    QCOMPARE(trimSpacesAndTabs(u"\u00a0\t a  b \u3000"), u"a  b");
    QCOMPARE(trimSpacesAndTabs(u"\n/x.iso\r"), u"\n/x.iso\r");
    QCOMPARE(trimSpacesAndTabs(u" \t "), u"");
}

// Each row gives settings and the exact argument list, order included. The output folder appears
// twice, after -o and after -y, and the source comes last, after -i;
// checkAndRipReadTheSameSource() relies on that last place.
void RipLogicTest::buildArgs_data() {
    QTest::addColumn<RipSettings>("settings");
    QTest::addColumn<QStringList>("expected");

    const RipSettings base = settingsFor(QStringLiteral("/x/a.iso"), QStringLiteral("/out"));
    QTest::newRow("defaults") << base << split("-2 -s -c -o /out -y /out -i /x/a.iso");

    RipSettings all = base;
    all.channels = RipChannels::multichannel;
    all.format = RipFormat::isoPlusDSF;
    all.exportCUE = all.includePauses = all.dsfNoPad = all.artistInFolder = true;
    all.performerInFile = all.printOnly = all.concatenate = true;
    // The blanks around the selection must be gone from the argument: " 1,3 " becomes "1,3" after
    // -t.
    all.trackSelection = QStringLiteral(" 1,3 ");
    QTest::newRow("every option, ISO + DSF keeps -z")
        << all << split("-m -s -w -c -C -b -z -A -a -P -t 1,3 -k -o /out -y /out -i /x/a.iso");

    for (RipFormat format :
         {RipFormat::dsdiff, RipFormat::dsdiffEM, RipFormat::iso, RipFormat::isoPlusDSDIFF}) {
        // dsfNoPad is set for each of these formats, yet no -z may come out; the row above shows
        // it kept for ISO + DSF. Switching convertDSTtoDSD off takes -c away, so nothing stands
        // between the format's flags and -o.
        RipSettings noPad = base;
        noPad.format = format;
        noPad.dsfNoPad = true;
        noPad.convertDSTtoDSD = false;
        // The format's flags come from the program's own formatFlags(), so these rows check what
        // surrounds the flags, not the flags themselves.
        QStringList expected = QStringList{QStringLiteral("-2")} + formatFlags(format);
        expected += split("-o /out -y /out -i /x/a.iso");
        QTest::addRow("no -z with %s", qPrintable(displayName(format))) << noPad << expected;
    }

    // A selection of nothing but blanks counts as none. Concatenating applies to a selection, so
    // -k stays out as well although the setting is on; with " 1,3 " above, both -t and -k appear.
    RipSettings blankSelection = base;
    blankSelection.trackSelection = QStringLiteral(" \t ");
    blankSelection.concatenate = true;
    QTest::newRow("blank selection: no -t, no -k")
        << blankSelection << split("-2 -s -c -o /out -y /out -i /x/a.iso");

    QTest::newRow("empty output: no -o, no -y")
        << settingsFor(QStringLiteral("/x/a.iso"), QString()) << split("-2 -s -c -i /x/a.iso");

    // The two paths are treated differently on purpose: " /out " reaches both -o and -y with its
    // spaces, while the tab and spaces around the source are removed. The list is written out
    // because split() would lose those spaces.
    QTest::newRow("output passed untrimmed, source trimmed")
        << settingsFor(QStringLiteral("\t host:2002 "), QStringLiteral(" /out "))
        << QStringList{
               QStringLiteral("-2"),     QStringLiteral("-s"),     QStringLiteral("-c"),
               QStringLiteral("-o"),     QStringLiteral(" /out "), QStringLiteral("-y"),
               QStringLiteral(" /out "), QStringLiteral("-i"),     QStringLiteral("host:2002")};

    // A source of three spaces trims to an empty argument, and -i is still followed by it, so the
    // last argument is the source in this case too.
    QTest::newRow("blank source still ends with -i and an empty argument")
        << settingsFor(QStringLiteral("   "), QString())
        << QStringList{QStringLiteral("-2"), QStringLiteral("-s"), QStringLiteral("-c"),
                       QStringLiteral("-i"), QString()};

    // The source check expands a leading ~, so the rip must get the same path.
    const QString home = QDir::homePath();
    // The source is trimmed before its ~ is expanded; otherwise the leading space would hide the
    // ~. The space inside "a b.iso" stays part of one argument, which is why the end of the list
    // is appended by hand.
    RipSettings tilde = settingsFor(QStringLiteral(" ~/a b.iso\t"), QStringLiteral("~/out"));
    tilde.format = RipFormat::dsdiffEM;
    const QString homeOut = home + QStringLiteral("/out");
    QTest::newRow("~ in source and output is the home folder")
        << tilde
        << split("-2 -e -c -o") + QStringList{homeOut, QStringLiteral("-y"), homeOut,
                                              QStringLiteral("-i"),
                                              home + QStringLiteral("/a b.iso")};
    // The expected /root/a.iso holds on a system whose root user has /root as home folder.
    QTest::newRow("~user is that user's home, a lone ~ the own home")
        << settingsFor(QStringLiteral("~root/a.iso"), QStringLiteral("~"))
        << split("-2 -s -c -o") + QStringList{home, QStringLiteral("-y"), home,
                                              QStringLiteral("-i"), QStringLiteral("/root/a.iso")};
}

void RipLogicTest::buildArgs() {
    QFETCH(RipSettings, settings);
    QFETCH(QStringList, expected);
    // The leading :: is needed: inside the class the plain name means this slot, not the function
    // under test. The other slots named after a function call it the same way.
    QCOMPARE(::buildArgs(settings), expected);
}

void RipLogicTest::checkAndRipReadTheSameSource_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("source");

    // Static, because the rows are tested after this function has returned; a local folder would
    // have deleted itself and its files by then.
    static QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The current folder belongs to the whole process and is what the relative rows are resolved
    // against. It stays changed for the tests that follow.
    QVERIFY(QDir::setCurrent(dir.path()));
    // One of the files has a name that really ends in a space. Its row expects the space to be
    // kept, where the rows with typed padding expect theirs to be removed.
    for (const char *name : {"album.iso", "Disc one.iso ", "with space.iso"})
        QVERIFY(QFile(dir.filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Read back after the change instead of taken from dir.path(): if the temporary folder is
    // reached through a link, the system reports the resolved path, and relative sources are
    // expected below that one.
    const QString here = QDir::currentPath();
    const QString home = QDir::homePath();

    QTest::newRow("relative") << QStringLiteral("album.iso") << here + QStringLiteral("/album.iso");
    QTest::newRow("relative, padded")
        << QStringLiteral(" album.iso\t") << here + QStringLiteral("/album.iso");
    QTest::newRow("trailing slash")
        << QStringLiteral("/data/folder/") << QStringLiteral("/data/folder");
    QTest::newRow("relative folder, trailing slash")
        << QStringLiteral("folder/") << here + QStringLiteral("/folder");
    QTest::newRow("~") << QStringLiteral("~/a.iso") << home + QStringLiteral("/a.iso");
    QTest::newRow("~user") << QStringLiteral("~root/a.iso") << QStringLiteral("/root/a.iso");
    QTest::newRow("spaces inside")
        << QStringLiteral("with space.iso") << here + QStringLiteral("/with space.iso");
    QTest::newRow("typed spaces at the ends")
        << QStringLiteral("  /x/a b.iso  ") << QStringLiteral("/x/a b.iso");
    QTest::newRow("a file whose name ends in a space")
        << here + QStringLiteral("/Disc one.iso ") << here + QStringLiteral("/Disc one.iso ");
    QTest::newRow("host:port") << QStringLiteral(" deck:2002 ") << QStringLiteral("deck:2002");
    // The port is handled as a number, so 02002 comes back as 2002. Both the check and the rip
    // have to print it that way.
    QTest::newRow("port with a leading zero")
        << QStringLiteral("deck:02002") << QStringLiteral("deck:2002");
    QTest::newRow("IPv6 literal in brackets")
        << QStringLiteral("[::1]:2002") << QStringLiteral("[::1]:2002");
}

// The source check prints the very file or player that the rip then reads.
void RipLogicTest::checkAndRipReadTheSameSource() {
    QFETCH(QString, text);
    QFETCH(QString, source);
    // Three routes from the same typed text must agree: classify() with localPath() or host and
    // port, the last argument of buildArgs(), and SourceText. A change to the trimming or to the ~
    // and port rules of one route alone fails here.
    const InputKind kind = classify(text);
    const QString checked = kind.kind == InputKind::Case::network
                                ? kind.host + u':' + QString::number(kind.port)
                                : localPath(kind.location);
    QCOMPARE(checked, source);
    RipSettings settings;
    settings.inputPath = text;
    QCOMPARE(::buildArgs(settings).last(), source);
    QCOMPARE(SourceText(text).extractorInput(), source);
}

// A row gives a line, the progress before and after it, and two separate facts: whether the line
// shows that ripping is under way and whether it belongs in the log tail. They are not opposites;
// a lone total is neither.
void RipLogicTest::parseLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<RipProgress>("before");
    QTest::addColumn<RipProgress>("after");
    QTest::addColumn<bool>("showsRipping");
    QTest::addColumn<bool>("belongsInTail");

    // Starts from values other than zero, so that a row expecting midTrack again proves a noise
    // line changed nothing, which an empty start could not show.
    RipProgress midTrack;
    midTrack.filePercent = 60;
    midTrack.totalPercent = 20;

    // A new track sets the file percentage from 60 back to 0 but leaves the total at 20, since the
    // total covers all tracks.
    RipProgress processing = midTrack;
    processing.filePercent = 0;
    processing.currentFile = QStringLiteral("04 - Song.dsf");
    processing.currentTrack = 4;
    processing.totalTracks = 12;
    QTest::newRow("processing") << QStringLiteral("Processing [04 - Song.dsf] (4/12)") << midTrack
                                << processing << true << false;

    RipProgress hundred;
    hundred.filePercent = 100;
    QTest::newRow("completed clamps 150")
        << QStringLiteral("Completed: 150%") << RipProgress{} << hundred << true << false;
    RipProgress seven;
    seven.filePercent = 7;
    QTest::newRow("completed reads 007")
        << QStringLiteral("Completed:007%") << RipProgress{} << seven << true << false;

    RipProgress both;
    both.filePercent = 30;
    both.totalPercent = 12;
    QTest::newRow("completed and total on one line")
        << QStringLiteral("Completed: 30% Total: 12%") << RipProgress{} << both << true << false;

    RipProgress total;
    total.totalPercent = 55;
    QTest::newRow("total alone is not ripping yet")
        << QStringLiteral("Total: 55%") << RipProgress{} << total << false << false;

    // A number too large for a signed 64-bit integer makes the line noise; it is not clamped to
    // 100 the way 150 is. The old progress stays and the line goes to the tail.
    QTest::newRow("twenty-digit percent is noise")
        << QStringLiteral("Completed: 12345678901234567890%") << midTrack << midTrack << false
        << true;
    QTest::newRow("processing needs a space before the parenthesis")
        << QStringLiteral("Processing [a.dsf](1/2)") << midTrack << midTrack << false << true;
    QTest::newRow("processing with an unreadable track count")
        << QStringLiteral("Processing [a.dsf] (1/99999999999999999999)") << midTrack << midTrack
        << false << true;
    QTest::newRow("words of the patterns in lower case")
        << QStringLiteral("completed: 5% total: 6%") << midTrack << midTrack << false << true;
    QTest::newRow("plain noise") << QStringLiteral("Opening disc") << midTrack << midTrack << false
                                 << true;

    // Both patterns are read from one line: the track facts and the total of 100 are applied
    // together, and a line with any recognised part stays out of the tail.
    RipProgress finalTotal = processing;
    finalTotal.totalPercent = 100;
    QTest::newRow("a total line on a processing line keeps the line out of the log")
        << QStringLiteral("Processing [04 - Song.dsf] (4/12) Total: 100%") << midTrack << finalTotal
        << true << false;

    // The escape sequences sit between the digits and the percent sign, so they have to be
    // stripped before the patterns are tried.
    RipProgress fiftyFive;
    fiftyFive.filePercent = 55;
    QTest::newRow("escape sequences around the percentage")
        << QStringLiteral("\x1b[2KCompleted: \x1b[1m55\x1b[0m%") << RipProgress{} << fiftyFive
        << true << false;
    RipProgress nulInName = processing;
    nulInName.currentFile = QStringLiteral("04 - Song.dsf");
    QTest::newRow("NUL in a file name") << withNul(u"Processing [04 - So\0ng.dsf] (4/12)")
                                        << midTrack << nulInName << true << false;
    // The title itself contains "55%" and must go as a whole. The literal is split after \x07
    // because a hex escape takes in every hex digit that follows: "\x07C" would be read as one
    // character and swallow the C of "Completed".
    QTest::newRow("OSC title before a progress line")
        << QStringLiteral("\x1b]0;sacd_extract 55%\x07"
                          "Completed: 55%")
        << RipProgress{} << fiftyFive << true << false;
}

void RipLogicTest::parseLine() {
    QFETCH(QString, line);
    QFETCH(RipProgress, before);
    QFETCH(RipProgress, after);
    QFETCH(bool, showsRipping);
    QFETCH(bool, belongsInTail);

    // Parsing changes nothing by itself: it returns the facts of one line, and applyLineFacts()
    // merges them into a progress. The copy of `before` stands for what earlier lines have left.
    const LineFacts facts = ::parseLine(line);
    RipProgress progress = before;
    applyLineFacts(progress, facts);
    QCOMPARE(progress, after);
    QCOMPARE(facts.showsRipping(), showsRipping);
    QCOMPARE(facts.belongsInTail(), belongsInTail);
}

void RipLogicTest::displayProgress_data() {
    QTest::addColumn<int>("filePercent");
    QTest::addColumn<std::optional<int>>("totalPercent");
    QTest::addColumn<std::optional<qint64>>("currentTrack");
    QTest::addColumn<std::optional<qint64>>("totalTracks");
    QTest::addColumn<double>("expected");

    // Empty optionals with a type: a cell must have exactly the type of its column, so a bare
    // std::nullopt would not do.
    const std::optional<int> noPercent;
    const std::optional<qint64> none;
    QTest::newRow("file only") << 40 << noPercent << none << none << 0.4;
    // Two finished tracks and half of the third: (3 - 1 + 0.5) / 10 = 0.25.
    QTest::newRow("track 3 of 10 at half")
        << 50 << noPercent << std::optional<qint64>(3) << std::optional<qint64>(10) << 0.25;
    QTest::newRow("total wins") << 50 << std::optional<int>(40) << std::optional<qint64>(3)
                                << std::optional<qint64>(10) << 0.4;
    // A track count of 0 cannot be divided by, so the file's own 30 % is shown instead.
    QTest::newRow("no track count falls back to the file")
        << 30 << noPercent << std::optional<qint64>(2) << std::optional<qint64>(0) << 0.3;
    // Only the upper end is bounded: (0 - 1 + 0) / 4 = -0.25 is passed on as it is, while track 9
    // of 4 at 100 % gives 9 / 4 and is cut to 1.0 in the next row.
    QTest::newRow("track 0 dips below zero")
        << 0 << noPercent << std::optional<qint64>(0) << std::optional<qint64>(4) << -0.25;
    QTest::newRow("capped at one")
        << 100 << noPercent << std::optional<qint64>(9) << std::optional<qint64>(4) << 1.0;
}

void RipLogicTest::displayProgress() {
    QFETCH(int, filePercent);
    QFETCH(std::optional<int>, totalPercent);
    QFETCH(std::optional<qint64>, currentTrack);
    QFETCH(std::optional<qint64>, totalTracks);
    QFETCH(double, expected);

    RipProgress progress;
    progress.filePercent = filePercent;
    progress.totalPercent = totalPercent;
    progress.currentTrack = currentTrack;
    progress.totalTracks = totalTracks;
    QCOMPARE(::displayProgress(progress), expected);
}

// Each row feeds its chunks in turn to one cutter and names the complete lines and the text still
// waiting for a line end. CR, LF and CR LF each end a line, and empty lines are dropped.
void RipLogicTest::lineCutting_data() {
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("pending");

    const auto list = [](std::initializer_list<const char *> texts) {
        QStringList result;
        for (const char *text : texts)
            result << QString::fromUtf8(text);
        return result;
    };
    QTest::newRow("two CR lines and a fragment")
        << list({"Completed: 1%\rCompleted: 2%\rCompl"}) << list({"Completed: 1%", "Completed: 2%"})
        << QStringLiteral("Compl");
    QTest::newRow("LF and CR LF give one line each")
        << list({"a\nb\r\nc\r\n\n"}) << list({"a", "b", "c"}) << QString();
    QTest::newRow("a line split across chunks is joined")
        << list({"Process", "ing [x] (1/", "2)\r"}) << list({"Processing [x] (1/2)"}) << QString();
    // The LF that opens the second chunk must not yield an empty line of its own, although the CR
    // before it has already ended "a".
    QTest::newRow("CR and LF of one pair in separate chunks")
        << list({"a\r", "\nb\r"}) << list({"a", "b"}) << QString();

    // The longest text that still waits without a line end. The limit keeps endless output from
    // piling up in memory; the 5000 characters below are past it and are handed on at once.
    const QString exactly4096(4096, QLatin1Char('x'));
    QTest::newRow("4096 characters still wait")
        << QStringList{exactly4096} << QStringList{} << exactly4096;
    const QString long5000(5000, QLatin1Char('y'));
    QTest::newRow("5000 characters are flushed as one line")
        << QStringList{long5000} << QStringList{long5000} << QString();
    // The 4096 waiting characters and the 5000 new ones pass the limit together, yet come out as
    // one line of 9096, because the chunk holds their line end. The limit applies to what remains
    // after the line ends are taken.
    QTest::newRow("a long line that ends in the chunk is one line")
        << QStringList{exactly4096, long5000 + QStringLiteral("\nz")}
        << QStringList{exactly4096 + long5000} << QStringLiteral("z");
}

void RipLogicTest::lineCutting() {
    QFETCH(QStringList, chunks);
    QFETCH(QStringList, lines);
    QFETCH(QString, pending);

    LineCutter cutter;
    QCOMPARE(cut(cutter, chunks), lines);
    QCOMPARE(cutter.pending(), pending);
}

// The tail may grow to 80 lines; the 81st cuts it to the newest 60, here 22 to 81. It then grows
// line by line again, so most appends move nothing.
void RipLogicTest::tailTrimsInBatches() {
    QStringList tail;
    for (int i = 1; i <= 80; ++i)
        appendTail(tail, QString::number(i));
    QCOMPARE(tail.size(), 80);
    QCOMPARE(tail.first(), QStringLiteral("1"));

    appendTail(tail, QStringLiteral("81"));
    QCOMPARE(tail.size(), 60);
    QCOMPARE(tail.first(), QStringLiteral("22"));
    QCOMPARE(tail.last(), QStringLiteral("81"));

    appendTail(tail, QStringLiteral("82"));
    QCOMPARE(tail.size(), 61);
}

void RipLogicTest::controlsStripped_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("CSI erase and colours")
        << QStringLiteral("\x1b[2K\x1b[31mError:\x1b[0m disc not found")
        << QStringLiteral("Error: disc not found");
    QTest::newRow("OSC title ended by BEL")
        << QStringLiteral("\x1b]0;title\x07Opening disc") << QStringLiteral("Opening disc");
    QTest::newRow("OSC title ended by ST")
        << QStringLiteral("\x1b]2;title\x1b\\Opening disc") << QStringLiteral("Opening disc");
    QTest::newRow("unterminated OSC drops the rest")
        << QStringLiteral("Opening\x1b]0;title") << QStringLiteral("Opening");
    // "ESC ( B" is a sequence of three characters, so its B must go along with it. The ESC at the
    // very end starts nothing and is dropped alone.
    QTest::newRow("short escape and a lone ESC")
        << QStringLiteral("\x1b(BOpening\x1b") << QStringLiteral("Opening");
    QTest::newRow("C0 controls and NUL")
        << withNul(u"Ope\0ning\x07 d\x08isc\x0c") << QStringLiteral("Opening disc");
    QTest::newRow("tab kept") << QStringLiteral("Track\t1") << QStringLiteral("Track\t1");
    // The blanks at the start are trimmed, but the rest passes: umlauts, the brackets and percent
    // sign, and a character that takes two UTF-16 units.
    QTest::newRow("text otherwise unchanged")
        << QStringLiteral("  Grüße [x] 100% \u00b7 \U0001F3B5")
        << QStringLiteral("Grüße [x] 100% \u00b7 \U0001F3B5");
    QTest::newRow("nothing left") << QStringLiteral("\x1b[2K\r") << QString();
}

// What the tail keeps of a line: no escape sequence and no control character but tab; a line
// left blank is dropped.
void RipLogicTest::controlsStripped() {
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QStringList tail;
    appendTail(tail, line);
    QCOMPARE(tail, shown.isEmpty() ? QStringList() : QStringList{shown});
}

// One endless line neither floods the tail nor the failure message; the cut keeps a character
// whole and says that it cut.
void RipLogicTest::longLinesBoundedForDisplay() {
    const QString music = QStringLiteral("\U0001F3B5");
    // After limit - 2 letters one unit is left before the ellipsis, but each note takes two.
    // Cutting there would leave half a surrogate pair, so the whole note goes and the result is
    // one unit shorter than the limit.
    const QString longLine = QString(shownLineLimit - 2, u'x') + music.repeated(1000);
    QStringList tail;
    appendTail(tail, longLine);
    QCOMPARE(tail.size(), 1);
    QCOMPARE(tail.first(), QString(shownLineLimit - 2, u'x') + u'…');
    // With one-unit characters the limit is used up fully, the ellipsis included.
    appendTail(tail, QString(100000, u'y'));
    QCOMPARE(tail.last().size(), shownLineLimit);
    QVERIFY(tail.last().endsWith(u'…'));

    // This tail was not built by appendTail(), so phaseAfterExit() has to bound each line by
    // itself. The short "last" after it is still there in full.
    const RipPhase failed = ::phaseAfterExit(1, {QString(100000, u'z'), QStringLiteral("last")});
    QCOMPARE(failed.message, QString(shownLineLimit - 1, u'z') + u'…' + u'\n' + u"last");
}

// The outcome depends on four things together: the number, whether it is an exit code or a signal,
// whether Stop was asked for, and the tail. Stop wins over any number.
void RipLogicTest::phaseAfterExit_data() {
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("bySignal");
    QTest::addColumn<bool>("stopRequested");
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<RipPhase>("expected");

    QStringList tenLines;
    for (int i = 1; i <= 10; ++i)
        tenLines << QStringLiteral("line %1").arg(i);
    // A failure message takes at most the six newest lines of the tail, so of ten lines it starts
    // at the fifth.
    const RipPhase lastSix =
        RipPhase::failed(QStringLiteral("line 5\nline 6\nline 7\nline 8\nline 9\nline 10"), 1);

    // Two tags are in the tail and the later one counts. Blanks inside the brackets are trimmed
    // and text may stand around the tag.
    QTest::newRow("0 with the newest elapsed tag")
        << 0 << false << false
        << QStringList{QStringLiteral("[elapsed: 00:00:01]"), QStringLiteral("x"),
                       QStringLiteral("done [elapsed: \t 00:03:12 ] bye")}
        << RipPhase::done(QStringLiteral("00:03:12"));
    QTest::newRow("0 without elapsed")
        << 0 << false << false << tenLines << RipPhase::done(std::nullopt);
    // 2 and 15 are also the numbers of SIGINT and SIGTERM. As plain exit codes they mean cancelled
    // only after a Stop; the rows with bySignal set show the same numbers cancelled without one.
    for (int code : {2, 15, -15}) {
        QTest::addRow("%d after Stop is cancelled", code)
            << code << false << true << tenLines << RipPhase::cancelled();
        QTest::addRow("%d without Stop is a failure", code)
            << code << false << false << QStringList{}
            << RipPhase::failed(QStringLiteral("sacd_extract exited with code %1").arg(code), code);
    }
    QTest::newRow("2 without Stop shows the usage error")
        << 2 << false << false << QStringList{QStringLiteral("Usage: bad option")}
        << RipPhase::failed(QStringLiteral("Usage: bad option"), 2);
    QTest::newRow("SIGINT from elsewhere is cancelled")
        << 2 << true << false << tenLines << RipPhase::cancelled();
    QTest::newRow("SIGTERM from elsewhere is cancelled")
        << 15 << true << false << tenLines << RipPhase::cancelled();
    QTest::newRow("SIGKILL after Stop is cancelled")
        << 9 << true << true << tenLines << RipPhase::cancelled();
    // A Stop is never done, and what goes wrong on the way out is no failure of the rip.
    QTest::newRow("0 after Stop is cancelled")
        << 0 << false << true << tenLines << RipPhase::cancelled();
    QTest::newRow("1 after Stop is cancelled")
        << 1 << false << true << tenLines << RipPhase::cancelled();
    QTest::newRow("1 after ten lines gives the last six")
        << 1 << false << false << tenLines << lastSix;
    QTest::newRow("fewer than six lines gives them all")
        << 9 << false << false << QStringList{QStringLiteral("a"), QStringLiteral("b")}
        << RipPhase::failed(QStringLiteral("a\nb"), 9);
    QTest::newRow("1 with an empty tail")
        << 1 << false << false << QStringList{}
        << RipPhase::failed(QStringLiteral("sacd_extract exited with code 1"), 1);
    // Without output the message names the way it ended: "killed by signal 9" here, "exited with
    // code 1" above. Unlike SIGINT and SIGTERM, a SIGKILL without a Stop is a failure.
    QTest::newRow("signal 9 with an empty tail")
        << 9 << true << false << QStringList{}
        << RipPhase::failed(QStringLiteral("sacd_extract was killed by signal 9"), 9);
}

void RipLogicTest::phaseAfterExit() {
    QFETCH(int, exitCode);
    QFETCH(bool, bySignal);
    QFETCH(bool, stopRequested);
    QFETCH(QStringList, tail);
    QFETCH(RipPhase, expected);
    // The braces fill the two flags by position and both are bool, so swapping them would still
    // compile.
    QCOMPARE(::phaseAfterExit(exitCode, tail, {bySignal, stopRequested}), expected);
}

void RipLogicTest::trackPastDisc_data() {
    QTest::addColumn<QString>("selection");
    QTest::addColumn<qint64>("trackCount");
    QTest::addColumn<std::optional<qint64>>("past");
    const std::optional<qint64> none;
    QTest::newRow("all tracks") << QString() << qint64(2) << none;
    QTest::newRow("on the disc") << QStringLiteral("1,2") << qint64(2) << none;
    QTest::newRow("one past") << QStringLiteral("1,9") << qint64(2) << std::optional<qint64>(9);
    // The first in the order typed is named, not the smallest: with 4 tracks, 12 comes before 9.
    QTest::newRow("the first past is named")
        << QStringLiteral(" 3 , 12,9") << qint64(4) << std::optional<qint64>(12);
    QTest::newRow("a range's end")
        << QStringLiteral("2-7") << qint64(6) << std::optional<qint64>(7);
    // Compared as a number: "02" is track 2 of 2 and lies on the disc.
    QTest::newRow("leading zeros") << QStringLiteral("02") << qint64(2) << none;
}

void RipLogicTest::trackPastDisc() {
    QFETCH(QString, selection);
    QFETCH(qint64, trackCount);
    QFETCH(std::optional<qint64>, past);
    QCOMPARE(::trackPastDisc(selection, trackCount), past);
}

void RipLogicTest::failureLine_data() {
    QTest::addColumn<RipPhase>("phase");
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<QString>("line");
    const QStringList banner{
        QStringLiteral("sacd_extract (Tolvane extractor simulator): a made-up disc"),
        QStringLiteral("Enhanced by the Tolvane test tools")};
    const QString cannotWrite =
        QStringLiteral("sacd_extract: cannot write /music/05 - Serenade.dsf");
    // Builds the message from the same lines as the tail, as a short failed run would, so the
    // expected line shows which of them was chosen.
    const auto failed = [](const QStringList &tail) {
        return RipPhase::failed(tail.join(u'\n'), 1);
    };
    QTest::newRow("the banner first, the error last")
        << failed(banner + QStringList{cannotWrite}) << banner + QStringList{cannotWrite}
        << cannotWrite;
    // Taking the newest line is not enough: the banner can come last, and the error before it must
    // still be found.
    QTest::newRow("the banner after the error") << failed(QStringList{cannotWrite} + banner)
                                                << QStringList{cannotWrite} + banner << cannotWrite;
    QTest::newRow("the newest of several")
        << failed({QStringLiteral("retrying sector 17"), QStringLiteral("giving up")})
        << QStringList{QStringLiteral("retrying sector 17"), QStringLiteral("giving up")}
        << QStringLiteral("giving up");
    // With nothing else to show, a banner line is better than none, and again the newest is taken.
    QTest::newRow("nothing but the banner: its newest line")
        << failed(banner) << banner << banner.constLast();
    QTest::newRow("no output: the exit")
        << RipPhase::failed(QStringLiteral("sacd_extract exited with code 1"), 1) << QStringList{}
        << QStringLiteral("sacd_extract exited with code 1");
    // The log is then where Tolvane looked, not what an extractor said.
    QTest::newRow("never started: the message")
        << RipPhase::failed(QStringLiteral("sacd_extract was not found"), -1)
        << QStringList{QStringLiteral("Looked in /usr/libexec/tolvane")}
        << QStringLiteral("sacd_extract was not found");
    // A phase that did not fail has no failure line, whatever the tail holds.
    QTest::newRow("not failed") << RipPhase::cancelled() << banner << QString();
}

// The job line and a queue row have room for one line: the one that says why.
void RipLogicTest::failureLine() {
    QFETCH(RipPhase, phase);
    QFETCH(QStringList, tail);
    QFETCH(QString, line);
    QCOMPARE(::failureLine(phase, tail), line);
}

void RipLogicTest::decimalSizeText_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << QStringLiteral("0 bytes");
    QTest::newRow("one byte") << qint64(1) << QStringLiteral("1 byte");
    QTest::newRow("below a kilobyte") << qint64(999) << QStringLiteral("999 bytes");
    QTest::newRow("a decimal kilobyte") << qint64(1000) << QStringLiteral("1.0 kB");
    QTest::newRow("rounds to one decimal") << qint64(1250) << QStringLiteral("1.3 kB");
    // 999999 bytes are 999.999 kB, which would round to "1000.0 kB"; the unit is chosen with the
    // rounding in mind, so it reads 1.0 MB.
    QTest::newRow("steps up before 1000.0 kB") << qint64(999999) << QStringLiteral("1.0 MB");
    QTest::newRow("an album") << qint64(1234567890) << QStringLiteral("1.2 GB");
    QTest::newRow("a shelf") << qint64(2500000000000) << QStringLiteral("2.5 TB");
}

void RipLogicTest::decimalSizeText() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    // The C locale is passed in so that the decimal sign does not depend on the machine.
    QCOMPARE(::decimalSizeText(bytes, QLocale::c()), text);
}

void RipLogicTest::countsOnlyFilesWrittenSinceTheStart() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file is closed at the end of each call, so its bytes and time are on disk before the
    // next snapshot. The QVERIFY in here returns from the lambda alone, not from the test.
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Album/Disc 1")));
    // Written a moment before the run: by the last rip into the same folder.
    write(QStringLiteral("older.dsf"), QByteArray(5000, 'c'));
    write(QStringLiteral("Album/rewritten.dff"), QByteArray(100, 'd'));
    {
        // Sets the time back a minute, because the later rewrite has the same 100 bytes: only the
        // time can tell them apart, and two writes within one tick of the file system's clock
        // would look alike. ReadWrite is needed, since WriteOnly would empty the file.
        QFile rewritten(dir.filePath(QStringLiteral("Album/rewritten.dff")));
        QVERIFY(rewritten.open(QIODevice::ReadWrite));
        QVERIFY(rewritten.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                      QFileDevice::FileModificationTime));
    }
    // The snapshot must be taken between the old files and the new ones; writtenSince() knows
    // nothing but the difference of two snapshots. It finds older.dsf and the .dff.
    const FolderSnapshot before = snapshotRipOutput(dir.path());
    QCOMPARE(before.files.size(), 2);

    write(QStringLiteral("Album/Disc 1/01.dsf"), QByteArray(300, 'a'));
    write(QStringLiteral("Album/02.DSF"), QByteArray(200, 'b'));
    write(QStringLiteral("Album/rewritten.dff"), QByteArray(100, 'e'));
    write(QStringLiteral("Album/Album.cue"), QByteArray(10, 'f'));
    // A browser's download landing in the same folder is no rip's.
    write(QStringLiteral("download.part"), QByteArray(5, 'g'));
    write(QStringLiteral("notes.txt"), QByteArray(5, 'h'));
    // A link to a written file is not a second file.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("Album/02.DSF")),
                        dir.filePath(QStringLiteral("link.dsf"))));

    // Counted are 300 + 200 + 100 + 10 = 610 bytes in four files. older.dsf is unchanged, the
    // .part and .txt names are not rip output, and the link is passed over.
    const WrittenFiles written = writtenSince(before, snapshotRipOutput(dir.path()));
    QCOMPARE(written.files, 4);
    QCOMPARE(written.bytes, 610);
    // The order matters to the comparison below: the paths come sorted by character, so "02"
    // stands before "Album", "Disc 1" and "rewritten".
    const QStringList paths{dir.filePath(QStringLiteral("Album/02.DSF")),
                            dir.filePath(QStringLiteral("Album/Album.cue")),
                            dir.filePath(QStringLiteral("Album/Disc 1/01.dsf")),
                            dir.filePath(QStringLiteral("Album/rewritten.dff"))};
    QStringList writtenPaths;
    for (const WrittenPath &path : written.paths)
        writtenPaths.append(shownPath(path.path));
    QCOMPARE(writtenPaths, paths);
    QVERIFY(!written.checked);
    // The rewritten file was there before: it is named as replaced.
    QCOMPARE(written.replaced, QStringList{dir.filePath(QStringLiteral("Album/rewritten.dff"))});
    QCOMPARE(written.text(), QStringLiteral("4 files \u00b7 610 bytes written"));
    QCOMPARE(WrittenFiles().text(),
             QStringLiteral("The extractor reported success but wrote no files"));
    QCOMPARE(writtenSince(before, before), WrittenFiles());
    // The walk gives up after its entry limit: the two folders come first or among them.
    QVERIFY(snapshotRipOutput(dir.path(), {}, 2).files.size() < 2);
    // The output folder may itself be a link, and is walked; a link below it is not.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("Album")),
                        dir.filePath(QStringLiteral("Album link"))));
    // Given as the folder itself, the link leads to the four files below Album. Walked from above
    // there are five, those four and older.dsf, so neither link.dsf nor the linked folder counts
    // twice.
    QCOMPARE(snapshotRipOutput(dir.filePath(QStringLiteral("Album link"))).files.size(), 4);
    QCOMPARE(snapshotRipOutput(dir.path()).files.size(), 5);
    // Letter case does not matter, but the name has to end in a known suffix; one in the middle,
    // as in a partial download, is not enough.
    QVERIFY(isRipOutputName("Disc.Iso"));
    QVERIFY(!isRipOutputName("Disc.iso.part"));
}

void RipLogicTest::writtenFilesLine_data() {
    QTest::addColumn<WrittenFiles>("written");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("details");

    WrittenFiles checked;
    checked.files = 7;
    checked.bytes = 1'234'000'000;
    checked.checked = true;
    const FileFinding cut{QStringLiteral("/music/Album/03 - Name.dsf"),
                          QStringLiteral("header promises 12.4 MB, the file holds 8.1 MB")};
    const FileFinding text{QStringLiteral("/music/Album/05 - Notes.dsf"),
                           QStringLiteral("not a DSF file")};
    const FileFinding image{QStringLiteral("/music/Album/Album.iso"),
                            QStringLiteral("no SACD table of contents at sector 510")};
    const QString cutLine =
        QStringLiteral("03 - Name.dsf: header promises 12.4 MB, the file holds 8.1 MB");

    QTest::newRow("checked") << checked << QStringLiteral("7 files \u00b7 1.2 GB \u00b7 checked")
                             << QStringLiteral("files") << QStringList();
    WrittenFiles unchecked = checked;
    unchecked.checked = false;
    QTest::newRow("not checked") << unchecked << QStringLiteral("7 files \u00b7 1.2 GB written")
                                 << QStringLiteral("files") << QStringList();
    // Damage replaces the size and the word "checked" in the line. Files are shown by name,
    // without their folder, and the same text serves as the detail.
    WrittenFiles oneDamaged = checked;
    oneDamaged.damaged = {cut};
    QTest::newRow("one damaged") << oneDamaged << QStringLiteral("1 of 7 files damaged: ") + cutLine
                                 << QStringLiteral("damaged") << QStringList{cutLine};
    // The line names two damaged files and counts the rest, 3 - 2 = 1 more, while the details list
    // all three.
    WrittenFiles threeDamaged = checked;
    threeDamaged.damaged = {cut, text, image};
    QTest::newRow("three damaged: two named")
        << threeDamaged
        << QStringLiteral("3 of 7 files damaged: ") + cutLine +
               QStringLiteral("; 05 - Notes.dsf: not a DSF file; and 1 more")
        << QStringLiteral("damaged")
        << QStringList{cutLine, QStringLiteral("05 - Notes.dsf: not a DSF file"),
                       QStringLiteral("Album.iso: no SACD table of contents at sector 510")};
    // Neither finding means damage, so the line still says "checked" and adds them to it; the kind
    // alone turns to "warning". In the details the channel finding comes before the checksum
    // error.
    WrittenFiles surprising = checked;
    surprising.unexpectedChannels = {
        {QStringLiteral("/music/01.dsf"), QStringLiteral("6 channels where stereo was chosen")}};
    surprising.manifestError = QStringLiteral("cannot write Album.sha256: No space left on device");
    QTest::newRow("warnings") << surprising
                              << QStringLiteral(
                                     "7 files \u00b7 1.2 GB \u00b7 checked \u00b7 1 with "
                                     "another channel count \u00b7 checksums not written")
                              << QStringLiteral("warning")
                              << QStringList{QStringLiteral("01.dsf: 6 channels where stereo was "
                                                            "chosen"),
                                             QStringLiteral("Checksums not written: cannot write "
                                                            "Album.sha256: No space left on "
                                                            "device")};
    QTest::newRow("nothing") << WrittenFiles()
                             << QStringLiteral("The extractor reported success but wrote no files")
                             << QStringLiteral("nothing") << QStringList();
}

// The line under a done rip, as the progress card and a queue row show it, and its details.
void RipLogicTest::writtenFilesLine() {
    QFETCH(WrittenFiles, written);
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QStringList, details);
    // text() takes no locale, so the default one is set to C while the sizes are compared. A
    // QLocale made without arguments is a copy of the current default, which is put back at the
    // end.
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    QCOMPARE(written.text(), text);
    QCOMPARE(written.kindName(), kind);
    QCOMPARE(written.details(), details);
    QCOMPARE(written.damagedPaths().size(), written.damaged.size());
    QLocale::setDefault(previous);
}

void RipLogicTest::queueSummaryNamesEveryOutcome_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("summary");
    QTest::newRow("English") << QStringLiteral("en")
                             << QStringLiteral("3 ripped, 1 damaged, 2 wrote nothing, 1 failed, "
                                               "2 cancelled, 1 skipped");
    QTest::newRow("German") << QStringLiteral("de")
                            << QStringLiteral("3 gerippt, 1 beschädigt, 2 schrieben nichts, "
                                              "1 fehlgeschlagen, 2 abgebrochen, 1 übersprungen");
}

// Every outcome that occurred, in a fixed order, each with its plural; a done rip that wrote
// nothing counts apart from the ripped ones.
void RipLogicTest::queueSummaryNamesEveryOutcome() {
    QFETCH(QString, language);
    QFETCH(QString, summary);
    QTranslator translator;
    // The source texts are English, so that row needs no translator. For another language loading
    // has to succeed, or the row would compare English text and fail with a misleading message.
    if (language != QLatin1String("en")) {
        QVERIFY(tolvane::loadTranslation(translator, QLocale(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // Leaving `files` out is different from passing 0: without it `written` stays unset and a done
    // item counts as ripped; with 0 it is set but empty, and the item counts as having written
    // nothing.
    const auto item = [](QueueItem::State state, std::optional<qint64> files = std::nullopt,
                         bool damaged = false) {
        QueueItem queued;
        queued.state = state;
        if (files) {
            queued.written = WrittenFiles();
            queued.written->files = *files;
            queued.written->bytes = *files * 1000;
            if (damaged)
                queued.written->damaged = {{QStringLiteral("/a.dsf"), QStringLiteral("cut")}};
        }
        return queued;
    };
    using State = QueueItem::State;
    // The six done items split into three ripped (3 files, unknown, 1 file), two that wrote
    // nothing and one damaged. The order is mixed so that the summary's own order shows, and the
    // waiting item is not mentioned.
    const QList<QueueItem> items = {
        item(State::skipped),   item(State::done, 3),       item(State::done, 0),
        item(State::cancelled), item(State::done),          item(State::failed),
        item(State::waiting),   item(State::done, 0),       item(State::cancelled),
        item(State::done, 1),   item(State::done, 2, true),
    };
    QCOMPARE(queueSummary(items), summary);
    // Waiting is no outcome, so a queue that has not started has an empty summary.
    QCOMPARE(queueSummary({item(State::waiting)}), QString());
    QCoreApplication::removeTranslator(&translator);
}

void RipLogicTest::remainingTime_data() {
    QTest::addColumn<QList<QPointF>>("samples");
    QTest::addColumn<double>("expected"); // -1: no estimate
    QTest::addColumn<double>("tolerance");

    // The rate is captured by value, since the inner function is used after the outer call has
    // returned.
    const auto linear = [](double perSecond) {
        return [perSecond](double t) { return t * perSecond; };
    };
    // Each of the first two rows breaks one condition only: 9.75 s is too early although 9.75 % is
    // done, and 19.75 s is late enough but just 1.975 % is done.
    QTest::newRow("none before 10 s") << sampled(9.75, linear(0.01)) << -1.0 << 0.0;
    QTest::newRow("none below 2 %") << sampled(19.75, linear(0.001)) << -1.0 << 0.0;
    // At 10 s exactly 2 % is reached and both limits are met: the other 98 % at 5 s each make 490
    // s.
    QTest::newRow("from 2 % at 10 s") << sampled(10, percentEvery(5)) << 490.0 << 0.01;
    QTest::newRow("steady steps") << sampled(300, percentEvery(6)) << 300.0 << 1.0;
    // 40 % was reached at 1800 s, and 60 steps of 45 s from there make 2700 s. The 20 s since that
    // step are taken off, which gives 2680; reckoning from the last sample alone would miss them.
    QTest::newRow("coarse steps of a long rip") << sampled(1820, percentEvery(45)) << 2680.0 << 1.0;
    // 40 % in the first 120 s, then 12 s for each percent: at 480 s 70 % is done and the rest
    // takes 30 * 12 = 360 s. The average over the whole run would give about 206 s, so the recent
    // pace has to lead.
    QTest::newRow("a slower pace takes over") << sampled(480, [](double t) {
        return t < 120 ? std::floor(t / 3) / 100 : 0.4 + std::floor((t - 120) / 12) / 100;
    }) << 360.0 << 2.0;
    // Progress stops at 20 % after 120 s; at 190 s it has stood still for 70 s.
    QTest::newRow("none once stuck for a minute")
        << sampled(190, [](double t) { return std::floor(std::min(t, 120.0) / 6) / 100; }) << -1.0
        << 0.0;
}

void RipLogicTest::remainingTime() {
    QFETCH(QList<QPointF>, samples);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    // Only the estimate after the last sample is judged, so the end of the sampled time decides
    // what a row tests. A missing estimate is -1 and matches an expected -1 with no tolerance.
    const double found = estimates(samples).constLast();
    QVERIFY2(std::abs(found - expected) <= tolerance, qPrintable(QString::number(found)));
}

// From its first value on, the estimate counts down with the clock and moves off that by at
// most 2 s and 3 % a sample; where the pace is regular the minutes shown never go back up.
void RipLogicTest::remainingTimeHoldsSteady_data() {
    QTest::addColumn<QList<QPointF>>("samples");
    QTest::addColumn<bool>("regularPace");

    QTest::newRow("fine steps") << sampled(140, percentEvery(1.5)) << true;
    QTest::newRow("coarse steps") << sampled(4400, percentEvery(45)) << true;
    const QList<double> gaps{3, 9, 5, 7, 4, 8};
    QTest::newRow("irregular steps") << sampled(550, [&gaps](double t) {
        int percent = 0;
        // Adds the gaps in turn until the next step would lie after t. For t = 12 the steps at 3
        // and 12 count and the next is due at 17, so 2 % is done.
        for (double at = gaps[0]; at <= t; at += gaps[++percent % gaps.size()]) {
        }
        return percent / 100.0;
    }) << false;
    // The jump of 20 points at 200 s makes the true remaining time fall at once; the estimate may
    // only approach it within the allowed step for each sample. The run ends at 95 %, below the
    // end of the scale.
    QTest::newRow("a burst of progress")
        << sampled(450, [](double t) { return std::floor(t / 6) / 100 + (t >= 200 ? 0.2 : 0); })
        << false;
}

void RipLogicTest::remainingTimeHoldsSteady() {
    QFETCH(QList<QPointF>, samples);
    QFETCH(bool, regularPace);
    const QList<double> found = estimates(samples);
    for (qsizetype i = 1; i < found.size(); ++i) {
        // A pair needs two estimates; the samples before the first one, or after the estimate was
        // withdrawn, have nothing to compare.
        if (found[i - 1] < 0 || found[i] < 0)
            continue;
        // What a plain countdown would show now: the previous estimate less the time since its
        // sample, a quarter of a second. From 300 s the next may be 3 % and 2 s, thus 11 s, away
        // from 299.75.
        const double countedDown = found[i - 1] - (samples[i].x() - samples[i - 1].x());
        QVERIFY2(std::abs(found[i] - countedDown) <= 0.03 * found[i - 1] + 2,
                 qPrintable(QStringLiteral("at %1 s: %2 after %3")
                                .arg(samples[i].x())
                                .arg(found[i])
                                .arg(found[i - 1])));
        // Compares minutes rounded up: going from 119 s to 121 s would turn 2 minutes into 3 and
        // fails, though it is well within the limit above. An uneven pace may do that, so those
        // rows skip this check.
        if (regularPace)
            QVERIFY2(std::ceil(found[i] / 60) <= std::ceil(found[i - 1] / 60),
                     qPrintable(QString::number(samples[i].x())));
    }
}

// Creates a QCoreApplication, which installing a translator needs, but no GUI, so the tests run
// without a display.
QTEST_GUILESS_MAIN(RipLogicTest)
#include "tst_rip_logic.moc"
