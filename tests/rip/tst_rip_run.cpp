// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripcontroller.h"
#include "simulatedextractor.h"

#include "qmlface.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

namespace {

// Drives RipController, RipJob and ExtractorRun against a simulated extractor that follows a short
// script, and checks the phases, progress, log and timings they report. SimulatedRip sets up a
// controller with its own folder and records the phases; its start hands over the script before it
// starts the rip. Results come in through the event loop, so tests poll with QTRY macros or wait
// on signal spies. Other helpers read values the way QML does or remember what the change signals
// last told. Tests of timings replace the clock, so the estimates do not depend on the speed of
// the machine.
QString kindOf(const RipController &rip) {
    return rip.job() ? rip.job()->phase().kindText() : QStringLiteral("idle");
}

// A field of the job's progress as QML reads it.
QVariant progressField(const RipJob &job, const char *name) {
    // Going through the QML view keeps the difference between a null and a zero, which toInt would
    // hide. A misspelt name gives an invalid value.
    return qmlFace(job.progress()).value(QString::fromLatin1(name));
}

// A rip against the simulator driven by a script, in a folder of its own.
class SimulatedRip {
public:
    // Runs after the members are built, so the extractor's folder already exists as a name when
    // the output path is taken from it. Every test may still change these settings before start.
    SimulatedRip() {
        rip.setInputPath(QStringLiteral("/discs/a.iso"));
        rip.setOutputDir(path(QStringLiteral("out")));
    }

    QString path(const QString &name) const { return m_extractor.path(name); }
    // There is no job before the first start, so calling this earlier would dereference a null
    // pointer.
    const RipJob &job() const { return *rip.job(); }

    // Changes the environment of the whole process, so it has to come before start, where the
    // extractor is looked for.
    void useResourceDir(const QString &dir) {
        qputenv("TOLVANE_RESOURCE_DIR", QFile::encodeName(dir));
    }

    // A QVERIFY in here leaves only this function, not the test that called it: the failure is
    // recorded, but the caller goes on and may find no job.
    void start(const QByteArray &script) {
        QVERIFY(m_extractor.isValid());
        QVERIFY(m_extractor.useScript(script));
        rip.start();
    }

    // Every phase the controller went through, as the screen would have seen them.
    QStringList phases;
    // Declared after the list of phases and so destroyed before it: the recording below never
    // outlives the list it appends to.
    RipController rip;

private:
    SimulatedExtractor m_extractor;
    // Connects to each new job as soon as the controller announces it, which is early enough to
    // catch the job's first phase. Recording from the job after start returned would miss the
    // phases that change within start.
    QMetaObject::Connection m_recorder = QObject::connect(&rip, &RipController::jobChanged, [this] {
        QObject::connect(rip.job(), &RipJob::phaseChanged, [this] { phases << kindOf(rip); });
    });
};

// Evaluates each expression against the object, named `name`, as QML code sees it; returns the
// first that is not true.
QString firstFalse(QObject &object, const QStringList &expressions,
                   const QString &name = QStringLiteral("rip")) {
    QJSEngine engine;
    // Without this the engine would own an object that has no parent and could delete it, although
    // the tests keep these objects on the stack.
    QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
    engine.globalObject().setProperty(name, engine.newQObject(&object));
    // Stops at the first expression that does not hold and returns its text, so a comparison with
    // an empty string names the culprit in the failure message.
    for (const QString &expression : expressions) {
        if (!engine.evaluate(expression).toBool())
            return expression;
    }
    return {};
}

// The phase as QML sees it.
QVariantMap phaseFace(const QString &kind, const QVariant &elapsed, const QString &message = {},
                      int exitCode = 0) {
    // The map must hold exactly the keys QML sees, since the tests compare it as a whole. Only the
    // kind and the elapsed time have to be given; the rest default to what a phase without a
    // failure shows.
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("elapsed"), elapsed},
            {QStringLiteral("message"), message},
            {QStringLiteral("exitCode"), exitCode}};
}

QVariantMap failedPhase(const QString &message, int exitCode) {
    // A failed rip has no elapsed time. The null is a nullptr value, which QML reads as null; an
    // invalid QVariant would be undefined and not compare equal.
    return phaseFace(QStringLiteral("failed"), QVariant::fromValue(nullptr), message, exitCode);
}

// The progress and the log as a screen bound to them shows them: each as of its last change
// signal, and how many signals each sent. Works for a job and for a run alone.
template<typename Run> class ToldFields {
public:
    // A snapshot by value: the equality compares both members, so a stale log counts as much as
    // stale progress.
    struct Fields {
        RipProgress progress;
        QStringList tail;
        friend bool operator==(const Fields &, const Fields &) = default;
    };

    // Each signal counts itself and then copies the field, so told changes only when a signal
    // came. A change made without a signal leaves told behind now(), which is what the tests look
    // for. The connections keep a pointer to this object, so the run must send nothing more once
    // it is gone.
    explicit ToldFields(const Run &run)
        : m_run(run) {
        QObject::connect(&run, &Run::progressChanged, [this] {
            ++m_progressSignals;
            told.progress = m_run.progress();
        });
        QObject::connect(&run, &Run::tailChanged, [this] {
            ++m_tailSignals;
            told.tail = m_run.tail();
        });
        // No signal has come yet, so the start is read directly; otherwise a run already under way
        // would look stale from the beginning.
        told = now();
    }
    // The same fields read now.
    Fields now() const { return {m_run.progress(), m_run.tail()}; }
    // Progress and log each have their own limit of one signal per frame, so the larger count is
    // the one to hold against it, not the sum.
    int mostSignals() const { return std::max(m_progressSignals, m_tailSignals); }
    int progressSignals() const { return m_progressSignals; }

    Fields told;

private:
    const Run &m_run;
    int m_progressSignals = 0;
    int m_tailSignals = 0;
};

} // namespace

// Each test makes its own controller, job or run, so none depends on what an earlier one left. The
// slots with a _data partner run once per row.
class RipRunTest : public QObject {
    Q_OBJECT

private slots:
    void freshControllerFace();
    void settersNotifyOnlyOnChange();
    void formatRefusesUnknownText();
    void runEndsDoneWithElapsed();
    void extractorRunAloneReportsBySignals();
    void stopBeforeTheLaunch();
    void clockRunsBeforeTheLaunch();
    void floodIsShownOncePerFrame();
    void phaseChangeIsNotHeldForAFrame();
    void exitStatus_data();
    void exitStatus();
    void stopInterruptsTheChild();
    void stopWithoutChildDoesNothing();
    void unfinishedRipNamesWhatItLeft_data();
    void unfinishedRipNamesWhatItLeft();
    void stopOutlastsADeafChild_data();
    void stopOutlastsADeafChild();
    void closingMidRipInterruptsTheChild();
    void missingExtractorFails();
    void launchErrorFails();
    void blankSourceKeepsOldProgress();
    void characterSplitAcrossWrites();
    void invalidBytesCostNoNeighbours();
    void startWhileRunningChangesNothing();
    void childReceivesTheArguments();
    void childSeesEndOfInput();
    void silenceIsToldAndGoesAway();
    void remainingSecondsFollowThePace();
    void silenceAndTimeLeftMoveWithTheClock();
};

