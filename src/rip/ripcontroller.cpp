// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripcontroller.h"

#include "common/setifchanged.h"

#include <QFileInfo>

RipController::RipController(QObject *parent)
    : QObject(parent)
    , m_sourceCheck(new SourceCheck(this))
    , m_networkScan(new NetworkScan(this))
    , m_queue(new RipQueue(this))
    , m_folderOpener(new FolderOpener(this)) {
    updateDerived();
    connect(m_sourceCheck->extractor(), &ExtractorCheck::changed, this,
            &RipController::updateDerived);
    connect(this, &RipController::inputPathChanged, m_sourceCheck,
            [this] { m_sourceCheck->setSource(m_settings.inputPath); });
    // A player found by the scan, the only one or the one picked, becomes the source.
    connect(m_networkScan, &NetworkScan::hitChosen, this, &RipController::setInputPath);
    wireQueue();
}

// The jobs are children of the controller and go first: a running extractor is interrupted
// while the queue that follows it still exists.
RipController::~RipController() {
    delete m_job;
}

// Each item is checked first, by the same check as the status card, and skipped when the
// check says it cannot be ripped; then it gets a job of its own.
void RipController::wireQueue() {
    connect(m_queue, &RipQueue::checkRequested, m_sourceCheck, &SourceCheck::requestVerdict);
    connect(m_sourceCheck, &SourceCheck::verdictReached, m_queue, &RipQueue::sourceChecked);
    connect(m_queue, &RipQueue::ripRequested, this,
            [this](const QString &source) { startJob(source, true); });
    connect(m_queue, &RipQueue::runningChanged, this, [this] {
        // The status card goes back to the field's own text.
        if (!m_queue->running()) {
            m_sourceCheck->dropVerdict();
            m_sourceCheck->setSource(m_settings.inputPath);
        }
        updateDerived();
    });
    connect(m_queue, &RipQueue::startPendingChanged, this, &RipController::updateDerived);
}

// --- settings ---

template<typename T>
bool RipController::updateSetting(T RipSettings::*field, const T &value,
                                  void (RipController::*changed)()) {
    if (settingsLocked() || !assignIfChanged(m_settings.*field, value))
        return false;
    emit(this->*changed)();
    updateDerived();
    return true;
}

