// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripjob.h"

#include "common/extractorlocation.h"
#include "common/qmlnull.h"
#include "common/setifchanged.h"

#include <QDir>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(ripLog, "tolvane.rip", QtWarningMsg)

RipJob::RipJob(const RipSettings &settings, std::optional<QString> album,
               const ExtractorRun::Tuning &tuning, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_source(settings.inputPath)
    , m_album(std::move(album))
    , m_run(new ExtractorRun(this)) {
    m_run->setTuning(tuning);
    m_afterRipSteps.push_back(std::make_unique<CountWrittenStep>());
    m_leftBehindSteps.push_back(std::make_unique<CountWrittenStep>());
    m_leftBehindSteps.push_back(std::make_unique<NoteLeftBehindStep>());
    relayRun();
}

// The worker is joined first (it is the last member); a running child is interrupted by the
// run's own destructor.
RipJob::~RipJob() = default;

void RipJob::relayRun() {
    connect(m_run, &ExtractorRun::phaseChanged, this, &RipJob::phaseChanged);
    connect(m_run, &ExtractorRun::isStoppingChanged, this, &RipJob::isStoppingChanged);
    connect(m_run, &ExtractorRun::progressChanged, this, &RipJob::progressChanged);
    connect(m_run, &ExtractorRun::startDateChanged, this, &RipJob::startDateChanged);
    connect(m_run, &ExtractorRun::elapsedSecondsChanged, this, &RipJob::elapsedSecondsChanged);
    connect(m_run, &ExtractorRun::tailChanged, this, &RipJob::tailChanged);
    connect(m_run, &ExtractorRun::shownChanged, this, &RipJob::shownChanged);
    connect(m_run, &ExtractorRun::silentSecondsChanged, this, &RipJob::silentSecondsChanged);
    connect(m_run, &ExtractorRun::isStalledChanged, this, &RipJob::isStalledChanged);
    connect(m_run, &ExtractorRun::remainingSecondsChanged, this, &RipJob::remainingSecondsChanged);
    connect(m_run, &ExtractorRun::ended, this, &RipJob::runEnded);
}

QVariant RipJob::startDateForQml() const {
    return orNull(m_run->startDate());
}
QVariant RipJob::writtenForQml() const {
    return orNull(m_written);
}
QVariant RipJob::remainingSecondsForQml() const {
    return orNull(m_run->remainingSeconds());
}

void RipJob::addAfterRipStep(std::unique_ptr<AfterRipStep> step) {
    if (!m_started)
        m_afterRipSteps.push_back(std::move(step));
}

RipOutcome RipJob::outcome() const {
    RipOutcome outcome{phase(), m_written, m_album, displayName(m_settings.format)};
    outcome.failureLine = failureLine();
    outcome.stopRequested = stopRequested();
    return outcome;
}

QString RipJob::writtenFolder() const {
    return m_settings.printOnly ? QString() : ripWrittenFolder(m_settings);
}

void RipJob::start() {
    if (std::exchange(m_started, true))
        return;
    m_isRunning = true;
    m_inStart = true;
    launchOrFail();
    m_inStart = false;
    // A start that failed within it never shows as running: nothing folds or restarts for it.
    if (m_isRunning)
        emit isRunningChanged();
}

void RipJob::launchOrFail() {
    const QString extractor = locateExtractor();
    if (extractor.isEmpty()) {
        m_run->fail(RipPhase::tr("sacd_extract was not found"),
                    extractorSearchReport(ExtractorSearch::forThisProcess()));
        return;
    }
    if (m_source.isBlank()) {
        refuseStart();
        return;
    }
    m_run->begin();
    makeExecutable(extractor);
    // The extractor reports a folder it cannot use.
    if (!m_settings.outputDir.isEmpty())
        QDir().mkpath(ripOutputDirectory(m_settings));
    recordFolderThenLaunch(extractor);
}

// What the folder holds is recorded off the GUI thread before the child may write to it, so a
// done rip counts only its own files. An empty folder needs no walk.
void RipJob::recordFolderThenLaunch(const QString &extractor) {
    const QString folder = writtenFolder();
    if (folder.isEmpty() || QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                 QDir::Hidden | QDir::System)) {
        launch(extractor);
        return;
    }
    m_launchPending = true;
    m_worker = std::jthread([this, folder, extractor](std::stop_token stop) {
        FolderSnapshot before = snapshotRipOutput(folder, stop);
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, before = std::move(before), extractor]() mutable {
                if (!std::exchange(m_launchPending, false))
                    return;
                m_before = std::move(before);
                launch(extractor);
            },
            Qt::QueuedConnection);
    });
}