void RipRunTest::freshControllerFace() {
    RipController rip;
    QCOMPARE(rip.job(), nullptr);
    QVERIFY(!rip.isRunning());
    // The comma expression assigns an unknown format and then reads it back in one go: it is true
    // only if the assignment was refused and the default stayed.
    QCOMPARE(firstFalse(rip, {QStringLiteral("rip.job === null"),
                              QStringLiteral("rip.format = 'MP3', rip.format === 'DSF'"),
                              QStringLiteral("rip.buildArgs()[0] === '-2'")}),
             QString());
    QCOMPARE(rip.format(), QStringLiteral("DSF"));
    QCOMPARE(rip.channels(), QStringLiteral("2 ch"));
    QVERIFY(rip.convertDSTtoDSD());
    QVERIFY(QDir::isAbsolutePath(rip.outputDir()));

    // A job that was never started can be read on its own, without a controller.
    RipJob job(RipSettings{}, std::nullopt, {});
    QCOMPARE(qmlFace(job.phase()),
             (QVariantMap{{QStringLiteral("kind"), QStringLiteral("idle")},
                          {QStringLiteral("elapsed"), QVariant::fromValue(nullptr)},
                          {QStringLiteral("message"), QString()},
                          {QStringLiteral("exitCode"), 0}}));
    // What is not known yet is null and not zero, so a screen can leave it out; only the file
    // percentage and the fraction start at 0.
    QCOMPARE(firstFalse(job,
                        {QStringLiteral("job.phase.kind === 'idle'"),
                         QStringLiteral("job.phase.elapsed === null"),
                         QStringLiteral("job.startDate === null"),
                         QStringLiteral("job.progress.filePercent === 0"),
                         QStringLiteral("job.progress.totalPercent === null"),
                         QStringLiteral("job.progress.currentTrack === null"),
                         QStringLiteral("job.progress.totalTracks === null"),
                         QStringLiteral("job.progress.currentFile === null"),
                         QStringLiteral("job.progress.fraction === 0"),
                         QStringLiteral("job.written === null"),
                         QStringLiteral("job.remainingSeconds === null"),
                         QStringLiteral("job.tail.length === 0"), QStringLiteral("!job.isRunning")},
                        QStringLiteral("job")),
             QString());
}

void RipRunTest::settersNotifyOnlyOnChange() {
    RipController rip;
    // Each value has to differ from the default of its property and be one the setter accepts.
    // Otherwise the first assignment would change nothing and the signal count below would be 0.
    const QList<QPair<const char *, QVariant>> edits = {
        {"inputPath", QStringLiteral("/a.iso")},
        {"outputDir", QStringLiteral("/out")},
        {"trackSelection", QStringLiteral("1,2")},
        {"format", QStringLiteral("ISO + DSDIFF")},
        {"channels", QStringLiteral("Multichannel")},
        {"convertDSTtoDSD", false},
        {"exportCUE", true},
        {"includePauses", true},
        {"dsfNoPad", true},
        {"artistInFolder", true},
        {"performerInFile", true},
        {"printOnly", true},
        {"concatenate", true},
    };
    for (const auto &[name, value] : edits) {
        const QMetaProperty property =
            rip.metaObject()->property(rip.metaObject()->indexOfProperty(name));
        // The spy listens to the notify signal the property declares, so a property tied to the
        // wrong signal fails here too.
        QSignalSpy spy(&rip, property.notifySignal());
        QVERIFY(rip.setProperty(name, value));
        // The second assignment sets the same value again and must send nothing, which leaves the
        // count at 1.
        QVERIFY(rip.setProperty(name, value));
        QCOMPARE(rip.property(name), value);
        QCOMPARE(spy.count(), 1);
    }
}

void RipRunTest::formatRefusesUnknownText() {
    RipController rip;
    QSignalSpy formatSpy(&rip, &RipController::formatChanged);
    QSignalSpy channelsSpy(&rip, &RipController::channelsChanged);
    // The first text is a known format and is taken; the two after it are unknown and must change
    // nothing. So the format signal comes once and the channels signal not at all.
    rip.setFormat(QStringLiteral("DSDIFF \u00b7 Edit Master"));
    rip.setFormat(QStringLiteral("MP3"));
    rip.setChannels(QStringLiteral("5.1"));
    QCOMPARE(rip.format(), QStringLiteral("DSDIFF \u00b7 Edit Master"));
    QCOMPARE(rip.channels(), QStringLiteral("2 ch"));
    QCOMPARE(formatSpy.count(), 1);
    QCOMPARE(channelsSpy.count(), 0);
}