void RipController::updateDerived() {
    const bool queueRuns = m_queue->running();
    const bool running = isRunning();
    const QString lockReason = queueRuns ? tr("Locked while the queue runs") : QString();
    const QString noSource = hasSource(m_settings) ? QString() : tr("Needs a source");
    // A missing extractor is said before Start, rather than by the rip's failure.
    const QString noExtractor = m_sourceCheck->extractor()->missingText();
    RipAvailability availability;
    availability.settingsLocked = queueRuns;
    availability.canStart = queueRuns || running || (noSource.isEmpty() && noExtractor.isEmpty());
    availability.startReason = availability.canStart   ? QString()
                               : noExtractor.isEmpty() ? noSource
                                                       : noExtractor;
    availability.canStartQueue = noExtractor.isEmpty();
    availability.startQueueReason = noExtractor;
    availability.canQueueSource = !queueRuns && noSource.isEmpty();
    availability.queueSourceReason = availability.canQueueSource ? QString()
                                     : queueRuns                 ? lockReason
                                                                 : noSource;
    availability.canCheckAgain = !queueRuns && !running;
    availability.canScan = availability.canCheckAgain;
    availability.scanReason = availability.canScan ? QString()
                              : queueRuns          ? lockReason
                                                   : tr("Not during a rip");
    availability.lockReason = lockReason;
    availability.optionCount = enabledOptionsCount(m_settings);
    availability.dsfNoPadApplies = writesDsf(m_settings.format);
    availability.concatenateApplies = selectsTracks(m_settings);
    if (assignIfChanged(m_availability, availability))
        emit availabilityChanged();
    // During a rip or a queue run no scan starts.
    m_networkScan->setBlocked(!availability.canScan);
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

bool RipController::writeManifest() const {
    return m_settings.writeManifest;
}
void RipController::setWriteManifest(bool on) {
    updateSetting(&RipSettings::writeManifest, on, &RipController::writeManifestChanged);
}

QStringList RipController::buildArgs() const {
    return ::buildArgs(m_settings);
}

// --- the jobs ---

bool RipController::isRunning() const {
    return m_job && m_job->isRunning();
}

void RipController::start() {
    if (isRunning() || m_queue->running())
        return;
    m_sourceCheck->extractor()->refresh();
    // A Start without a source is told on the last rip's card, which keeps what it showed.
    if (m_job && !hasSource(m_settings))
        m_job->refuseStart();
    else
        startJob(m_settings.inputPath, false);
}

void RipController::stop() {
    if (m_queue->running())
        m_queue->stop();
    else if (m_job)
        m_job->stop();
}

void RipController::startJob(const QString &source, bool forQueue) {
    RipSettings settings = m_settings;
    settings.inputPath = source;
    auto *job = new RipJob(settings, checkedAlbum(source), m_tuning, this);
    job->addAfterRipStep(std::make_unique<CheckFilesStep>());
    if (settings.writeManifest)
        job->addAfterRipStep(std::make_unique<WriteManifestStep>());
    if (m_job)
        m_job->deleteLater();
    m_job = job;
    m_jobIsQueued = forQueue;
    connect(job, &RipJob::isRunningChanged, this, &RipController::jobRunningChanged);
    emit jobChanged();
    // The queue follows its job from before the start, which may end it at once.
    if (forQueue)
        m_queue->takeJob(job);
    job->start();
}

void RipController::jobRunningChanged() {
    const bool running = isRunning();
    // From its start to its end a rip reads the source itself, and the check holds still.
    m_sourceCheck->setBlocked(running);
    m_queue->setHeld(running && !m_jobIsQueued);
    emit isRunningChanged();
    updateDerived();
}

std::optional<QString> RipController::checkedAlbum(const QString &source) const {
    const std::optional<DiscInfo> &disc = m_sourceCheck->status().disc();
    if (!disc || !m_sourceCheck->hasChecked(source))
        return std::nullopt;
    return disc->headline();
}

void RipController::checkSourceAgain() {
    if (m_availability.canCheckAgain)
        m_sourceCheck->schedule(0);
}

void RipController::queueSource() {
    if (!m_availability.canQueueSource)
        return;
    const int before = m_queue->count();
    m_queue->add({m_settings.inputPath});
    if (m_queue->count() > before)
        setInputPath(QString());
}

void RipController::takePaths(const QStringList &paths) {
    // Nothing that arrives takes the place of what a job or the queue rips.
    if (isRunning() || m_queue->running() || m_queue->startPending())
        m_queue->addHandedOver(paths);
    else if (paths.size() == 1 && !QFileInfo(paths.first()).isDir())
        setInputPath(paths.first());
    else
        m_queue->add(paths);
}

void RipController::openOutputFolder() const {
    const RipSettings &settings = m_job ? m_job->settings() : m_settings;
    QStringList items = m_job && m_job->written() ? m_job->written()->paths : QStringList();
    // A disc of a queue is one folder among the others': that folder is what is shown.
    if (m_jobIsQueued) {
        for (QString &item : items)
            item = QFileInfo(item).path();
        items.removeDuplicates();
    }
    m_folderOpener->show(items, ripWrittenFolder(settings));
}

void RipController::setClock(ExtractorRun::Clock clock) {
    m_tuning.clock = std::move(clock);
    retune();
}

void RipController::setStallThreshold(std::chrono::seconds threshold) {
    m_tuning.stallThreshold = threshold;
    retune();
}

void RipController::setStopGrace(std::chrono::milliseconds afterInterrupt,
                                 std::chrono::milliseconds afterTerminate) {
    m_tuning.interruptGrace = afterInterrupt;
    m_tuning.terminateGrace = afterTerminate;
    retune();
}

void RipController::retune() {
    if (m_job)
        m_job->setTuning(m_tuning);
}
