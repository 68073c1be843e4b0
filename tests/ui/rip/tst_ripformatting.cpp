// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "common/whitespace.h"
#include "rip/ripsettings.h"
#include "ui/kit/desktopfiles.h"
#include "ui/rip/ripformatting.h"

using namespace tolvane;

// Pins the texts and folders the rip screen shows, mostly through data tables: a slot ending in
// _data fills rows of input and expected output, and the slot of the same name runs once for each
// row. Tests that depend on the home folder swap HOME for a temporary directory and restore it at
// the end of the row. The job tests build JobState values and compare the summary made from them,
// and some also go through RipFormatting, the object that takes the job's values as separate
// arguments. The macro lets JobState travel through a table column.
Q_DECLARE_METATYPE(JobState)

namespace {

// Sets an environment variable for its lifetime, and puts back what was there.
class EnvironmentOverride {
public:
    // The old value is read in the initialiser list, before the body overwrites it. Overrides in
    // one scope are undone in reverse order, so nesting two for the same name also ends at the
    // first value.
    EnvironmentOverride(const char *name, const QString &value)
        : m_name(name)
        , m_was(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value.toUtf8());
    }
    ~EnvironmentOverride() {
        // qgetenv() returns an empty array both for an unset variable and for an empty one. The
        // separate flag keeps them apart, so a variable that was unset is removed again rather
        // than left empty.
        if (m_wasSet)
            qputenv(m_name, m_was);
        else
            qunsetenv(m_name);
    }

private:
    // The pointer is kept, not the text, so the name must outlive the object. String literals do.
    const char *m_name;
    QByteArray m_was;
    bool m_wasSet;
};

} // namespace

