// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripcontroller.h"

#include "common/extractorlocation.h"
#include "common/qmlnull.h"
#include "common/setifchanged.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The folder the extractor writes into: without an output folder, the working folder it
// inherits.
QString writtenFolder(const RipSettings &settings) {
    const QString folder = ripOutputDirectory(settings);
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

} // namespace

RipController::RipController(QObject *parent)
    : QObject(parent)
    , m_run(new ExtractorRun(this))
    , m_sourceCheck(new SourceCheck(this))
    , m_networkScan(new NetworkScan(this))
    , m_queue(new RipQueue(this)) {
    updateDerived();
    relayRun();
    connect(this, &RipController::inputPathChanged, m_sourceCheck,
            [this] { m_sourceCheck->setSource(m_settings.inputPath); });
    // From its start to its end a rip reads the source itself, and the check holds still.
    const auto blockCheck = [this] {
        m_sourceCheck->setBlocked(m_run->isRunning() ||
                                  m_run->phase().kind == RipPhase::Kind::starting);
    };
    connect(m_run, &ExtractorRun::phaseChanged, m_sourceCheck, blockCheck);
    connect(m_run, &ExtractorRun::isRunningChanged, m_sourceCheck, blockCheck);
    // A player found by the scan, the only one or the one picked, becomes the source.
    connect(m_networkScan, &NetworkScan::hitChosen, this, &RipController::setInputPath);

    // The queue rips each source through the same run as a single rip: its source becomes the
    // input, is checked, and is skipped when the check says it cannot be ripped.
    connect(m_queue, &RipQueue::checkRequested, this, [this](const QString &source) {
        setInputPath(source);
        m_sourceCheck->requestVerdict();
    });
    connect(m_sourceCheck, &SourceCheck::verdictReached, m_queue, &RipQueue::sourceChecked);
    connect(m_queue, &RipQueue::ripRequested, this, [this] {
        const std::optional<DiscInfo> &disc = m_sourceCheck->status().disc();
        m_queue->noteRip(format(), disc ? std::optional(disc->headline()) : std::nullopt);
        startRun();
    });
    connect(m_queue, &RipQueue::interruptRequested, this, &RipController::interruptRun);
    connect(this, &RipController::runEnded, m_queue,
            [this] { m_queue->ripEnded(phase(), written()); });
    connect(m_queue, &RipQueue::runningChanged, this, [this] {
        if (m_queue->running()) {
            m_sourceBeforeQueue = m_settings.inputPath;
        } else {
            m_sourceCheck->dropVerdict();
            setInputPath(m_sourceBeforeQueue);
        }
        updateDerived();
    });
}

