// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/extractorrun.h"

#include "common/childprocess.h"
#include "common/setifchanged.h"
#include "common/whitespace.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cmath>
#include <csignal>
#include <sys/types.h>

namespace {

// How long a closing window waits for an interrupted extractor before killing it.
constexpr int extractorShutdownGraceMs = 3000;

// How long start() waits for the child's exec to be confirmed. A failed exec is reported
// within milliseconds; the bound only guards against a stalled file system.
constexpr int launchConfirmationMs = 1000;

// The least time between two announcements of the progress: a frame of a 60 Hz screen.
constexpr int announcementIntervalMs = 17;

// How often the run looks whether what the extractor left behind has ended.
constexpr int groupCheckMs = 20;

std::chrono::milliseconds steadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

ExtractorRun::ExtractorRun(QObject *parent)
    : QObject(parent)
    , m_clock(steadyNow) {
    m_timingsTick.setInterval(m_tuning.timingsTick);
    connect(&m_timingsTick, &QTimer::timeout, this, &ExtractorRun::updateTimings);
    m_announcement.setSingleShot(true);
    m_announcement.setTimerType(Qt::PreciseTimer);
    m_announcement.setInterval(announcementIntervalMs);
    connect(&m_announcement, &QTimer::timeout, this, &ExtractorRun::announceProgress);
    m_stopGrace.setSingleShot(true);
    connect(&m_stopGrace, &QTimer::timeout, this, &ExtractorRun::escalateStop);
    m_leftoverGrace.setSingleShot(true);
    connect(&m_leftoverGrace, &QTimer::timeout, this, &ExtractorRun::escalateLeftovers);
    m_groupCheck.setInterval(groupCheckMs);
    connect(&m_groupCheck, &QTimer::timeout, this, &ExtractorRun::checkLeftovers);
}

ExtractorRun::~ExtractorRun() {
    if (m_process) {
        // The extractor may close the files it is writing; it must not call back meanwhile.
        m_process->disconnect(this);
        signalChild(SIGINT);
        if (!m_process->waitForFinished(extractorShutdownGraceMs)) {
            signalChild(SIGKILL);
            m_process->waitForFinished();
        }
        delete m_process;
    }
    endLeftoversNow();
}

void ExtractorRun::setTuning(const Tuning &tuning) {
    m_tuning = tuning;
    m_clock = tuning.clock ? tuning.clock : Clock(steadyNow);
    m_timingsTick.setInterval(tuning.timingsTick);
}

void ExtractorRun::setRunning(bool running) {
    if (m_isRunning == running)
        return;
    showNow();
    m_isRunning = running;
    followClock();
    emit isRunningChanged();
}

// The clock runs from Start, also while the run waits for its launch; the silence and the time
// left count only once the extractor runs.
bool ExtractorRun::clockRuns() const {
    return m_isRunning || m_phase.kind == RipPhase::Kind::starting;
}

// It ticks only while it runs: an idle screen costs nothing.
void ExtractorRun::followClock() {
    if (!clockRuns())
        m_timingsTick.stop();
    else if (!m_timingsTick.isActive())
        m_timingsTick.start();
    updateTimings();
}

// A new phase never shows beside the progress of an earlier moment.
void ExtractorRun::setPhase(const RipPhase &phase) {
    if (m_phase == phase)
        return;
    showNow();
    m_phase = phase;
    followClock();
    emit phaseChanged();
}

void ExtractorRun::setStartDate(const std::optional<QDateTime> &date) {
    if (assignIfChanged(m_startDate, date))
        emit startDateChanged();
}

void ExtractorRun::setProgress(const RipProgress &progress) {
    if (assignIfChanged(m_progress, progress))
        scheduleAnnouncement();
}

void ExtractorRun::scheduleAnnouncement() {
    if (!m_announcement.isActive())
        m_announcement.start();
}

void ExtractorRun::announceProgress() {
    m_announcement.stop();
    if (assignIfChanged(m_announcedProgress, m_progress))
        emit progressChanged();
    if (!std::exchange(m_tailAnnounced, true)) {
        m_announcedTail = m_tail;
        emit tailChanged();
    }
    // The first progress and the first line of a run show at once; later ones wait for the
    // clock.
    if ((m_shown.progress == RipProgress{} && m_announcedProgress != RipProgress{}) ||
        (m_shown.tail.isEmpty() && !m_announcedTail.isEmpty()))
        takeShown();
}

void ExtractorRun::takeShown() {
    if (assignIfChanged(m_shown, ShownRun{m_announcedProgress, m_announcedTail}))
        emit shownChanged();
}

void ExtractorRun::showNow() {
    announceProgress();
    takeShown();
}

void ExtractorRun::fail(const QString &message, const QStringList &log) {
    // A new phase announces the log with it.
    if (!log.isEmpty()) {
        m_tail = log;
        m_tailAnnounced = false;
        scheduleAnnouncement();
    }
    setPhase(RipPhase::failed(message, -1));
    emit ended();
}

void ExtractorRun::cancelBeforeLaunch() {
    setPhase(RipPhase::cancelled());
    emit ended();
}

void ExtractorRun::reset() {
    m_readBuffer.clear();
    m_outputDecoder.resetState();
    m_finishedFiles.clear();
    setProgress(RipProgress{});
    setStartDate(std::nullopt);
    if (!m_tail.isEmpty()) {
        m_tail.clear();
        m_tailAnnounced = false;
    }
}

void ExtractorRun::begin() {
    reset();
    m_runStart = m_lastOutput = m_clock();
    m_estimator = RemainingTimeEstimator();
    if (std::exchange(m_elapsedSeconds, 0) != 0)
        emit elapsedSecondsChanged();
    setPhase(RipPhase::starting());
    setStartDate(QDateTime::currentDateTime());
}

void ExtractorRun::launch(const QString &extractor, const QStringList &args) {
    if (m_process)
        return;
    auto *process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setProgram(extractor);
    process->setArguments(args);
    // The extractor never reads a question's answer from Tolvane: it gets end-of-file at once.
    process->setStandardInputFile(QProcess::nullDevice());
    // A killed Tolvane must not leave the extractor writing on for init; a Stop must reach
    // whatever it starts.
    endWithParent(*process, ChildGroup::own);
    connect(process, &QProcess::readyRead, this, [this, process] {
        if (process == m_process)
            readAvailableOutput();
    });
    connect(process, &QProcess::finished, this,
            [this, process](int exitCode, QProcess::ExitStatus status) {
                handleExit(process, exitCode, status);
            });
    connect(process, &QProcess::errorOccurred, this,
            [this, process](QProcess::ProcessError error) { handleLaunchError(process, error); });
    m_process = process;
    m_stopRequested = false;
    process->start(QIODevice::ReadOnly);
    m_processGroup = process->processId();
    // QProcess reports a failed exec from the event loop; waiting for it here keeps a launch
    // that fails from showing as a run for one turn. A failure inside the wait goes through
    // handleLaunchError, which drops the process.
    process->waitForStarted(launchConfirmationMs);
    if (m_process == process)
        setRunning(true);
}

void ExtractorRun::signalChild(int signal) {
    if (m_process && m_process->state() != QProcess::NotRunning)
        signalProcessGroup(m_processGroup, signal);
}

// SIGINT stays the first word: the extractor may close the files it writes. A child deaf to it
// must still end, or Stop does nothing.
void ExtractorRun::interrupt() {
    if (!m_process || m_process->state() == QProcess::NotRunning || isStopping())
        return;
    m_stopRequested = true;
    signalChild(SIGINT);
    m_stopStage = StopStage::interrupted;
    m_stopGrace.start(m_tuning.interruptGrace);
    emit isStoppingChanged();
}

void ExtractorRun::escalateStop() {
    if (m_stopStage == StopStage::interrupted) {
        signalChild(SIGTERM);
        m_stopStage = StopStage::terminated;
        m_stopGrace.start(m_tuning.terminateGrace);
    } else if (m_stopStage == StopStage::terminated) {
        signalChild(SIGKILL);
        m_stopStage = StopStage::killed;
    }
}

void ExtractorRun::endStop() {
    m_stopGrace.stop();
    if (std::exchange(m_stopStage, StopStage::none) != StopStage::none)
        emit isStoppingChanged();
}

// QProcess fills its buffer with one read of the pipe before each readyRead, so every turn of
// the event loop handles at most a pipe's worth and a flooding child waits on its full pipe.
void ExtractorRun::readAvailableOutput() {
    if (!m_process)
        return;
    const QByteArray bytes = m_process->readAll();
    if (bytes.isEmpty())
        return;
    m_lastOutput = m_clock();
    decodeOutput(bytes);
    if (m_silentSeconds != 0)
        updateTimings();
}

// For a child that a signal ended, QProcess reports the signal number as the exit code.
void ExtractorRun::handleExit(QProcess *process, int exitCode, QProcess::ExitStatus status) {
    if (process != m_process)
        return;
    // Whatever the child wrote before it exited is still buffered: the last lines (with the
    // elapsed time) must be read before the exit status is judged, the last one even when no
    // line end follows it.
    readAvailableOutput();
    cutLines(m_outputDecoder.finish());
    m_readBuffer.finish([this](QStringView line) { processLine(line); });
    m_process = nullptr;
    process->deleteLater();
    m_stopGrace.stop();
    m_exit = Exit{exitCode, status == QProcess::CrashExit};
    endLeftovers();
}

// A helper the extractor forked, or a wrapper's child, could write on after the row reads
// Cancelled or Failed: the run ends only once nothing of its group is alive.
void ExtractorRun::endLeftovers() {
    if (!processGroupHasLiveMembers(m_processGroup)) {
        checkLeftovers();
        return;
    }
    signalProcessGroup(m_processGroup, SIGTERM);
    m_leftoverStage = StopStage::terminated;
    m_leftoverGrace.start(m_tuning.leftoverGrace);
    m_groupCheck.start();
}

// After SIGKILL the run waits one more grace at most: a process stuck in the kernel cannot
// hold the window's rip up for ever.
void ExtractorRun::escalateLeftovers() {
    if (m_leftoverStage == StopStage::terminated) {
        signalProcessGroup(m_processGroup, SIGKILL);
        m_leftoverStage = StopStage::killed;
        m_leftoverGrace.start(m_tuning.leftoverGrace);
        return;
    }
    m_processGroup = 0;
    checkLeftovers();
}

void ExtractorRun::checkLeftovers() {
    if (!m_exit || processGroupHasLiveMembers(m_processGroup))
        return;
    m_groupCheck.stop();
    m_leftoverGrace.stop();
    m_leftoverStage = StopStage::none;
    m_processGroup = 0;
    const Exit exit = *std::exchange(m_exit, std::nullopt);
    finish(exit.exitCode, exit.bySignal);
}

void ExtractorRun::endLeftoversNow() {
    if (!processGroupHasLiveMembers(m_processGroup))
        return;
    signalProcessGroup(m_processGroup, SIGTERM);
    QDeadlineTimer grace(m_tuning.leftoverGrace);
    while (!grace.hasExpired() && processGroupHasLiveMembers(m_processGroup))
        QThread::msleep(groupCheckMs);
    signalProcessGroup(m_processGroup, SIGKILL);
}

void ExtractorRun::handleLaunchError(QProcess *process, QProcess::ProcessError error) {
    if (process != m_process || error != QProcess::FailedToStart)
        return;
    m_process = nullptr;
    m_processGroup = 0;
    process->deleteLater();
    setRunning(false);
    setPhase(RipPhase::failed(process->errorString(), -1));
    emit ended();
}

void ExtractorRun::decodeOutput(QByteArrayView bytes) {
    // The decoder keeps an incomplete character for the next chunk and turns invalid bytes
    // into U+FFFD, so one badly encoded title costs no neighbouring progress lines.
    const QString text = m_outputDecoder.decode(bytes);
    cutLines(text);
}

void ExtractorRun::cutLines(QStringView text) {
    m_readBuffer.feed(text, [this](QStringView line) { processLine(line); });
}

void ExtractorRun::processLine(QStringView line) {
    const QStringView trimmed = trimSpacesAndTabs(line);
    if (trimmed.isEmpty())
        return;
    const LineFacts facts = parseLine(trimmed);
    noteFinishedFile(facts);
    if (facts.showsRipping() || facts.totalPercent) {
        RipProgress progress = m_progress;
        applyLineFacts(progress, facts);
        setProgress(progress);
    }
    if (facts.showsRipping())
        setPhase(RipPhase::ripping());
    if (facts.belongsInTail()) {
        appendTail(m_tail, trimmed.toString());
        m_tailAnnounced = false;
        scheduleAnnouncement();
    }
}

void ExtractorRun::noteFinishedFile(const LineFacts &facts) {
    const std::optional<QString> &current = m_progress.currentFile;
    if (!current)
        return;
    if ((facts.processing && facts.processing->file != *current) || facts.completedPercent == 100)
        m_finishedFiles.insert(*current);
}

void ExtractorRun::finish(qint32 exitCode, bool bySignal) {
    endStop();
    setRunning(false);
    const RipPhase endPhase = phaseAfterExit(exitCode, m_tail, {bySignal, m_stopRequested});
    if (endPhase.kind == RipPhase::Kind::done) {
        RipProgress progress = m_progress;
        progress.filePercent = 100;
        progress.totalPercent = 100;
        setProgress(progress);
    }
    setPhase(endPhase);
    emit ended();
}

// Every figure here moves on the run's own seconds: the silence is counted in the clock's
// seconds since the one of the last output, and the time left is told when the clock moves. So
// the clock, the silence and the time left change in one tick, and a screen draws one frame a
// second for them, whatever the phase of the silence against the clock.
void ExtractorRun::updateTimings() {
    using namespace std::chrono;
    const milliseconds now = m_clock();
    const auto secondsOfRun = [this](milliseconds at) {
        return int(duration_cast<seconds>(at - m_runStart).count());
    };
    const bool newSecond = clockRuns() && assignIfChanged(m_elapsedSeconds, secondsOfRun(now));
    // What the window draws of the progress and the log goes out with the clock's frame.
    if (newSecond) {
        showNow();
        emit elapsedSecondsChanged();
    }
    const seconds silence(m_isRunning ? m_elapsedSeconds - secondsOfRun(m_lastOutput) : 0);
    if (assignIfChanged(m_silentSeconds, int(silence.count())))
        emit silentSecondsChanged();
    if (assignIfChanged(m_isStalled, m_isRunning && silence >= m_tuning.stallThreshold)) {
        showNow();
        emit isStalledChanged();
    }

    std::optional<int> remaining;
    if (m_isRunning) {
        m_estimator.addSample(duration<double>(now - m_runStart).count(),
                              ::displayProgress(m_progress));
        if (const std::optional<double> estimate = m_estimator.remainingSeconds())
            remaining = int(std::lround(*estimate));
        if (!newSecond)
            return;
    }
    if (assignIfChanged(m_remainingSeconds, remaining))
        emit remainingSecondsChanged();
}
