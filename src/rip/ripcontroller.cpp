// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripcontroller.h"

#include "common/extractorlocation.h"
#include "common/qmlnull.h"
#include "common/setifchanged.h"
#include "common/whitespace.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <cmath>
#include <csignal>
#include <sys/types.h>

namespace {

// How long the source check waits for typing to pause.
constexpr qulonglong typingPauseMs = 400;

// How long a closing window waits for an interrupted extractor before killing it.
constexpr int extractorShutdownGraceMs = 3000;

// How long start() waits for the child's exec to be confirmed. A failed exec is reported
// within milliseconds; the bound only guards against a stalled file system.
constexpr int launchConfirmationMs = 1000;

// How long the queue waits for the check to tell whether a source can be ripped: a missing
// file shows at once, an unreachable player once the connect times out.
constexpr std::chrono::milliseconds queueCheckBound =
    SourceProber::connectTimeout + std::chrono::milliseconds(2000);

// How often a running rip's silence and time left are brought up to date.
constexpr int timingsTickMs = 250;

// The folder the extractor writes into: without an output folder, the working folder it
// inherits.
QString writtenFolder(const RipSettings &settings) {
    const QString folder = ripOutputDirectory(settings);
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

std::chrono::milliseconds steadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

RipController::RipController(QObject *parent)
    : QObject(parent)
    , m_sourceCheck(new SourceCheck(this))
    , m_networkScan(new NetworkScan(this))
    , m_queue(new RipQueue(this)) {
    m_clock = steadyNow;
    updateDerived();
    m_timingsTick.setInterval(timingsTickMs);
    connect(&m_timingsTick, &QTimer::timeout, this, &RipController::updateTimings);
    // The clock ticks only while a rip runs: an idle screen costs nothing.
    connect(this, &RipController::isRunningChanged, this, [this] {
        if (m_isRunning)
            m_timingsTick.start();
        else
            m_timingsTick.stop();
        updateTimings();
    });
    // A new source is checked once typing pauses.
    connect(this, &RipController::inputPathChanged, m_sourceCheck, [this] {
        m_sourceCheck->setSource(m_settings.inputPath);
        m_sourceCheck->schedule(typingPauseMs);
    });
    // During a rip the source is not checked; during a rip or a queue run no scan starts.
    connect(this, &RipController::isRunningChanged, m_sourceCheck,
            [this] { m_sourceCheck->setBlocked(m_isRunning); });
    connect(this, &RipController::settingsLockedChanged, m_networkScan,
            [this] { m_networkScan->setBlocked(m_settingsLocked); });
    // A rip that starts ends the check: the extractor is about to read the source itself.
    connect(this, &RipController::phaseChanged, m_sourceCheck, [this] {
        if (m_phase.kind == RipPhase::Kind::starting)
            m_sourceCheck->cancel();
    });
    // A player found by the scan, the only one or the one picked, becomes the source.
    connect(m_networkScan, &NetworkScan::hitChosen, this, &RipController::setInputPath);

    // The queue rips each source through the same run as a single rip: its source becomes the
    // input, is checked, and is skipped when the check says it cannot be ripped.
    m_queueCheckBound.setSingleShot(true);
    m_queueCheckBound.setInterval(queueCheckBound);
    connect(m_queue, &RipQueue::checkRequested, this, [this](const QString &source) {
        setInputPath(source);
        awaitQueueCheck();
    });
    // Queued: the prober finishes the step it publishes before a rip start cancels it.
    connect(
        m_sourceCheck, &SourceCheck::statusPublished, this, [this] { settleQueueCheck(false); },
        Qt::QueuedConnection);
    connect(&m_queueCheckBound, &QTimer::timeout, this, [this] { settleQueueCheck(true); });
    connect(m_queue, &RipQueue::ripRequested, this, &RipController::startRun);
    connect(m_queue, &RipQueue::interruptRequested, this, &RipController::interruptRun);
    connect(this, &RipController::runEnded, m_queue,
            [this] { m_queue->ripEnded(m_phase, m_written); });
    connect(m_queue, &RipQueue::runningChanged, this, [this] {
        if (!m_queue->running()) {
            m_queueCheckPending = false;
            m_queueCheckBound.stop();
        }
        updateDerived();
    });
}

RipController::~RipController() {
    m_writtenWalk.request_stop();
    if (m_writtenWalk.joinable())
        m_writtenWalk.join();
    if (!m_process)
        return;
    // A rip still running when the window closes, alone or in a queue run, is interrupted the
    // way Stop does it, so the extractor can close the files it is writing; only one that
    // ignores the interrupt is killed. It must not call back into a half-destroyed controller
    // meanwhile.
    m_process->disconnect(this);
    interruptRun();
    if (!m_process->waitForFinished(extractorShutdownGraceMs)) {
        m_process->kill();
        m_process->waitForFinished();
    }
    delete m_process;
}

// --- settings ---

template<typename T>
bool RipController::updateSetting(T RipSettings::*field, const T &value,
                                  void (RipController::*changed)()) {
    if (!assignIfChanged(m_settings.*field, value))
        return false;
    emit(this->*changed)();
    updateDerived();
    return true;
}

void RipController::updateDerived() {
    if (assignIfChanged(m_optionCount, enabledOptionsCount(m_settings)))
        emit optionCountChanged();
    if (assignIfChanged(m_dsfNoPadApplies, writesDsf(m_settings.format)))
        emit dsfNoPadAppliesChanged();
    if (assignIfChanged(m_concatenateApplies, selectsTracks(m_settings)))
        emit concatenateAppliesChanged();
    const bool queueRuns = m_queue->running();
    if (assignIfChanged(m_canStart, !queueRuns && (m_isRunning || hasSource(m_settings))))
        emit canStartChanged();
    if (assignIfChanged(m_settingsLocked, queueRuns || m_isRunning))
        emit settingsLockedChanged();
}

QString RipController::inputPath() const {
    return m_settings.inputPath;
}

void RipController::setInputPath(const QString &path) {
    updateSetting(&RipSettings::inputPath, path, &RipController::inputPathChanged);
}

QString RipController::outputDir() const {
    return m_settings.outputDir;
}

void RipController::setOutputDir(const QString &dir) {
    updateSetting(&RipSettings::outputDir, dir, &RipController::outputDirChanged);
}

QString RipController::trackSelection() const {
    return m_settings.trackSelection;
}

void RipController::setTrackSelection(const QString &selection) {
    updateSetting(&RipSettings::trackSelection, selection, &RipController::trackSelectionChanged);
}

QString RipController::format() const {
    return displayName(m_settings.format);
}

void RipController::setFormat(const QString &name) {
    if (const std::optional<RipFormat> format = ripFormatFromDisplayName(name))
        updateSetting(&RipSettings::format, *format, &RipController::formatChanged);
}

QString RipController::channels() const {
    return displayName(m_settings.channels);
}

void RipController::setChannels(const QString &name) {
    if (const std::optional<RipChannels> channels = ripChannelsFromDisplayName(name))
        updateSetting(&RipSettings::channels, *channels, &RipController::channelsChanged);
}

bool RipController::convertDSTtoDSD() const {
    return m_settings.convertDSTtoDSD;
}
void RipController::setConvertDSTtoDSD(bool on) {
    updateSetting(&RipSettings::convertDSTtoDSD, on, &RipController::convertDSTtoDSDChanged);
}

bool RipController::exportCUE() const {
    return m_settings.exportCUE;
}
void RipController::setExportCUE(bool on) {
    updateSetting(&RipSettings::exportCUE, on, &RipController::exportCUEChanged);
}

bool RipController::includePauses() const {
    return m_settings.includePauses;
}
void RipController::setIncludePauses(bool on) {
    updateSetting(&RipSettings::includePauses, on, &RipController::includePausesChanged);
}

bool RipController::dsfNoPad() const {
    return m_settings.dsfNoPad;
}
void RipController::setDsfNoPad(bool on) {
    updateSetting(&RipSettings::dsfNoPad, on, &RipController::dsfNoPadChanged);
}

bool RipController::artistInFolder() const {
    return m_settings.artistInFolder;
}
void RipController::setArtistInFolder(bool on) {
    updateSetting(&RipSettings::artistInFolder, on, &RipController::artistInFolderChanged);
}

bool RipController::performerInFile() const {
    return m_settings.performerInFile;
}
void RipController::setPerformerInFile(bool on) {
    updateSetting(&RipSettings::performerInFile, on, &RipController::performerInFileChanged);
}

bool RipController::printOnly() const {
    return m_settings.printOnly;
}
void RipController::setPrintOnly(bool on) {
    updateSetting(&RipSettings::printOnly, on, &RipController::printOnlyChanged);
}

bool RipController::concatenate() const {
    return m_settings.concatenate;
}
void RipController::setConcatenate(bool on) {
    updateSetting(&RipSettings::concatenate, on, &RipController::concatenateChanged);
}

QStringList RipController::buildArgs() const {
    return ::buildArgs(m_settings);
}

// --- run and progress, as QML sees them ---

bool RipController::isRunning() const {
    return m_isRunning;
}

QVariant RipController::startDateForQml() const {
    return orNull(m_startDate);
}
QStringList RipController::tail() const {
    return m_tail;
}
int RipController::filePercent() const {
    return m_progress.filePercent;
}
QVariant RipController::totalPercentForQml() const {
    return orNull(m_progress.totalPercent);
}
QVariant RipController::currentTrackForQml() const {
    return orNull(m_progress.currentTrack);
}
QVariant RipController::totalTracksForQml() const {
    return orNull(m_progress.totalTracks);
}
QVariant RipController::currentFileForQml() const {
    return orNull(m_progress.currentFile);
}
double RipController::displayProgress() const {
    return ::displayProgress(m_progress);
}
QVariant RipController::writtenForQml() const {
    return orNull(m_written);
}

QVariant RipController::remainingSecondsForQml() const {
    return orNull(m_remainingSeconds);
}

void RipController::setRunning(bool running) {
    if (!assignIfChanged(m_isRunning, running))
        return;
    emit isRunningChanged();
    updateDerived();
}

void RipController::setPhase(const RipPhase &phase) {
    if (assignIfChanged(m_phase, phase))
        emit phaseChanged();
}

void RipController::setStartDate(const std::optional<QDateTime> &date) {
    if (assignIfChanged(m_startDate, date))
        emit startDateChanged();
}

void RipController::setTail(const QStringList &tail) {
    if (assignIfChanged(m_tail, tail))
        emit tailChanged();
}

void RipController::setProgress(const RipProgress &progress) {
    const RipProgress old = std::exchange(m_progress, progress);
    if (old.filePercent != progress.filePercent)
        emit filePercentChanged();
    if (old.totalPercent != progress.totalPercent)
        emit totalPercentChanged();
    if (old.currentTrack != progress.currentTrack)
        emit currentTrackChanged();
    if (old.totalTracks != progress.totalTracks)
        emit totalTracksChanged();
    if (old.currentFile != progress.currentFile)
        emit currentFileChanged();
    if (::displayProgress(old) != ::displayProgress(progress))
        emit displayProgressChanged();
}

// --- the run ---

void RipController::start() {
    if (!m_queue->running())
        startRun();
}

void RipController::stop() {
    if (!m_queue->running())
        interruptRun();
}

void RipController::failStart(const QString &message) {
    setPhase(RipPhase::failed(message, -1));
    emit runEnded();
}

void RipController::startRun() {
    if (m_isRunning)
        return;
    const QString extractor = locateExtractor();
    if (extractor.isEmpty()) {
        setTail(extractorSearchReport(ExtractorSearch::forThisProcess()));
        failStart(RipPhase::tr("sacd_extract binary not found in app bundle"));
        return;
    }
    // A blank source keeps the previous run's progress and log on screen.
    if (!hasSource(m_settings)) {
        failStart(RipPhase::tr("Input not set"));
        return;
    }
    makeExecutable(extractor);
    // The extractor reports a folder it cannot use.
    if (!m_settings.outputDir.isEmpty())
        QDir().mkpath(ripOutputDirectory(m_settings));
    resetRipState();
    m_runStart = m_lastOutput = m_clock();
    m_estimator = RemainingTimeEstimator();
    setPhase(RipPhase::starting());
    setStartDate(QDateTime::currentDateTime());
    launch(extractor, buildArgs());
}

void RipController::interruptRun() {
    if (!m_isRunning || !m_process || m_process->state() == QProcess::NotRunning)
        return;
    const qint64 pid = m_process->processId();
    if (pid > 0)
        ::kill(pid_t(pid), SIGINT);
}

void RipController::resetRipState() {
    m_readBuffer.clear();
    m_outputDecoder.resetState();
    setProgress(RipProgress{});
    setStartDate(std::nullopt);
    setTail({});
    ++m_writtenGeneration;
    setWritten(std::nullopt);
}

void RipController::launch(const QString &extractor, const QStringList &args) {
    auto *process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setProgram(extractor);
    process->setArguments(args);
    // The extractor never reads a question's answer from Tolvane: it gets end-of-file at once.
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::readyRead, this, [this, process] {
        if (process == m_process)
            readAvailableOutput();
    });
    connect(process, &QProcess::finished, this,
            [this, process](int exitCode) { handleExit(process, exitCode); });
    connect(process, &QProcess::errorOccurred, this,
            [this, process](QProcess::ProcessError error) { handleLaunchError(process, error); });
    m_process = process;
    process->start(QIODevice::ReadOnly);
    // QProcess reports a failed exec from the event loop; waiting for it here keeps a launch
    // that fails from showing as a run for one turn. A failure inside the wait goes through
    // handleLaunchError, which drops the process.
    process->waitForStarted(launchConfirmationMs);
    if (m_process == process)
        setRunning(true);
}

// QProcess fills its buffer with one read of the pipe before each readyRead, so every turn of
// the event loop handles at most a pipe's worth and a flooding child waits on its full pipe.
void RipController::readAvailableOutput() {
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
void RipController::handleExit(QProcess *process, int exitCode) {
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
    finishRun(exitCode);
}

void RipController::handleLaunchError(QProcess *process, QProcess::ProcessError error) {
    if (process != m_process || error != QProcess::FailedToStart)
        return;
    m_process = nullptr;
    process->deleteLater();
    setRunning(false);
    setPhase(RipPhase::failed(process->errorString(), -1));
    emit runEnded();
}

void RipController::decodeOutput(QByteArrayView bytes) {
    // The decoder keeps an incomplete character for the next chunk and turns invalid bytes
    // into U+FFFD, so one badly encoded title costs no neighbouring progress lines.
    const QString text = m_outputDecoder.decode(bytes);
    cutLines(text);
}

void RipController::cutLines(QStringView text) {
    m_readBuffer.feed(text, [this](QStringView line) { processLine(line); });
}

void RipController::processLine(QStringView line) {
    const QStringView trimmed = trimSpacesAndTabs(line);
    if (trimmed.isEmpty())
        return;
    const LineFacts facts = parseLine(trimmed);
    if (facts.showsRipping() || facts.totalPercent) {
        RipProgress progress = m_progress;
        applyLineFacts(progress, facts);
        setProgress(progress);
    }
    if (facts.showsRipping())
        setPhase(RipPhase::ripping());
    if (facts.belongsInTail()) {
        appendTail(m_tail, trimmed.toString());
        emit tailChanged();
    }
}

void RipController::finishRun(qint32 exitCode) {
    setRunning(false);
    const RipPhase endPhase = phaseAfterExit(exitCode, m_tail);
    if (endPhase.kind == RipPhase::Kind::done) {
        RipProgress progress = m_progress;
        progress.filePercent = 100;
        progress.totalPercent = 100;
        setProgress(progress);
    }
    setPhase(endPhase);
    if (endPhase.kind == RipPhase::Kind::done && !m_settings.printOnly)
        countWritten();
    else
        emit runEnded();
}

// The walk runs on a worker thread and posts its count back; a newer start drops it.
void RipController::countWritten() {
    const QString folder = writtenFolder(m_settings);
    const QDateTime since = m_startDate.value_or(QDateTime::currentDateTime());
    const quint64 generation = m_writtenGeneration;
    m_writtenWalk = std::jthread([this, folder, since, generation](std::stop_token stop) {
        const WrittenFiles written = countWrittenFiles(folder, since, stop);
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, written, generation] {
                if (generation != m_writtenGeneration)
                    return;
                setWritten(written);
                emit runEnded();
            },
            Qt::QueuedConnection);
    });
}