void RipRunTest::runEndsDoneWithElapsed() {
    SimulatedRip sim;
    // In the scripts an escaped \\n or \\r is part of the text the child prints, while a plain \n
    // ends the script command. The carriage returns imitate a progress line that is rewritten in
    // place, so the parser has to take them as line ends as well.
    sim.start("out sacd_extract banner\\n\n"
              "out Processing [01 - Intro.dsf] (1/2)\\n\n"
              "out Completed: 40%\\rCompleted: 80%\\r\n"
              "out Total: 30%\\r\n"
              "out Processing [02 - Song.dsf] (2/2)\\n\n"
              "out Completed: 70%\\r\n"
              "out [elapsed: 00:01:05]\\n\n"
              "exit 0\n");
    // The rip is busy as soon as start returns, before the child has printed anything.
    QVERIFY(sim.rip.isRunning());
    QVERIFY(sim.job().startDateForQml().toDateTime().isValid());
    QTRY_VERIFY(!sim.rip.isRunning());

    QCOMPARE(sim.phases, (QStringList{QStringLiteral("starting"), QStringLiteral("ripping"),
                                      QStringLiteral("done")}));
    const RipJob &job = sim.job();
    QCOMPARE(qmlFace(job.phase()).value(QStringLiteral("elapsed")),
             QVariant(QStringLiteral("00:01:05")));
    // The last percentages printed were 70 for the file and 30 for the total. A run that ends done
    // shows 100 for both, whatever the output reached.
    QCOMPARE(job.progress().filePercent, 100);
    QCOMPARE(progressField(job, "totalPercent"), QVariant(100));
    QCOMPARE(progressField(job, "currentTrack").toInt(), 2);
    QCOMPARE(progressField(job, "totalTracks").toInt(), 2);
    QCOMPARE(progressField(job, "currentFile"), QVariant(QStringLiteral("02 - Song.dsf")));
    QCOMPARE(job.progress().fraction(), 1.0);
    // Progress and track lines are parsed and left out of the log. The elapsed line is both: it
    // sets the time of the phase and stays in the log.
    QCOMPARE(job.tail(), (QStringList{QStringLiteral("sacd_extract banner"),
                                      QStringLiteral("[elapsed: 00:01:05]")}));
    // The test only named this folder, so it being there shows that the rip made it.
    QVERIFY(QDir(sim.path(QStringLiteral("out"))).exists());
    // The same results once more through a JavaScript engine, where the types matter: the date
    // must be a Date and the numbers must pass a strict comparison.
    QCOMPARE(
        firstFalse(sim.rip, {QStringLiteral("rip.job.phase.elapsed === '00:01:05'"),
                             QStringLiteral("rip.job.startDate instanceof Date"),
                             QStringLiteral("rip.job.progress.currentTrack === 2"),
                             QStringLiteral("rip.job.progress.totalPercent === 100"),
                             QStringLiteral("rip.job.progress.currentFile === '02 - Song.dsf'"),
                             QStringLiteral("rip.job.tail[1] === '[elapsed: 00:01:05]'")}),
        QString());
}

// The run needs no job: it launches what it is given and reports all it learns.
void RipRunTest::extractorRunAloneReportsBySignals() {
    SimulatedExtractor extractor;
    QVERIFY(extractor.isValid());
    QVERIFY(extractor.useScript(
        QStringList{QStringLiteral("out Processing [01 - Intro.dsf] (1/2)\\nCompleted: 50%\\r"),
                    QStringLiteral("out unknown line\\n"), QStringLiteral("exit 0")}));

    ExtractorRun run;
    QSignalSpy ended(&run, &ExtractorRun::ended);
    QSignalSpy phases(&run, &ExtractorRun::phaseChanged);
    // begin enters the starting phase and launch starts the program. They are two calls because a
    // job may have work to do between them, as in stopBeforeTheLaunch.
    run.begin();
    run.launch(extractor.extractorDir() + QStringLiteral("/sacd_extract"),
               {QStringLiteral("-i"), QStringLiteral("/x/a.iso")});
    QVERIFY(run.isRunning());
    // The child's exit is noticed through the event loop, which has not run since launch, so the
    // signal cannot have been missed before this wait.
    QVERIFY(ended.wait(10000));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(run.phase().kind, RipPhase::Kind::done);
    QCOMPARE(phases.count(), 3); // starting, ripping, done
    QCOMPARE(run.progress().currentFile, QStringLiteral("01 - Intro.dsf"));
    QCOMPARE(run.tail(), QStringList{QStringLiteral("unknown line")});

    // A start that cannot happen ends at once and keeps what the last run showed.
    run.fail(QStringLiteral("Input not set"));
    // fail reports within the call, so no wait is needed: the count goes from 1 to 2, and the old
    // log stays beside the new phase.
    QCOMPARE(ended.count(), 2);
    QCOMPARE(run.phase().kind, RipPhase::Kind::failed);
    QCOMPARE(run.tail(), QStringList{QStringLiteral("unknown line")});
}

// A run that waits for its launch (the record of a full output folder) shows its time all the
// same, from 0:00 on.
void RipRunTest::clockRunsBeforeTheLaunch() {
    using namespace std::chrono_literals;
    std::chrono::milliseconds now = 1000s;
    ExtractorRun run;
    // The run reads the time from this variable, so the test decides how much time passes. The
    // lambda holds a reference, and the variable is declared first so that it outlives the run.
    run.setTuning({.clock = [&now] { return now; }});
    QSignalSpy clock(&run, &ExtractorRun::elapsedSecondsChanged);
    run.begin();
    QCOMPARE(run.elapsedSeconds(), 0);
    now += 2500ms;
    // 2.5 seconds have passed and 2 are shown: the count is of whole seconds. The run still has to
    // notice by its own timer, so the test polls.
    QTRY_COMPARE(run.elapsedSeconds(), 2);
    QCOMPARE(run.phase().kind, RipPhase::Kind::starting);
    // Before the launch nothing is said about silence.
    QCOMPARE(run.silentSeconds(), 0);
    run.cancelBeforeLaunch();
    const int ticks = int(clock.count());
    now += 5s;
    // Waits 600 ms of real time while the test clock is 5 s ahead. A timer still running after the
    // cancel would see the new time and send another tick.
    QTest::qWait(2 * 250 + 100);
    QCOMPARE(int(clock.count()), ticks);
}