void RipJob::launch(const QString &extractor) {
    const QStringList args = buildArgs(m_settings);
    qCInfo(ripLog).noquote() << "launching" << extractor << args.join(QLatin1Char(' '));
    m_launched = true;
    m_run->launch(extractor, args);
}

void RipJob::stop() {
    m_stopRequested = m_stopRequested || m_isRunning;
    if (std::exchange(m_launchPending, false)) {
        m_worker.request_stop();
        m_run->cancelBeforeLaunch();
        return;
    }
    if (m_run->isRunning()) {
        m_run->interrupt();
        return;
    }
    // After-rip steps end early; what was counted shows, unchecked.
    if (m_isRunning && m_run->phase().kind == RipPhase::Kind::done &&
        !std::exchange(m_stoppedAfterRun, true))
        emit phaseChanged();
    m_worker.request_stop();
}

void RipJob::runEnded() {
    const RipPhase &phase = m_run->phase();
    qCInfo(ripLog).noquote() << "ended" << phase.kindText() << phase.exitCode << source();
    // A child that ran may have left files, whatever its end; exit code -1 means none ran.
    const bool childRan = m_launched && phase.exitCode != -1;
    if (writtenFolder().isEmpty() || (phase.kind != RipPhase::Kind::done && !childRan))
        end();
    else if (phase.kind == RipPhase::Kind::done)
        runAfterRipSteps(m_afterRipSteps, false);
    else
        runAfterRipSteps(m_leftBehindSteps, true);
}

// The steps run one after another on a worker thread, and what they found comes back whole. A
// stop shows what the count found, if it got to its end, without what the later steps found.
void RipJob::runAfterRipSteps(const std::vector<std::unique_ptr<AfterRipStep>> &steps,
                              bool leftBehind) {
    AfterRipInput input{writtenFolder(), std::move(m_before), m_settings, m_album,
                        m_run->finishedFiles()};
    m_worker =
        std::jthread([this, &steps, leftBehind, input = std::move(input)](std::stop_token stop) {
            const AfterRipReport report = [this](const QString &text) {
                QMetaObject::invokeMethod(
                    this, [this, text] { setStepText(text); }, Qt::QueuedConnection);
            };
            WrittenFiles written;
            std::size_t stepsDone = 0;
            for (const std::unique_ptr<AfterRipStep> &step : steps) {
                step->run(input, written, stop, report);
                if (stop.stop_requested())
                    break;
                ++stepsDone;
            }
            // The count is the first step.
            const bool shown =
                stepsDone > 0 && (!leftBehind || (written.counted && !written.paths.isEmpty()));
            QMetaObject::invokeMethod(
                this,
                [this, written, shown] {
                    setStepText(QString());
                    if (shown) {
                        m_written = written;
                        emit writtenChanged();
                    }
                    end();
                },
                Qt::QueuedConnection);
        });
}

void RipJob::refuseStart() {
    if (!m_isRunning || m_run->phase().kind == RipPhase::Kind::idle)
        m_run->fail(RipPhase::tr("Input not set"));
}

void RipJob::setStepText(const QString &text) {
    if (assignIfChanged(m_stepText, text))
        emit stepTextChanged();
}

void RipJob::end() {
    if (std::exchange(m_isRunning, false) && !m_inStart)
        emit isRunningChanged();
    emit ended();
}