void RipController::relayRun() {
    connect(m_run, &ExtractorRun::isRunningChanged, this, [this] {
        emit isRunningChanged();
        updateDerived();
    });
    connect(m_run, &ExtractorRun::phaseChanged, this, &RipController::phaseChanged);
    connect(m_run, &ExtractorRun::startDateChanged, this, &RipController::startDateChanged);
    connect(m_run, &ExtractorRun::tailChanged, this, &RipController::tailChanged);
    connect(m_run, &ExtractorRun::filePercentChanged, this, &RipController::filePercentChanged);
    connect(m_run, &ExtractorRun::totalPercentChanged, this, &RipController::totalPercentChanged);
    connect(m_run, &ExtractorRun::currentTrackChanged, this, &RipController::currentTrackChanged);
    connect(m_run, &ExtractorRun::totalTracksChanged, this, &RipController::totalTracksChanged);
    connect(m_run, &ExtractorRun::currentFileChanged, this, &RipController::currentFileChanged);
    connect(m_run, &ExtractorRun::displayProgressChanged, this,
            &RipController::displayProgressChanged);
    connect(m_run, &ExtractorRun::writtenChanged, this, &RipController::writtenChanged);
    connect(m_run, &ExtractorRun::silentSecondsChanged, this, &RipController::silentSecondsChanged);
    connect(m_run, &ExtractorRun::isStalledChanged, this, &RipController::isStalledChanged);
    connect(m_run, &ExtractorRun::remainingSecondsChanged, this,
            &RipController::remainingSecondsChanged);
    connect(m_run, &ExtractorRun::isStoppingChanged, this, &RipController::isStoppingChanged);
    connect(m_run, &ExtractorRun::ended, this, &RipController::runEnded);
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
    const bool running = m_run->isRunning();
    if (assignIfChanged(m_canStart, queueRuns || running || hasSource(m_settings)))
        emit canStartChanged();
    if (assignIfChanged(m_canQueueSource, !queueRuns && hasSource(m_settings)))
        emit canQueueSourceChanged();
    if (assignIfChanged(m_settingsLocked, queueRuns))
        emit settingsLockedChanged();
    // During a rip or a queue run no scan starts.
    m_networkScan->setBlocked(queueRuns || running);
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

// --- run and progress, as QML sees them ---

bool RipController::isRunning() const {
    return m_run->isRunning();
}
QVariant RipController::startDateForQml() const {
    return orNull(m_run->startDate());
}
QStringList RipController::tail() const {
    return m_run->tail();
}
int RipController::filePercent() const {
    return m_run->progress().filePercent;
}
QVariant RipController::totalPercentForQml() const {
    return orNull(m_run->progress().totalPercent);
}
QVariant RipController::currentTrackForQml() const {
    return orNull(m_run->progress().currentTrack);
}
QVariant RipController::totalTracksForQml() const {
    return orNull(m_run->progress().totalTracks);
}
QVariant RipController::currentFileForQml() const {
    return orNull(m_run->progress().currentFile);
}
double RipController::displayProgress() const {
    return ::displayProgress(m_run->progress());
}
QVariant RipController::writtenForQml() const {
    return orNull(m_run->written());
}
QVariant RipController::remainingSecondsForQml() const {
    return orNull(m_run->remainingSeconds());
}

void RipController::decodeOutput(QByteArrayView bytes) {
    m_run->decodeOutput(bytes);
}

// --- the run ---

void RipController::start() {
    if (!m_queue->running())
        startRun();
}

void RipController::stop() {
    if (m_queue->running())
        m_queue->stop();
    else
        interruptRun();
}

void RipController::queueSource() {
    if (!m_canQueueSource)
        return;
    const qsizetype before = m_queue->items().size();
    m_queue->add({m_settings.inputPath});
    if (m_queue->items().size() > before)
        setInputPath(QString());
}

void RipController::takePaths(const QStringList &paths) {
    if (paths.size() == 1 && !QFileInfo(paths.first()).isDir())
        setInputPath(paths.first());
    else
        m_queue->add(paths);
}

QString RipController::lockReason() const {
    return m_settingsLocked ? tr("Locked while the queue runs") : QString();
}

void RipController::startRun() {
    // Starting covers the moment before the launch, while the output folder is recorded.
    if (m_run->isRunning() || m_run->phase().kind == RipPhase::Kind::starting)
        return;
    const QString extractor = locateExtractor();
    if (extractor.isEmpty()) {
        m_run->fail(RipPhase::tr("sacd_extract binary not found in app bundle"),
                    extractorSearchReport(ExtractorSearch::forThisProcess()));
        return;
    }
    // A blank source keeps the previous run's progress and log on screen.
    if (!hasSource(m_settings)) {
        m_run->fail(RipPhase::tr("Input not set"));
        return;
    }
    makeExecutable(extractor);
    // The extractor reports a folder it cannot use.
    if (!m_settings.outputDir.isEmpty())
        QDir().mkpath(ripOutputDirectory(m_settings));
    m_run->start(extractor, buildArgs(),
                 m_settings.printOnly ? QString() : writtenFolder(m_settings));
}

void RipController::interruptRun() {
    m_run->interrupt();
}

void RipController::openOutputFolder() const {
    QDesktopServices::openUrl(QUrl::fromLocalFile(writtenFolder(m_settings)));
}