class TestRipFormatting : public QObject {
    Q_OBJECT

private slots:
    void formatElapsed_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0:00");
        QTest::newRow("fraction cut off") << 59.9 << QStringLiteral("0:59");
        QTest::newRow("minute and a second") << 61.0 << QStringLiteral("1:01");
        // Seconds are cut before they are split: 3599.99 becomes 3599, which is 59:59. Rounding
        // first would give 1:00:00.
        QTest::newRow("just under an hour") << 3599.99 << QStringLiteral("59:59");
        QTest::newRow("one hour") << 3600.0 << QStringLiteral("1:00:00");
        // 3725 is 3600 + 2 * 60 + 5. Once there are hours, the minutes are padded to two digits as
        // well.
        QTest::newRow("hours minutes seconds") << 3725.0 << QStringLiteral("1:02:05");
        QTest::newRow("over ten hours") << 36610.0 << QStringLiteral("10:10:10");
        QTest::newRow("negative") << -5.0 << QStringLiteral("0:00");
        // NaN compares false with everything, so a plain "below zero" test would not catch it. It
        // has to read as zero, like a negative time.
        QTest::newRow("not a number") << qQNaN() << QStringLiteral("0:00");
    }
    void formatElapsed() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(tolvane::formatElapsed(seconds), text);
    }

    void timeLeftText_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << QStringLiteral("less than a minute left");
        QTest::newRow("under a minute") << 59 << QStringLiteral("less than a minute left");
        QTest::newRow("one minute") << 60 << QStringLiteral("about 1 min left");
        // Minutes round up, so 61 seconds is 2 minutes, while exactly 60 stays at 1.
        QTest::newRow("a second more rounds up") << 61 << QStringLiteral("about 2 min left");
        QTest::newRow("four minutes") << 240 << QStringLiteral("about 4 min left");
        QTest::newRow("last minute below an hour") << 3540 << QStringLiteral("about 59 min left");
        // The rounding comes before the split into hours: 3541 / 60 is just over 59, which becomes
        // 60 minutes and so "1 h", not "60 min". In the same way 4801 seconds becomes 81 minutes,
        // or 1 h 21 min.
        QTest::newRow("rounds up to an hour") << 3541 << QStringLiteral("about 1 h left");
        QTest::newRow("hour and minutes") << 4800 << QStringLiteral("about 1 h 20 min left");
        QTest::newRow("hours round up too") << 4801 << QStringLiteral("about 1 h 21 min left");
        QTest::newRow("whole hours") << 7200 << QStringLiteral("about 2 h left");
    }
    void timeLeftText() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(tolvane::timeLeftText(seconds), text);
    }

    void percentText_data() {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << 0.0 << QStringLiteral("0%");
        // 99.9 shows as 99%, so 100% isn't shown before the work is complete.
        QTest::newRow("truncated, not rounded") << 0.999 << QStringLiteral("99%");
        QTest::newRow("half") << 0.5 << QStringLiteral("50%");
        QTest::newRow("full") << 1.0 << QStringLiteral("100%");
        QTest::newRow("above one clamps") << 1.7 << QStringLiteral("100%");
        QTest::newRow("negative clamps") << -0.25 << QStringLiteral("0%");
        // This row limits how far the correction for binary fractions may go: 29.9 must still be
        // cut to 29, while 0.29 below must not drop to 28.
        QTest::newRow("just under a whole percent") << 0.299 << QStringLiteral("29%");
        // 0.29 * 100 is 28.999… in binary: every exact hundredth must still show as itself.
        for (int n = 0; n <= 100; ++n)
            QTest::newRow(qPrintable(QStringLiteral("%1/100").arg(n)))
                << n / 100.0 << QString::number(n) % u'%';
    }
    void percentText() {
        QFETCH(double, fraction);
        QFETCH(QString, text);
        QCOMPARE(tolvane::percentText(fraction), text);
    }

    void blankOnOneLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("spaces and tabs") << QStringLiteral("  \t ") << true;
        // Unicode spaces count as blank too, not just the ASCII ones.
        QTest::newRow("no-break and em spaces") << QStringLiteral("\u00a0\u2003") << true;
        QTest::newRow("one character") << QStringLiteral("  x ") << false;
        QTest::newRow("a line break is content") << QStringLiteral(" \n ") << false;
    }
    void blankOnOneLine() {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(isBlank(text), blank);
    }

    // Bit n of `switchedOn` is the n-th option of the grid, in reading order.
    void optionsCount_data() {
        QTest::addColumn<int>("switchedOn");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("only the last") << 0x80 << 1;
        // 0x52 has bits 1, 4 and 6 set: exportCUE, artistInFolder and printOnly. 0x80 above is bit
        // 7, concatenate, and 0x100 below is bit 8, writeManifest.
        QTest::newRow("three") << 0x52 << 3;
        QTest::newRow("all eight") << 0xff << 8;
        QTest::newRow("the manifest") << 0x100 << 1;
        QTest::newRow("all nine") << 0x1ff << 9;
    }
    void optionsCount() {
        QFETCH(int, switchedOn);
        QFETCH(int, count);
        // The position in this array is the bit number used by the rows, so reordering it changes
        // which options a mask turns on. A new option needs an entry here, a higher loop limit and
        // a wider mask in the last row.
        bool RipSettings::*const options[] = {
            &RipSettings::convertDSTtoDSD, &RipSettings::exportCUE,
            &RipSettings::includePauses,   &RipSettings::dsfNoPad,
            &RipSettings::artistInFolder,  &RipSettings::performerInFile,
            &RipSettings::printOnly,       &RipSettings::concatenate,
            &RipSettings::writeManifest};
        // The loop assigns all nine flags, on or off, so the defaults of RipSettings can't affect
        // the count.
        RipSettings settings;
        for (int bit = 0; bit < 9; ++bit)
            settings.*options[bit] = (switchedOn >> bit & 1) != 0;
        QCOMPARE(enabledOptionsCount(settings), count);
        // The count ignores whether a flag's box is enabled for the format.
        settings.format = RipFormat::dsdiff;
        QCOMPARE(enabledOptionsCount(settings), count);
    }

    void dsfNoPad_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("applies");
        for (RipFormat format : allRipFormats)
            QTest::newRow(qPrintable(displayName(format)))
                << displayName(format)
                << (format == RipFormat::dsf || format == RipFormat::isoPlusDSF);
        // A name that matches no format must give no format at all, rather than fall back to one
        // of the known ones.
        QTest::newRow("unknown") << QStringLiteral("FLAC") << false;
    }
    void dsfNoPad() {
        QFETCH(QString, format);
        QFETCH(bool, applies);
        const std::optional<RipFormat> known = ripFormatFromDisplayName(format);
        // The && stops at an unknown name, so the empty optional is not dereferenced. For known
        // formats the row also proves that the display name leads back to the same format.
        QCOMPARE(known && writesDsf(*known), applies);
    }

    void isoFolder_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("folder");
        QTest::newRow("image path")
            << QStringLiteral("/discs/jazz/album.iso") << QStringLiteral("/discs/jazz");
        QTest::newRow("padded") << QStringLiteral("  /discs/album.iso ")
                                << QStringLiteral("/discs");
        // The parent of a file at the root is "/" itself, not an empty string.
        QTest::newRow("at the root") << QStringLiteral("/album.iso") << QStringLiteral("/");
        // No image to start from: the music folder where there is one, else home.
        QTest::newRow("player address, music folder")
            << QStringLiteral("192.168.1.100:2002") << QStringLiteral("HOME/Music");
        QTest::newRow("relative, no music folder")
            << QStringLiteral("album.iso") << QStringLiteral("HOME");
        QTest::newRow("empty, music folder") << QString() << QStringLiteral("HOME/Music");
    }
    void isoFolder() {
        QFETCH(QString, source);
        QFETCH(QString, folder);
        // Declared before the overrides, so it is destroyed after them: the environment is
        // restored before the directory is deleted.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const EnvironmentOverride homeFolder("HOME", home.path());
        // The desktop's user-dirs.dirs, which can move the music folder elsewhere, is looked up
        // under XDG_CONFIG_HOME. Pointing that at the empty directory keeps the machine's own
        // settings out of the result.
        const EnvironmentOverride noUserDirs("XDG_CONFIG_HOME", home.path());
        // The expected folder also decides the set-up: rows ending in /Music get that folder made,
        // and the row expecting plain HOME runs without it.
        if (folder.endsWith(u"/Music"))
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Music")));
        // The temporary path isn't known when the table is filled, so rows write HOME and it is
        // replaced here.
        folder.replace(QStringLiteral("HOME"), home.path());
        QCOMPARE(DesktopFiles::sourceBrowseFolder(source).toLocalFile(), folder);
    }

    // The progress card and the job line both read these texts.
    void jobSummary_data() {
        QTest::addColumn<JobState>("job");
        QTest::addColumn<QString>("track");
        QTest::addColumn<QString>("timeLeft");
        QTest::addColumn<QString>("failureLine");
        RipProgress counted;
        counted.currentTrack = 3;
        counted.totalTracks = 7;
        RipProgress trackOnly;
        trackOnly.currentTrack = 3;
        // In order: phase, progress, running, stalled and seconds remaining. 250 seconds is a
        // little over 4 minutes, hence "about 5 min left".
        const JobState running{RipPhase::ripping(), counted, true, false, 250};
        QTest::newRow("running") << running << QStringLiteral("Track 3 / 7")
                                 << QStringLiteral("about 5 min left") << QString();
        // This and the next two jobs are copies of the running one with a single field changed, so
        // a missing time left can be traced to that field. The track text stays in all three.
        JobState stalled = running;
        stalled.stalled = true;
        QTest::newRow("silent extractor: no time left")
            << stalled << QStringLiteral("Track 3 / 7") << QString() << QString();
        JobState noEstimate = running;
        noEstimate.remainingSeconds.reset();
        QTest::newRow("no estimate")
            << noEstimate << QStringLiteral("Track 3 / 7") << QString() << QString();
        JobState ended = running;
        ended.running = false;
        QTest::newRow("ended: no time left")
            << ended << QStringLiteral("Track 3 / 7") << QString() << QString();
        // The current track is 3 here, but without a total there is no "Track 3 / 7" to show, so
        // the text is empty rather than half filled.
        QTest::newRow("track count not said yet")
            << JobState{RipPhase::ripping(), trackOnly, true, false, 60} << QString()
            << QStringLiteral("about 1 min left") << QString();
        // The phase holds the message with its line break, while the job's sixth field holds it on
        // one line. The summary has to give the one-line form.
        QTest::newRow("failed: the line that tells why")
            << JobState{RipPhase::failed(QStringLiteral("Read error\nat sector 9"), 1),
                        {},
                        false,
                        false,
                        {},
                        QStringLiteral("Read error at sector 9")}
            << QString() << QString() << QStringLiteral("Read error at sector 9");
        QTest::newRow("before the first Start")
            << JobState{} << QString() << QString() << QString();
    }
    void jobSummary() {
        QFETCH(JobState, job);
        QFETCH(QString, track);
        QFETCH(QString, timeLeft);
        QFETCH(QString, failureLine);
        const JobSummary summary = tolvane::jobSummary(job);
        QCOMPARE(summary.trackText, track);
        QCOMPARE(summary.timeLeftText, timeLeft);
        QCOMPARE(summary.failureLine, failureLine);
        // The look and the percentage are compared with what the shared functions return, so these
        // two lines test the wiring. Their actual values are covered by damagedDone and
        // percentText. The flag tells phaseLook whether a total percentage is known.
        QCOMPARE(summary.look, phaseLook(job.phase, job.progress.totalPercent.has_value()));
        QCOMPARE(summary.percentText, tolvane::percentText(job.progress.fraction()));
    }

    // The output folder's dialog starts in the folder, or the nearest one above it that exists.
    void outputFolder_data() {
        QTest::addColumn<QString>("outputDir");
        QTest::addColumn<QString>("folder");
        QTest::newRow("exists") << QStringLiteral("HOME/rips") << QStringLiteral("HOME/rips");
        // This row has no HOME placeholder, so the tilde reaches the function as typed and must be
        // expanded there, and the trailing slash dropped.
        QTest::newRow("with a tilde") << QStringLiteral("~/rips/") << QStringLiteral("HOME/rips");
        // Two levels are missing here, so the search has to climb more than one step.
        QTest::newRow("not yet made")
            << QStringLiteral("HOME/rips/new/deeper") << QStringLiteral("HOME/rips");
        // HOME/rips does exist in this test, yet a bare "rips" must not be taken as relative to
        // the home folder. It gives the home folder itself.
        QTest::newRow("relative") << QStringLiteral("rips") << QStringLiteral("HOME");
        QTest::newRow("empty") << QString() << QStringLiteral("HOME");
    }
    void outputFolder() {
        QFETCH(QString, outputDir);
        QFETCH(QString, folder);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const EnvironmentOverride homeFolder("HOME", home.path());
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("rips")));
        outputDir.replace(QStringLiteral("HOME"), home.path());
        folder.replace(QStringLiteral("HOME"), home.path());
        QCOMPARE(DesktopFiles::outputBrowseFolder(outputDir).toLocalFile(), folder);
    }

    // The Copy of the raw messages: a shell takes the arguments back as they were.
    void rawMessagesReport() {
        const QString report = tolvane::rawMessagesReport(
            {QStringLiteral("-i"), QStringLiteral("/music/Kind of Blue's.iso"),
             QStringLiteral("-o"), QStringLiteral("/out/dsf"), QStringLiteral("-t"),
             QStringLiteral("1,3 5"), QString()},
            {QStringLiteral("Opening disc"), QStringLiteral("Error: no disc")});
        const QStringList lines = report.split(u'\n');
        QVERIFY(lines[0].startsWith(u"Tolvane "));
        // Only arguments that need quotes get them. An apostrophe can't stand inside single
        // quotes, so '\'' closes them, adds an escaped one and opens them again. The last argument
        // is empty and must appear as '', or the shell would lose it.
        QCOMPARE(lines[1], QStringLiteral("sacd_extract -i '/music/Kind of Blue'\\''s.iso' -o "
                                          "/out/dsf -t '1,3 5' ''"));
        // The empty last entry means that the report ends with a line break.
        QCOMPARE(lines.mid(2),
                 (QStringList{QStringLiteral("Raw messages:"), QStringLiteral("Opening disc"),
                              QStringLiteral("Error: no disc"), QString()}));
    }

    // Damaged is never green: a done job with damaged files says so in its title and warns;
    // other phases and sound files keep their look.
    void damagedDone_data() {
        QTest::addColumn<JobState>("job");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tint");
        const FileFinding cut{QStringLiteral("/out/05.dsf"), QStringLiteral("cut short")};
        const WrittenFiles sound{.files = 7, .bytes = 70, .checked = true};
        WrittenFiles damaged = sound;
        damaged.damaged = {cut};
        WrittenFiles twoDamaged = damaged;
        // The same finding twice counts as two, so the title's number is the length of the list,
        // with no merging of duplicates. It is also not the file count, which stays 7.
        twoDamaged.damaged << cut;
        const RipPhase done = RipPhase::done(std::nullopt);
        QTest::newRow("one damaged")
            << JobState{done, {}, false, false, {}, {}, damaged}
            << QStringLiteral("Done \u00b7 1 damaged") << QStringLiteral("orange");
        QTest::newRow("two damaged")
            << JobState{done, {}, false, false, {}, {}, twoDamaged}
            << QStringLiteral("Done \u00b7 2 damaged") << QStringLiteral("orange");
        QTest::newRow("sound") << JobState{done, {}, false, false, {}, {}, sound}
                               << QStringLiteral("Done") << QStringLiteral("green");
        // The job has no written files yet, so there is no damage to report and the plain look
        // stands.
        QTest::newRow("not counted yet") << JobState{done, {}, true, false, {}, {}, {}}
                                         << QStringLiteral("Done") << QStringLiteral("green");
        // The damaged list is filled here on purpose: a failure outranks it in both title and
        // colour.
        QTest::newRow("failed")
            << JobState{RipPhase::failed(QStringLiteral("x"), 1), {}, false, false, {}, {}, damaged}
            << QStringLiteral("Failed") << QStringLiteral("red");
    }
    void damagedDone() {
        QFETCH(JobState, job);
        QFETCH(QString, title);
        QFETCH(QString, tint);
        const PhaseLook look = tolvane::jobSummary(job).look;
        QCOMPARE(look.title, title);
        QCOMPARE(look.colorName(), tint);
        QCOMPARE(look.progressTintName(), tint);
        // QML hands the job's written files over as they come.
        const QVariant written =
            job.written ? QVariant::fromValue(*job.written) : QVariant::fromValue(nullptr);
        // The same title must come out when the job is passed as separate arguments. A null
        // QVariant stands for a job without written files.
        QCOMPARE(RipFormatting()
                     .jobSummary(job.phase, job.progress, job.running, job.stalled, {}, {}, written)
                     .look.title,
                 title);
    }

    void foundDevices() {
        QCOMPARE(foundDevicesText(1), QStringLiteral("Found 1 device"));
        QCOMPARE(foundDevicesText(3), QStringLiteral("Found 3 devices"));
        // Zero takes the plural in English.
        QCOMPARE(foundDevicesText(0), QStringLiteral("Found 0 devices"));
    }

    // What a reader is told at the end: only once the job has ended, with what it checked.
    void announcements_data() {
        QTest::addColumn<RipPhase>("phase");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QString>("told");

        WrittenFiles seven;
        seven.files = 7;
        seven.checked = true;
        WrittenFiles one = seven;
        one.files = 1;
        WrittenFiles damaged = seven;
        // A blank finding is enough, because the announcement gives the number of damaged files
        // and not their details.
        damaged.damaged = {FileFinding{}};
        WrittenFiles unchecked = seven;
        unchecked.checked = false;
        const QVariant none = QVariant::fromValue(nullptr);
        const RipPhase done = RipPhase::done(std::nullopt);
        QTest::newRow("checked") << done << false << QVariant::fromValue(seven)
                                 << QStringLiteral("Rip finished, 7 files checked");
        QTest::newRow("one file") << done << false << QVariant::fromValue(one)
                                  << QStringLiteral("Rip finished, 1 file checked");
        // The damaged file is one of the 7 checked, so the total isn't lowered.
        QTest::newRow("damaged") << done << false << QVariant::fromValue(damaged)
                                 << QStringLiteral("Rip finished, 7 files checked, 1 damaged");
        // The file count is still 7 here, but an unfinished check must not be announced as 7 files
        // checked.
        QTest::newRow("a check cut short")
            << done << false << QVariant::fromValue(unchecked) << QStringLiteral("Rip finished");
        QTest::newRow("print only") << done << false << none << QStringLiteral("Rip finished");
        // The phase is already done while the job still runs, so nothing is said yet. An empty
        // text stands for no announcement.
        QTest::newRow("still checking") << done << true << none << QString();
        QTest::newRow("ripping") << RipPhase::ripping() << true << none << QString();
        QTest::newRow("failed") << RipPhase::failed(QStringLiteral("boom"), 1) << false << none
                                << QString();
    }
    void announcements() {
        QFETCH(RipPhase, phase);
        QFETCH(bool, running);
        QFETCH(QVariant, written);
        QFETCH(QString, told);
        QCOMPARE(RipFormatting().ripAnnouncement(phase, running, written), told);
    }

    void queueAnnouncement() {
        QCOMPARE(RipFormatting().queueAnnouncement(QStringLiteral("18 ripped, 1 damaged")),
                 QStringLiteral("Queue finished: 18 ripped, 1 damaged"));
        // With nothing to sum up the result is empty, not a bare "Queue finished: ".
        QCOMPARE(RipFormatting().queueAnnouncement(QString()), QString());
    }
};

// Translated texts need an application object: the English plural forms install with it.
QTEST_GUILESS_MAIN(TestRipFormatting)

#include "tst_ripformatting.moc"