// Into a folder that holds many files the launch waits for the record of them. The rip is busy
// from Start all the same: a scan is refused, and a Stop meanwhile ends it cancelled without a
// child ever started.
void RipRunTest::stopBeforeTheLaunch() {
    // The launches are logged so that the end of the test can tell a child that started and went
    // from one that never started.
    SimulatedExtractor extractor(SimulatedExtractor::Launches::Logged);
    QVERIFY(extractor.isValid());
    QVERIFY(extractor.useScript(QByteArray("exit 0\n")));
    const QString folder = extractor.path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    // The files are empty; their number is what makes the record of the folder take long enough
    // for Stop to come before the launch.
    for (int i = 0; i < 60000; ++i) {
        QFile file(folder + QStringLiteral("/%1.dsf").arg(i));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    RipController rip;
    // Aimed at the local host, so a scan that was not refused would still reach no other machine.
    rip.networkScan()->setTarget([] { return QStringList{QStringLiteral("127.0.0")}; }, 9);
    rip.setOutputDir(folder);
    rip.setInputPath(QStringLiteral("/discs/a.iso"));
    rip.start();
    QCOMPARE(kindOf(rip), QStringLiteral("starting"));
    QVERIFY(rip.isRunning());
    rip.networkScan()->start();
    QVERIFY(!rip.networkScan()->scanning());
    rip.start(); // ignored while the job runs
    const RipJob *job = rip.job();
    // Set up before stop, because the end may come within that call. For the same reason the check
    // below first looks at the count: waiting for a signal that has already come would time out.
    QSignalSpy ended(job, &RipJob::ended);
    rip.stop();
    QVERIFY(ended.count() == 1 || ended.wait(10000));
    QCOMPARE(rip.job(), job);
    QCOMPARE(kindOf(rip), QStringLiteral("cancelled"));
    QVERIFY(!rip.isRunning());
    // Leaves time for a late launch to show in the log. Checking at once would also pass if the
    // child were started just after the cancel.
    QTest::qWait(300);
    QCOMPARE(extractor.launches(), QStringList());
}

// A flood is parsed line by line, but the screen hears of it at most about once a frame, and
// the last state always arrives.
void RipRunTest::floodIsShownOncePerFrame() {
    SimulatedRip sim;
    QElapsedTimer clock;
    clock.start();
    sim.start("out Processing [first.dsf] (1/3)\\n\n"
              "flood 20000000 Completed: 11%\\rTotal: 3%\\rnoise\\nCompleted: 12%\\rTotal: 4%\\r\n"
              "out Processing [last.dsf] (3/3)\\nCompleted: 77%\\rTotal: 66%\\rfinal words\\n\n"
              "exit 1\n");
    // Both are connected after start, so the starting phase is not among what they count or
    // compare.
    const RipJob &job = sim.job();
    ToldFields fields(job);
    QStringList staleAtPhase;
    const auto shownNow = [&job] { return ShownRun{job.progress(), job.tail()}; };
    // At a phase change everything held back must already have gone out; a phase name collected
    // here means the screen would have shown it beside old progress or an old log.
    connect(&job, &RipJob::phaseChanged, this, [&] {
        if (fields.told != fields.now() || job.shown() != shownNow())
            staleAtPhase << kindOf(sim.rip);
    });
    // What the window draws moves once a second, and at the first progress, line and phases.
    QSignalSpy shownChanges(&job, &RipJob::shownChanged);
    QTRY_VERIFY_WITH_TIMEOUT(!sim.rip.isRunning(), 60000);
    const double seconds = clock.nsecsElapsed() / 1e9;

    // One signal per frame at 60 frames a second, plus a few for the phases and the first lines. A
    // flood of 2 seconds may send 126 signals, however many lines it held.
    QVERIFY2(
        fields.mostSignals() <= int(seconds * 60) + 6,
        qPrintable(QStringLiteral("%1 signals in %2 s").arg(fields.mostSignals()).arg(seconds)));
    // What the window draws is held to one change a second: 2 seconds allow 8.
    QVERIFY2(shownChanges.count() <= int(seconds) + 6,
             qPrintable(QStringLiteral("%1 in %2 s").arg(shownChanges.count()).arg(seconds)));
    QCOMPARE(staleAtPhase, QStringList());
    QVERIFY(fields.told == fields.now());
    QVERIFY(job.shown() == shownNow());
    // A failed rip keeps the last values printed instead of jumping to 100. The fraction follows
    // the total, 66, and not the 77 of the current file.
    QCOMPARE(job.progress().filePercent, 77);
    QCOMPARE(progressField(job, "totalPercent"), QVariant(66));
    QCOMPARE(progressField(job, "currentTrack").toInt(), 3);
    QCOMPARE(progressField(job, "currentFile"), QVariant(QStringLiteral("last.dsf")));
    QCOMPARE(job.progress().fraction(), 0.66);
    QCOMPARE(job.tail().constLast(), QStringLiteral("final words"));
    QCOMPARE(sim.phases, (QStringList{QStringLiteral("starting"), QStringLiteral("ripping"),
                                      QStringLiteral("failed")}));
}

// A new phase comes at once, with the progress that led to it; what follows waits for a frame.
void RipRunTest::phaseChangeIsNotHeldForAFrame() {
    // No child is involved: the output is fed in directly, so the test decides which lines arrive
    // together.
    ExtractorRun run;
    ToldFields fields(run);
    std::optional<ToldFields<ExtractorRun>::Fields> toldAtPhase;
    connect(&run, &ExtractorRun::phaseChanged, this, [&] { toldAtPhase = fields.told; });
    // The total line moves no phase: it waits, and goes out before the phase the next line sets.
    run.decodeOutput("Total: 30%\rCompleted: 5%\r");
    QCOMPARE(run.phase().kind, RipPhase::Kind::ripping);
    // At the moment of the phase signal the total of 30 and the file's 5 had both been told,
    // although they came in the same piece of output.
    QVERIFY(toldAtPhase && *toldAtPhase == fields.now());
    QCOMPARE(toldAtPhase->progress.totalPercent, 30);

    run.decodeOutput("Completed: 6%\rCompleted: 7%\r");
    // The phase is already ripping, so these two lines are held back and the screen still shows 5.
    QCOMPARE(fields.told.progress.filePercent, 5);
    QTRY_COMPARE(fields.told.progress.filePercent, 7);
    // One signal went out with the phase and one for the frame after it. The 6 was overtaken by
    // the 7 before the frame and was never shown.
    QCOMPARE(fields.progressSignals(), 2);
}

void RipRunTest::exitStatus_data() {
    QTest::addColumn<QByteArray>("script");
    // Stop is pressed once the child said "ready".
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QVariantMap>("phase");

    // Ten lines, of which the message keeps the last six: 5 to 10.
    QByteArray tenLines;
    for (int i = 1; i <= 10; ++i)
        tenLines += "out line " + QByteArray::number(i) + "\\n\n";
    QTest::newRow("exit 1 shows the last six lines")
        << tenLines + "exit 1\n"
        << false
        << failedPhase(QStringLiteral("line 5\nline 6\nline 7\nline 8\nline 9\nline 10"), 1);
    QTest::newRow("stderr is part of the log")
        << QByteArray("err cannot open disc\\n\nexit 3\n") << false
        << failedPhase(QStringLiteral("cannot open disc"), 3);
    // With no output to quote the message falls back to the exit code, so the row is never left
    // without a reason.
    QTest::newRow("exit 1 without output")
        << QByteArray("exit 1\n") << false
        << failedPhase(QStringLiteral("sacd_extract exited with code 1"), 1);
    QTest::newRow("killed: the signal number is the status")
        << QByteArray("kill KILL\n") << false
        << failedPhase(QStringLiteral("sacd_extract was killed by signal 9"), 9);
    // Shared by the rows that end cancelled: no message, no elapsed time and exit code 0, whatever
    // status the child really had.
    const QVariantMap cancelled =
        phaseFace(QStringLiteral("cancelled"), QVariant::fromValue(nullptr));
    const QVariantMap doneIn102 = phaseFace(QStringLiteral("done"), QStringLiteral("1:02"));
    // The child exits while much of its output may still be unread, and the line that matters is
    // the last one. What is left has to be read to the end before the phase is decided.
    QTest::newRow("the elapsed line after a large output survives the exit")
        << QByteArray("repeat 50000 Writing block\\n\nout [elapsed: 1:02]\\n\nexit 0\n") << false
        << doneIn102;
    // No line end follows, so the rest in the buffer has to be parsed when the child exits, or the
    // elapsed time would be lost.
    QTest::newRow("a last line without a line end counts: elapsed")
        << QByteArray("out Completed: 100%\\n[elapsed: 1:02]\nexit 0\n") << false << doneIn102;
    QTest::newRow("a last line without a line end counts: error")
        << QByteArray("out error: cannot open disc\nexit 1\n") << false
        << failedPhase(QStringLiteral("error: cannot open disc"), 1);
    // The byte c3 opens a two-byte character whose second byte never comes. The decoder must not
    // keep waiting for it: the end of the output turns it into one replacement character.
    QTest::newRow("a character cut short by the exit is replaced")
        << QByteArray("out error: cannot open Caf\\xc3\nexit 1\n") << false
        << failedPhase(QStringLiteral("error: cannot open Caf\ufffd"), 1);
    // These two signals ask a program to end, so they count as cancelled even when Stop was not
    // pressed. SIGKILL above counts as a failure.
    QTest::newRow("ended by SIGTERM") << QByteArray("kill TERM\n") << false << cancelled;
    QTest::newRow("ended by SIGINT") << QByteArray("kill INT\n") << false << cancelled;
    QTest::newRow("a usage error exits with 2")
        << QByteArray("err Usage: bad option\\n\nexit 2\n") << false
        << failedPhase(QStringLiteral("Usage: bad option"), 2);
    // 2 and 15 are also the numbers of SIGINT and SIGTERM. An ordinary exit with such a code is a
    // failure and must not be taken for a death by that signal.
    for (int code : {2, 15}) {
        const QByteArray exit = "exit " + QByteArray::number(code) + "\n";
        QTest::addRow("exit %d without Stop", code)
            << exit << false
            << failedPhase(QStringLiteral("sacd_extract exited with code %1").arg(code), code);
        // The same codes after Stop are cancelled: here the request to stop decides, not the
        // status.
        QTest::addRow("exit %d after Stop", code)
            << "out ready\\n\nwait-signal\n" + exit << true << cancelled;
    }
    // The child installs no wait for the signal and just sleeps, so the interrupt itself ends it.
    QTest::newRow("dies by the interrupt of Stop")
        << QByteArray("out ready\\n\nsleep 20000\n") << true << cancelled;
    // Whatever the extractor does on its way out, a stopped rip has not ripped the disc.
    QTest::newRow("exit 0 after Stop: the current file finished, the disc not")
        << QByteArray("out ready\\n\nwait-signal\nexit 0\n") << true << cancelled;
    QTest::newRow("exit 1 after Stop")
        << QByteArray("out ready\\n\nwait-signal\nexit 1\n") << true << cancelled;
}

void RipRunTest::exitStatus() {
    QFETCH(QByteArray, script);
    QFETCH(bool, stop);
    QFETCH(QVariantMap, phase);
    SimulatedRip sim;
    sim.start(script);
    if (stop) {
        // The line shows that the script is under way. A Stop sent before it would test the launch
        // instead of the ending the row describes.
        QTRY_COMPARE(sim.job().tail(), QStringList{QStringLiteral("ready")});
        sim.rip.stop();
    }
    QTRY_VERIFY(!sim.rip.isRunning());
    // Compared as a whole, so a leftover message or exit code fails as well as a wrong kind.
    QCOMPARE(qmlFace(sim.job().phase()), phase);
}

void RipRunTest::stopInterruptsTheChild() {
    SimulatedRip sim;
    sim.start("out Processing [a.dsf] (1/3)\\n\nout Completed: 12%\\r\nsleep 20000\n");
    QTRY_COMPARE(sim.job().progress().filePercent, 12);
    // The spy starts just before stop, so it counts only what the call itself sends.
    QSignalSpy phaseSpy(&sim.job(), &RipJob::phaseChanged);
    sim.rip.stop();
    QCOMPARE(phaseSpy.count(), 0); // the exit decides the phase
    QTRY_VERIFY(!sim.rip.isRunning());
    QCOMPARE(kindOf(sim.rip), QStringLiteral("cancelled"));
    // A cancelled rip keeps its progress where it was; only a done one goes to 100.
    QCOMPARE(sim.job().progress().filePercent, 12);
    QCOMPARE(progressField(sim.job(), "currentFile"), QVariant(QStringLiteral("a.dsf")));
}

void RipRunTest::stopOutlastsADeafChild_data() {
    QTest::addColumn<QByteArray>("script");
    // The signals are ignored before ready is printed, so the child is already deaf when the test
    // presses Stop.
    QTest::newRow("deaf to SIGINT") << QByteArray("ignore-int\nout ready\\n\nsleep 20000\n");
    QTest::newRow("deaf to SIGINT and SIGTERM")
        << QByteArray("ignore-int\nignore-term\nout ready\\n\nsleep 20000\n");
    // Catching SIGINT and carrying on is as deaf to Stop as ignoring it.
    QTest::newRow("carries on after SIGINT")
        << QByteArray("out ready\\n\nwait-signal\nsleep 20000\n");
}

// SIGINT first; a child still there after its grace gets SIGTERM, and then SIGKILL.
void RipRunTest::stopOutlastsADeafChild() {
    QFETCH(QByteArray, script);
    SimulatedRip sim;
    using namespace std::chrono_literals;
    // The first time is the wait between SIGINT and SIGTERM, the second between SIGTERM and
    // SIGKILL. A child deaf to both is gone after about 600 ms.
    sim.rip.setStopGrace(300ms, 300ms);
    sim.start(script);
    QList<bool> stopping;
    connect(&sim.job(), &RipJob::isStoppingChanged, this,
            [&] { stopping << sim.job().isStopping(); });
    QTRY_COMPARE(sim.job().tail(), QStringList{QStringLiteral("ready")});
    sim.rip.stop();
    // Stopping is told at once, while the child is still alive, so a screen can show that the
    // press was taken.
    QVERIFY(sim.job().isStopping());
    sim.rip.stop(); // a second press changes nothing
    // The limit is shorter than the 20 seconds the child sleeps, so a rip that merely waited for
    // the child to finish by itself would fail here.
    QTRY_VERIFY_WITH_TIMEOUT(!sim.rip.isRunning(), 15000);
    // One change to true and one back to false: neither the second press nor the stronger signals
    // announce stopping again.
    QCOMPARE(stopping, (QList<bool>{true, false}));
    // Even a child that had to be killed is cancelled, because the user had asked for the end.
    QCOMPARE(kindOf(sim.rip), QStringLiteral("cancelled"));
}

void RipRunTest::unfinishedRipNamesWhatItLeft_data() {
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("failureLine");
    // A stopped rip has no failure line; the second row takes its line from what the child wrote
    // to stderr.
    QTest::newRow("stopped, the extractor finishes nothing more and exits 0")
        << true << QByteArray("out ready\\n\nwait-signal\nexit 0\n") << QStringLiteral("cancelled")
        << QString();
    QTest::newRow("failed writing the second track")
        << false << QByteArray("err sacd_extract: cannot write 02 - Serenade.dsf\\n\nexit 1\n")
        << QStringLiteral("failed")
        << QStringLiteral("sacd_extract: cannot write 02 - Serenade.dsf");
}

// A rip that did not end done lists what it wrote, unchecked, with the file it had not finished
// named first.
void RipRunTest::unfinishedRipNamesWhatItLeft() {
    QFETCH(bool, stop);
    QFETCH(QByteArray, end);
    QFETCH(QString, kind);
    QFETCH(QString, failureLine);
    SimulatedRip sim;
    const QString first = sim.path(QStringLiteral("out/01 - Aria.dsf"));
    const QString second = sim.path(QStringLiteral("out/02 - Serenade.dsf"));
    // The args command writes the child's arguments into the file it is given. Here it serves to
    // make the two track files during the rip, so that they count as written by it and are not
    // empty.
    sim.start("args " + QFile::encodeName(first) +
              "\nout Processing [01 - Aria.dsf] (1/2)\\n\nout Completed: 100%\\r\nargs " +
              QFile::encodeName(second) + "\nout Processing [02 - Serenade.dsf] (2/2)\\n\n" + end);
    if (stop) {
        QTRY_COMPARE(sim.job().tail(), QStringList{QStringLiteral("ready")});
        sim.rip.stop();
    }
    QTRY_VERIFY(!sim.rip.isRunning());
    QCOMPARE(kindOf(sim.rip), kind);
    QCOMPARE(sim.job().failureLine(), failureLine);
    QVERIFY(sim.job().written());
    const WrittenFiles &written = *sim.job().written();
    QStringList paths;
    for (const WrittenPath &path : written.paths)
        paths << shownPath(path.path);
    // The written paths keep the order of the tracks, while the list of what was left behind puts
    // the unfinished file first.
    QCOMPARE(paths, (QStringList{first, second}));
    QVERIFY(!written.checked);
    // The flag marks the file the extractor was still on: true for the second track, false for the
    // first, which had reached 100%. The sizes are read from the disk, as the simulator decides
    // what the files hold.
    QCOMPARE(written.leftBehind, (QList<LeftFile>{{second, QFileInfo(second).size(), true},
                                                  {first, QFileInfo(first).size(), false}}));
    QVERIFY2(written.text().startsWith(QStringLiteral("Left behind: 02 - Serenade.dsf (")),
             qPrintable(written.text()));
}

void RipRunTest::stopWithoutChildDoesNothing() {
    RipController rip;
    QSignalSpy jobSpy(&rip, &RipController::jobChanged);
    // Without a job there is nothing to stop, and the call must not create one just to mark it
    // cancelled.
    rip.stop();
    QCOMPARE(jobSpy.count(), 0);
    QCOMPARE(kindOf(rip), QStringLiteral("idle"));
}

void RipRunTest::closingMidRipInterruptsTheChild() {
    QTemporaryDir markers;
    const QString interrupted = QDir(markers.path()).filePath(QStringLiteral("interrupted"));
    // Held by pointer so that the test can destroy the controller at a chosen moment, as closing
    // the app would.
    auto run = std::make_unique<SimulatedRip>();
    // The child writes the marker only after it has caught a signal. One that was killed outright,
    // or simply left running, would leave none.
    run->start("out ready\\n\nwait-signal\nargs " + interrupted.toUtf8() + "\nexit 2\n");
    QTRY_COMPARE(run->job().tail(), QStringList{QStringLiteral("ready")});

    run.reset();
    // No event loop runs between the two lines, so the file can be there only if the destructor
    // waited for the child to finish.
    QVERIFY(QFile::exists(interrupted));
}

void RipRunTest::missingExtractorFails() {
    SimulatedRip sim;
    QTemporaryDir empty;
    // Points the search at a folder that holds no extractor, after the simulator is set up and
    // before start.
    sim.useResourceDir(empty.path());
    QSignalSpy running(&sim.rip, &RipController::isRunningChanged);
    sim.start("exit 0\n");
    QVERIFY(!sim.rip.isRunning());
    // It never showed as running: the options stay open, the source check is not restarted.
    QCOMPARE(running.count(), 0);
    // There is no starting phase, since the program was found missing before anything could be
    // launched. The exit code of -1 below stands for a run that never had a child.
    QCOMPARE(sim.phases, QStringList{QStringLiteral("failed")});
    QCOMPARE(qmlFace(sim.job().phase()),
             failedPhase(QStringLiteral("sacd_extract was not found"), -1));
}

void RipRunTest::launchErrorFails() {
    SimulatedRip sim;
    QTemporaryDir resources;
    // The file has the right name, so the search finds it, but the system cannot run its content.
    QFile garbage(QDir(resources.path()).filePath(QStringLiteral("sacd_extract")));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("\x7f\x01\x02\x03 not a program");
    garbage.close();
    sim.useResourceDir(resources.path());
    QSignalSpy running(&sim.rip, &RipController::isRunningChanged);
    sim.start("exit 0\n");
    // The launch fails within Start: no frame can show it running, and nobody is told it did.
    QVERIFY(!sim.rip.isRunning());
    QCOMPARE(running.count(), 0);
    // Unlike a missing extractor this one gets as far as starting: the failure comes from the
    // launch itself.
    QCOMPARE(sim.phases, (QStringList{QStringLiteral("starting"), QStringLiteral("failed")}));
    const QVariantMap phase = qmlFace(sim.job().phase());
    QCOMPARE(phase.value(QStringLiteral("exitCode")), QVariant(-1));
    // The words come from the system and differ between machines, so the test asks only that there
    // are some.
    QVERIFY(!phase.value(QStringLiteral("message")).toString().isEmpty());
    QVERIFY(QFileInfo(garbage.fileName()).isExecutable()); // made runnable before the launch
}

void RipRunTest::blankSourceKeepsOldProgress() {
    SimulatedRip sim;
    sim.start("out Processing [a.dsf] (3/4)\\n\nout Completed: 55%\\r\nout warning\\n\nexit 7\n");
    QTRY_VERIFY(!sim.rip.isRunning());
    const QVariant startDate = sim.job().startDateForQml();

    // Kept to compare the pointer: the refused start must show its failure on the job already
    // there and not replace it by an empty one.
    const RipJob *job = sim.rip.job();
    // Spaces and a tab only: the path is judged without its surrounding blanks.
    sim.rip.setInputPath(QStringLiteral(" \t "));
    sim.rip.start();
    QCOMPARE(sim.rip.job(), job);
    QVERIFY(!sim.rip.isRunning());
    QCOMPARE(qmlFace(sim.job().phase()), failedPhase(QStringLiteral("Input not set"), -1));
    // Only the phase changes. The progress, the log and the start date still describe the last rip
    // that really ran.
    QCOMPARE(sim.job().progress().filePercent, 55);
    QCOMPARE(progressField(sim.job(), "currentTrack").toInt(), 3);
    QCOMPARE(sim.job().tail(), QStringList{QStringLiteral("warning")});
    QCOMPARE(sim.job().startDateForQml(), startDate);
}

void RipRunTest::characterSplitAcrossWrites() {
    SimulatedRip sim;
    sim.start("out Processing [Caf\\xc3\n"
              "sleep 200\n"
              "out \\xa9 \\xe2\\x82\n"
              "sleep 200\n"
              "out \\xac.dsf] (1/1)\\n\n"
              "sleep 50\n"
              "out \\xf0\\x9f\\x8e\n"
              "sleep 200\n"
              "out \\xb5 Na\\xc3\\xafve\\n\nexit 0\n");
    QTRY_VERIFY(!sim.rip.isRunning());
    QCOMPARE(progressField(sim.job(), "currentFile"),
             QVariant(QStringLiteral("Caf\u00e9 \u20ac.dsf")));
    QCOMPARE(sim.job().tail(), QStringList{QStringLiteral("\U0001F3B5 Na\u00efve")});
}

void RipRunTest::invalidBytesCostNoNeighbours() {
    SimulatedRip sim;
    // The bytes ff and fe never occur in UTF-8. Each becomes one replacement character, and the
    // text and the progress lines around them must come through whole.
    sim.start("out Completed: 10%\\rDisc \\xff\\xfe title\\nCompleted: 20%\\r\n"
              "sleep 50\n"
              "out Total: 35%\\r\n"
              "exit 0\n");
    // Takes a value only when the file percentage differs from the last one, because the total of
    // 35 also sends a progress signal.
    QList<int> seen;
    connect(&sim.job(), &RipJob::progressChanged, this, [&] {
        if (seen.isEmpty() || seen.constLast() != sim.job().progress().filePercent)
            seen << sim.job().progress().filePercent;
    });
    QTRY_VERIFY(!sim.rip.isRunning());
    // The 10 goes out with the change to ripping, the 20 with a later frame, and the 100 comes
    // from ending done.
    QCOMPARE(seen, (QList<int>{10, 20, 100}));
    QCOMPARE(sim.job().tail(), QStringList{QStringLiteral("Disc \ufffd\ufffd title")});
}

void RipRunTest::startWhileRunningChangesNothing() {
    SimulatedRip sim;
    sim.start("out Processing [a.dsf] (1/2)\\n\nout noise\\n\nsleep 20000\n");
    // The one line in the log is the noise. Since it was printed after the track line, the rip is
    // known to be under way.
    QTRY_COMPARE(sim.job().tail().size(), 1);

    const RipJob &job = sim.job();
    QSignalSpy jobSpy(&sim.rip, &RipController::jobChanged);
    QSignalSpy phaseSpy(&job, &RipJob::phaseChanged);
    QSignalSpy dateSpy(&job, &RipJob::startDateChanged);
    // The new path belongs to the controller's next rip. The running job keeps the settings it was
    // started with, so its source stays the old one.
    sim.rip.setInputPath(QStringLiteral("/discs/b.iso"));
    sim.rip.start();
    // The counts cannot be negative, so a sum of 0 means that none of the three signals came.
    QCOMPARE(jobSpy.count() + phaseSpy.count() + dateSpy.count(), 0);
    QCOMPARE(job.source(), QStringLiteral("/discs/a.iso"));
    QCOMPARE(kindOf(sim.rip), QStringLiteral("ripping"));

    // Ends the child, which would otherwise sleep on for 20 seconds.
    sim.rip.stop();
    QTRY_VERIFY(!sim.rip.isRunning());
    QCOMPARE(kindOf(sim.rip), QStringLiteral("cancelled"));
}

void RipRunTest::childReceivesTheArguments() {
    SimulatedRip sim;
    // The blanks around the path and the track list must be gone in the arguments, while the space
    // inside the file name stays.
    sim.rip.setInputPath(QStringLiteral("  /discs/My Disc.iso\t"));
    sim.rip.setFormat(QStringLiteral("ISO + DSF"));
    sim.rip.setChannels(QStringLiteral("Multichannel"));
    sim.rip.setDsfNoPad(true);
    sim.rip.setTrackSelection(QStringLiteral(" 2,4 "));
    sim.rip.setConcatenate(true);
    const QString argsFile = sim.path(QStringLiteral("args"));
    sim.start("args " + argsFile.toUtf8() + "\nexit 0\n");
    QTRY_VERIFY(!sim.rip.isRunning());
    QCOMPARE(kindOf(sim.rip), QStringLiteral("done"));

    QFile file(argsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The simulator writes one argument per line, so the path with its space is still a single
    // entry: it was passed as one argument and not through a shell.
    const QStringList received =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString out = sim.path(QStringLiteral("out"));
    QCOMPARE(received,
             (QStringList{QStringLiteral("-m"), QStringLiteral("-s"), QStringLiteral("-w"),
                          QStringLiteral("-c"), QStringLiteral("-z"), QStringLiteral("-t"),
                          QStringLiteral("2,4"), QStringLiteral("-k"), QStringLiteral("-o"), out,
                          QStringLiteral("-y"), out, QStringLiteral("-i"),
                          QStringLiteral("/discs/My Disc.iso")}));
    // The child received exactly what buildArgs makes from the job's settings, so the launch adds,
    // drops and reorders nothing.
    QCOMPARE(received, buildArgs(sim.job().settings()));
}

// An extractor that asks a question must get end-of-file at once instead of waiting for Stop.
void RipRunTest::childSeesEndOfInput() {
    SimulatedRip sim;
    sim.start("read-stdin\nexit 0\n");
    // A child left waiting for an answer would never exit, and this poll would time out.
    QTRY_VERIFY(!sim.rip.isRunning());
    QCOMPARE(kindOf(sim.rip), QStringLiteral("done"));
    QCOMPARE(sim.job().tail(), QStringList{QStringLiteral("stdin: 0 bytes")});
}

void RipRunTest::silenceIsToldAndGoesAway() {
    SimulatedRip sim;
    sim.rip.setStallThreshold(std::chrono::seconds(1));
    // The pause of 2.5 seconds is longer than the threshold of 1 second, so the stall shows; then
    // a progress line breaks the silence.
    sim.start("out Processing [a.dsf] (1/2)\\n\nsleep 2500\nout Completed: 10%\\r\nsleep 20000\n");
    QList<int> silences;
    connect(&sim.job(), &RipJob::silentSecondsChanged,
            [&] { silences << sim.job().silentSeconds(); });
    QTRY_VERIFY(sim.job().isStalled());
    QVERIFY(sim.job().silentSeconds() >= 1);
    // Any output ends the silence: once the new percentage is there the count must be back at 0,
    // with no further tick needed.
    QTRY_COMPARE(sim.job().progress().filePercent, 10);
    QVERIFY(!sim.job().isStalled());
    QCOMPARE(sim.job().silentSeconds(), 0);
    // Two equal neighbours would mean a signal without a change, which makes a screen draw for
    // nothing.
    for (qsizetype i = 1; i < silences.size(); ++i)
        QVERIFY2(silences[i] != silences[i - 1], "notified without a change");
    sim.rip.stop();
    QTRY_VERIFY(!sim.rip.isRunning());
    // The rip was silent again when it was stopped; the end takes the count back to 0, so no
    // finished job shows as stalled.
    QCOMPARE(silences.constLast(), 0);
}

// The clock stands still between the steps the test takes, so every estimate is exact.
void RipRunTest::remainingSecondsFollowThePace() {
    using namespace std::chrono_literals;
    SimulatedRip sim;
    std::chrono::milliseconds now = 1000s;
    // Set before start so that the start time is taken from the same clock as the later readings.
    sim.rip.setClock([&now] { return now; });
    sim.start("out Processing [a.dsf] (1/1)\\n\nout Completed: 10%\\r\nsleep 1500\n"
              "out Completed: 20%\\r\nsleep 20000\n");
    QTRY_COMPARE(sim.job().progress().filePercent, 10);
    // No time has passed on this clock, so there is no pace to go by and the answer is null
    // instead of 0.
    QCOMPARE(sim.job().remainingSecondsForQml(), QVariant::fromValue(nullptr));
    now += 30s;
    // 10% took 30 s, so the other 90% need 30 * 90 / 10 = 270 s. The pause in the script keeps the
    // next percentage back long enough for this to be seen.
    QTRY_COMPARE(sim.job().remainingSecondsForQml(), QVariant(270));
    QTRY_COMPARE(sim.job().progress().filePercent, 20);
    now += 30s;
    // 20% after 60 s leaves 60 * 80 / 20 = 240 s. The 20% had arrived while the clock stood at 30
    // s, so the step comes only after it was read.
    QTRY_COMPARE(sim.job().remainingSecondsForQml(), QVariant(240));
    sim.rip.stop();
    QTRY_VERIFY(!sim.rip.isRunning());
    // A rip that has ended has no time left to show, so the estimate is taken away and does not
    // stay at its last value.
    QCOMPARE(sim.job().remainingSecondsForQml(), QVariant::fromValue(nullptr));
}

// A screen showing the clock, the silence and the time left draws one frame a second for them
// only if they change in the same tick: the silence and the time left move only when the clock
// does, also when the last output fell half-way through a second of the clock.
void RipRunTest::silenceAndTimeLeftMoveWithTheClock() {
    using namespace std::chrono_literals;
    SimulatedRip sim;
    std::chrono::milliseconds now = 1000s;
    sim.rip.setClock([&now] { return now; });
    const std::chrono::milliseconds tick = 5ms;
    // A short tick lets 20 steps pass in well under a second or two of real time, although the
    // test clock moves 15 s.
    sim.rip.setTimingsTick(tick);
    sim.start("sleep 300\nout Processing [a.dsf] (1/1)\\n\nout Completed: 10%\\r\nwait-signal\n");
    // The script waits 300 ms before it prints, so the output falls at half a second on the run's
    // clock and the silence is counted from there.
    now += 500ms;
    QTRY_COMPARE(sim.job().progress().filePercent, 10);
    QList<qint64> clockMoved, silenceMoved, timeLeftMoved;
    // Each list takes the time on the test clock at which its signal came, so changes in the same
    // step carry the same number and can be matched below.
    connect(&sim.job(), &RipJob::elapsedSecondsChanged, [&] { clockMoved << now.count(); });
    connect(&sim.job(), &RipJob::silentSecondsChanged, [&] { silenceMoved << now.count(); });
    connect(&sim.job(), &RipJob::remainingSecondsChanged, [&] { timeLeftMoved << now.count(); });
    // Steps of 0.75 s, each seen by at least one tick of the run's timer.
    for (int step = 0; step < 20; ++step) {
        // After three steps the run's clock is at 2.75 s and the silence at 2.25 s. The silence
        // alone would turn to 2 here, but the clock turned to 2 one step earlier, so the silence
        // has to wait for the step in which the clock turns to 3.
        now += 750ms;
        QTest::qWait(int(4 * tick.count()));
    }
    // Without these two checks the loops below would pass on empty lists and prove nothing.
    QVERIFY(!silenceMoved.isEmpty());
    QVERIFY(!timeLeftMoved.isEmpty());
    for (const qint64 at : silenceMoved)
        QVERIFY2(clockMoved.contains(at), qPrintable(QStringLiteral("silence at %1").arg(at)));
    for (const qint64 at : timeLeftMoved)
        QVERIFY2(clockMoved.contains(at), qPrintable(QStringLiteral("time left at %1").arg(at)));
    sim.rip.stop();
    QTRY_VERIFY(!sim.rip.isRunning());
}

// A main without a GUI: the values a screen would show are read through the meta-object and a
// plain JavaScript engine, so no window is needed.
QTEST_GUILESS_MAIN(RipRunTest)
#include "tst_rip_run.moc"
