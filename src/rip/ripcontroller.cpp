// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripcontroller.h"

#include "common/setifchanged.h"
#include "rip/queuestore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
    connect(m_networkScan, &NetworkScan::scanningChanged, this, &RipController::updateDerived);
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
    QueueRun *run = m_queue->run();
    connect(m_queue, &RipQueue::checkRequested, m_sourceCheck, &SourceCheck::requestVerdict);
    connect(m_sourceCheck, &SourceCheck::verdictReached, run, &QueueRun::sourceChecked);
    connect(m_queue, &RipQueue::ripRequested, this,
            [this](const QString &source) { startJob(source, true); });
    connect(run, &QueueRun::stopJobRequested, this, [this] {
        if (m_job)
            m_job->stop();
    });
    connect(m_queue, &RipQueue::fileChanged, this, [this] { keepQueueIn(m_queue->file()); });
    connect(m_queue, &RipQueue::contentsChanged, this, &RipController::saveQueue);
    connect(m_queue, &RipQueue::runningChanged, this, [this] {
        // The status card goes back to the field's own text.
        if (!m_queue->running()) {
            m_sourceCheck->dropVerdict();
            m_sourceCheck->setSource(m_settings.inputPath);
        }
        updateDerived();
    });
    connect(m_queue, &RipQueue::startPendingChanged, this, &RipController::updateDerived);
    connect(m_queue, &RipQueue::waitingCountChanged, this, &RipController::updateDerived);
}

void RipController::keepQueueIn(const QString &path) {
    // A failed save is said, and the next change saves the queue again.
    // The store ends its saves before the queue goes: it is a member, the queue a child.
    const auto saved = [queue = m_queue](const std::optional<QString> &error) {
        QMetaObject::invokeMethod(
            queue, [queue, error] { queue->saveEnded(error); }, Qt::QueuedConnection);
    };
    m_store = path.isEmpty() ? nullptr : std::make_unique<QueueStore>(path, saved);
    if (!m_store)
        return;
    const StoredQueue stored = m_store->load();
    const bool resumes =
        stored.settings && std::ranges::any_of(stored.items, &QueueItem::isWaiting);
    // The queue's own texts, under its name in the catalogues.
    QString notice;
    if (!stored.setAside.isEmpty())
        notice = QCoreApplication::translate("RipQueue",
                                             "The saved queue could not be read. It is kept as %1")
                     .arg(stored.setAside);
    else if (resumes)
        notice = QCoreApplication::translate("RipQueue", "Settings restored with the saved queue");
    m_queue->restore(stored.items, notice);
    // After the items: the settings are saved with them as they are taken.
    if (resumes)
        takeQueueSettings(*stored.settings);
}

void RipController::saveQueue() {
    if (!m_store)
        return;
    const bool waiting = m_queue->waitingCount() > 0;
    m_store->save(m_queue->items(), waiting ? std::optional(m_settings) : std::nullopt);
}

void RipController::takeQueueSettings(const RipSettings &settings) {
    setOutputDir(settings.outputDir);
    setFormatKind(settings.format);
    setChannelsKind(settings.channels);
    setTrackSelection(settings.trackSelection);
    for (const RipOption &option : ripOptions)
        setProperty(option.property, settings.*option.field);
}

// --- settings ---

void RipController::updateDerived() {
    const RipAvailability availability = ripAvailability(
        {m_queue->running(), isRunning(), m_sourceCheck->extractor()->missingText(),
         m_networkScan->scanning(), m_queue->startPending(), m_queue->waitingCount()},
        m_settings);
    if (assignIfChanged(m_availability, availability))
        emit availabilityChanged();
    // During a rip or a queue run no scan starts.
    m_networkScan->setBlocked(!availability.canScan);
}

QString RipController::format() const {
    return displayName(m_settings.format);
}

void RipController::setFormat(const QString &name) {
    if (const std::optional<RipFormat> format = ripFormatFromDisplayName(name))
        setFormatKind(*format);
}

void RipController::setFormatKind(RipFormat format) {
    updateSetting(&RipSettings::format, format, &RipController::formatChanged);
}

QString RipController::channels() const {
    return displayName(m_settings.channels);
}

void RipController::setChannels(const QString &name) {
    if (const std::optional<RipChannels> channels = ripChannelsFromDisplayName(name))
        setChannelsKind(*channels);
}

void RipController::setChannelsKind(RipChannels channels) {
    updateSetting(&RipSettings::channels, channels, &RipController::channelsChanged);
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
    // The queue follows its job from before the start, which may end it at once; a rip of
    // its own tells the queue's rows whose files it replaced.
    QueueRun *run = m_queue->run();
    if (forQueue) {
        connect(job, &RipJob::ended, run, [run, job] { run->jobEnded(job->outcome()); });
        run->jobStarted(job->outcome());
    } else {
        connect(job, &RipJob::ended, run, [run, job] {
            if (job->written())
                run->noteReplaced(job->written()->replaced,
                                  job->album().value_or(sourceName(job->source())));
        });
    }
    job->start();
}

void RipController::jobRunningChanged() {
    const bool running = isRunning();
    // From its start to its end a rip reads the source itself, and the check holds still.
    m_sourceCheck->setBlocked(running);
    m_queue->run()->setHeld(running && !m_jobIsQueued);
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
    QStringList items;
    if (m_job && m_job->written()) {
        for (const WrittenPath &written : m_job->written()->paths)
            items << QFile::decodeName(written.path);
    }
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

void RipController::setTimingsTick(std::chrono::milliseconds tick) {
    m_tuning.timingsTick = tick;
    retune();
}

void RipController::retune() {
    if (m_job)
        m_job->setTuning(m_tuning);
}
