// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/afterrip.h"
#include "rip/extractorrun.h"
#include "rip/queueitem.h"
#include "rip/ripsettings.h"
#include "rip/writtenfiles.h"
#include "source/sourcetext.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

// One rip from Start to its end: its source and a copy of the settings taken when it was made,
// the extractor run, the record of the output folder before the launch, and the steps after a
// done rip. It never reads what the screen edits, so the next rip can be set up meanwhile.
//
// From start() until ended() the job is running: while the folder is recorded, while the
// extractor runs, and while the after-rip steps run.
class RipJob : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rip controller makes the jobs")

    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(RipPhase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    // Stop was pressed and the extractor has not ended yet.
    Q_PROPERTY(bool isStopping READ isStopping NOTIFY isStoppingChanged)
    Q_PROPERTY(RipProgress progress READ progress NOTIFY progressChanged)
    // When the job started, for display; the elapsed time comes from a monotonic clock.
    Q_PROPERTY(QVariant startDate READ startDateForQml NOTIFY startDateChanged)
    Q_PROPERTY(int elapsedSeconds READ elapsedSeconds NOTIFY elapsedSecondsChanged)
    Q_PROPERTY(QStringList tail READ tail NOTIFY tailChanged)
    // The progress and the log as the window draws them: once a second, with the clock.
    Q_PROPERTY(ShownRun shown READ shown NOTIFY shownChanged)
    // The one line that says why a failed rip failed, for the job line and the queue row;
    // empty unless failed. The log is complete when the phase changes.
    Q_PROPERTY(QString failureLine READ failureLine NOTIFY phaseChanged)
    // What a done rip wrote into the output folder; null until counted.
    Q_PROPERTY(QVariant written READ writtenForQml NOTIFY writtenChanged)
    // What the after-rip step at work says ("Writing checksums · 3 of 7"); empty otherwise.
    Q_PROPERTY(QString stepText READ stepText NOTIFY stepTextChanged)
    // Whole seconds since the extractor last printed anything, while it runs; 0 otherwise.
    Q_PROPERTY(int silentSeconds READ silentSeconds NOTIFY silentSecondsChanged)
    // The silence has lasted long enough to tell the user.
    Q_PROPERTY(bool isStalled READ isStalled NOTIFY isStalledChanged)
    // The estimated seconds the rip still needs, or null while there is no estimate.
    Q_PROPERTY(QVariant remainingSeconds READ remainingSecondsForQml NOTIFY remainingSecondsChanged)

public:
    // `settings.inputPath` is the job's source; `album` is what the check found there.
    RipJob(const RipSettings &settings, std::optional<QString> album,
           const ExtractorRun::Tuning &tuning, QObject *parent = nullptr);
    ~RipJob() override;

    QString source() const { return m_source.text(); }
    const SourceText &sourceText() const { return m_source; }
    const RipSettings &settings() const { return m_settings; }
    const std::optional<QString> &album() const { return m_album; }

    // A Stop is never done: a job stopped while its steps ran after a done rip is cancelled.
    RipPhase phase() const { return m_stoppedAfterRun ? RipPhase::cancelled() : m_run->phase(); }
    bool isRunning() const { return m_isRunning; }
    bool isStopping() const { return m_run->isStopping(); }
    const RipProgress &progress() const { return m_run->progress(); }
    QVariant startDateForQml() const;
    int elapsedSeconds() const { return m_run->elapsedSeconds(); }
    const QStringList &tail() const { return m_run->tail(); }
    const ShownRun &shown() const { return m_run->shown(); }
    // A view that starts to show more (the raw messages opened) shows the newest at once.
    Q_INVOKABLE void showNow() { m_run->showNow(); }
    QString failureLine() const { return ::failureLine(phase(), tail()); }
    const std::optional<WrittenFiles> &written() const { return m_written; }
    QVariant writtenForQml() const;
    const QString &stepText() const { return m_stepText; }
    int silentSeconds() const { return m_run->silentSeconds(); }
    bool isStalled() const { return m_run->isStalled(); }
    QVariant remainingSecondsForQml() const;
    // How the rip went, or goes so far, as a value that outlives the job.
    RipOutcome outcome() const;

    // Appends a step to those that follow a done rip; the first one counts what it wrote. A
    // failed or stopped rip only counts what it left behind.
    void addAfterRipStep(std::unique_ptr<AfterRipStep> step);
    void setTuning(const ExtractorRun::Tuning &tuning) { m_run->setTuning(tuning); }

    // Starts the rip once; a job that cannot start ends failed at once.
    void start();
    // A Start that found no source: it fails, and what this job showed stays on screen.
    void refuseStart();
    // Before the launch the job ends cancelled without a child; a running extractor is
    // interrupted; after-rip steps are cut short. Whatever it stops, the job ends cancelled.
    Q_INVOKABLE void stop();

    // stop() was called while the job ran.
    bool stopRequested() const { return m_stopRequested; }

    // The folder the extractor writes into; empty for a rip that only prints.
    QString writtenFolder() const;

signals:
    void phaseChanged();
    void isRunningChanged();
    void isStoppingChanged();
    void progressChanged();
    void startDateChanged();
    void elapsedSecondsChanged();
    void tailChanged();
    void shownChanged();
    void writtenChanged();
    void stepTextChanged();
    void silentSecondsChanged();
    void isStalledChanged();
    void remainingSecondsChanged();
    // Everything about the job is known, what it wrote included; it runs no more.
    void ended();

private:
    void relayRun();
    // The synchronous part of start(): the checks, the folder, the launch or its record.
    void launchOrFail();
    void recordFolderThenLaunch(const QString &extractor);
    void launch(const QString &extractor);
    void runEnded();
    // The steps in order; `leftBehind` for a failed or stopped rip, whose count is only shown
    // when it found files.
    void runAfterRipSteps(const std::vector<std::unique_ptr<AfterRipStep>> &steps, bool leftBehind);
    void end();
    void setStepText(const QString &text);

    const RipSettings m_settings;
    const SourceText m_source;
    const std::optional<QString> m_album;
    ExtractorRun *const m_run;
    std::vector<std::unique_ptr<AfterRipStep>> m_afterRipSteps;
    std::vector<std::unique_ptr<AfterRipStep>> m_leftBehindSteps;
    bool m_started = false;
    bool m_launched = false;
    bool m_stoppedAfterRun = false;
    bool m_stopRequested = false;
    bool m_isRunning = false;
    // Within start(), whose end says whether the job runs.
    bool m_inStart = false;
    bool m_launchPending = false;
    FolderSnapshot m_before;
    std::optional<WrittenFiles> m_written;
    QString m_stepText;
    // Declared last: stopped and joined before anything it reports to goes.
    std::jthread m_worker;
};