void RipController::setWritten(const std::optional<WrittenFiles> &written) {
    if (assignIfChanged(m_written, written))
        emit writtenChanged();
}

void RipController::openOutputFolder() const {
    QDesktopServices::openUrl(QUrl::fromLocalFile(writtenFolder(m_settings)));
}

// --- the queue's checks ---

void RipController::awaitQueueCheck() {
    m_queueCheckPending = true;
    m_queueCheckBound.start();
    m_sourceCheck->schedule(0);
}

void RipController::settleQueueCheck(bool boundReached) {
    if (!m_queueCheckPending)
        return;
    const SourceStatus &status = m_sourceCheck->status();
    std::optional<bool> rippable = status.canBeRipped();
    // A check that tells nothing in time leaves the verdict to the extractor.
    if (!rippable && boundReached)
        rippable = true;
    if (!rippable)
        return;
    m_queueCheckPending = false;
    m_queueCheckBound.stop();
    m_queue->sourceChecked(*rippable ? std::nullopt : std::optional(status.headline()));
}

void RipController::updateTimings() {
    using namespace std::chrono;
    const milliseconds now = m_clock();
    const seconds silence = m_isRunning ? duration_cast<seconds>(now - m_lastOutput) : seconds(0);
    if (assignIfChanged(m_silentSeconds, int(silence.count())))
        emit silentSecondsChanged();
    if (assignIfChanged(m_isStalled, m_isRunning && silence >= m_stallThreshold))
        emit isStalledChanged();

    std::optional<int> remaining;
    if (m_isRunning) {
        m_estimator.addSample(duration<double>(now - m_runStart).count(), displayProgress());
        if (const std::optional<double> estimate = m_estimator.remainingSeconds())
            remaining = int(std::lround(*estimate));
    }
    if (assignIfChanged(m_remainingSeconds, remaining))
        emit remainingSecondsChanged();
}
