// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/remainingtime.h"
#include "rip/ripoutput.h"

#include <QDateTime>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// One extractor child: the process with its merged output, the decoding and cutting into
// lines, the progress and the log they give, and the elapsed, silence and time-left timers.
// Everything it learns it reports by signals. Every line is parsed as it comes, but the progress
// and the log are announced at most once a frame: a flooding extractor must not make its callers
// work per line. A new phase and the end of a run are announced at once, after what was still
// waiting. What the window draws of them is paced further, to the clock's tick (`shown`).
class ExtractorRun : public QObject {
    Q_OBJECT

public:
    // A monotonic clock, for the elapsed time, the silence and the estimate; tests put in one
    // they move.
    using Clock = std::function<std::chrono::milliseconds()>;

    explicit ExtractorRun(QObject *parent = nullptr);
    // A child still running is interrupted the way Stop does it, and killed only when it
    // ignores that.
    ~ExtractorRun() override;

    // The child is alive.
    bool isRunning() const { return m_isRunning; }
    const RipPhase &phase() const { return m_phase; }
    const std::optional<QDateTime> &startDate() const { return m_startDate; }
    // The log and the progress as last announced: what the screen shows.
    const QStringList &tail() const { return m_announcedTail; }
    const RipProgress &progress() const { return m_announcedProgress; }
    // The progress and the log as the window draws them, taken on the clock's tick.
    const ShownRun &shown() const { return m_shown; }
    // Takes what the window draws now, for a view that starts to show more of it.
    void showNow();
    // The names of the files the extractor said it finished in this run: it reported 100 % of
    // the file, or went on to the next one.
    const QSet<QString> &finishedFiles() const { return m_finishedFiles; }
    // Whole seconds since begin() by the monotonic clock, while the child runs.
    int elapsedSeconds() const { return m_elapsedSeconds; }
    int silentSeconds() const { return m_silentSeconds; }
    bool isStalled() const { return m_isStalled; }
    const std::optional<int> &remainingSeconds() const { return m_remainingSeconds; }

    // How the run keeps time and how patient it is.
    struct Tuning {
        // Empty for the steady clock.
        Clock clock;
        // How long the extractor may say nothing before the user is told.
        std::chrono::seconds stallThreshold{30};
        // How long a stopping child may take after SIGINT before SIGTERM, and after SIGTERM
        // before SIGKILL.
        std::chrono::milliseconds interruptGrace{5000};
        std::chrono::milliseconds terminateGrace{3000};
        // How often a running rip's silence and time left are brought up to date.
        std::chrono::milliseconds timingsTick{250};
        // Once the extractor has exited, how long what it left running in its process group
        // may take after SIGTERM before SIGKILL, and after SIGKILL before the run ends anyway.
        std::chrono::milliseconds leftoverGrace{2000};
    };
    void setTuning(const Tuning &tuning);

    // The run has been asked for: the phase is starting until launch() or an end.
    void begin();
    // Launches the extractor.
    void launch(const QString &extractor, const QStringList &args);
    // Ends a run that could not start; a log of why replaces the log.
    void fail(const QString &message, const QStringList &log = {});
    // Ends a run that was stopped before its launch.
    void cancelBeforeLaunch();
    // Sends the running child's process group the interrupt signal; one that outlives its
    // grace gets SIGTERM, and one that outlives that too SIGKILL. Stop never ends as done.
    void interrupt();
    // Stop has been asked for and the child has not exited yet.
    bool isStopping() const { return m_stopStage != StopStage::none; }

    // The extractor's merged output as it arrives; bytes may split a character or a line.
    void decodeOutput(QByteArrayView bytes);

signals:
    void isRunningChanged();
    void phaseChanged();
    void startDateChanged();
    void tailChanged();
    void progressChanged();
    void shownChanged();
    void elapsedSecondsChanged();
    void silentSecondsChanged();
    void isStalledChanged();
    void remainingSecondsChanged();
    void isStoppingChanged();
    // The run has ended: the child exited, could not start, or was stopped before its launch.
    void ended();

private:
    void setRunning(bool running);
    bool clockRuns() const;
    void followClock();
    void setPhase(const RipPhase &phase);
    void setStartDate(const std::optional<QDateTime> &date);
    void setProgress(const RipProgress &progress);
    // Emits the change signals of the progress and the log that changed since the last time.
    void announceProgress();
    void scheduleAnnouncement();
    void takeShown();
    void reset();
    void signalChild(int signal);
    void escalateStop();
    void endStop();
    void readAvailableOutput();
    void handleExit(QProcess *process, int exitCode, QProcess::ExitStatus status);
    // The extractor has exited: what it left in its group is ended before the run ends.
    void endLeftovers();
    void escalateLeftovers();
    void checkLeftovers();
    // The same, waiting here, for a run that goes with its owner.
    void endLeftoversNow();
    void handleLaunchError(QProcess *process, QProcess::ProcessError error);
    void cutLines(QStringView text);
    void processLine(QStringView line);
    void noteFinishedFile(const LineFacts &facts);
    void finish(qint32 exitCode, bool bySignal);
    // Brings the clock, the silence and the estimate up to date; clears them when no child
    // runs.
    void updateTimings();

    bool m_isRunning = false;
    RipPhase m_phase;
    std::optional<QDateTime> m_startDate;
    QStringList m_tail;
    RipProgress m_progress;
    QSet<QString> m_finishedFiles;
    // What the change signals last told: the fields above are always the newest.
    RipProgress m_announcedProgress;
    QStringList m_announcedTail;
    bool m_tailAnnounced = true;
    ShownRun m_shown;
    QTimer m_announcement;
    QProcess *m_process = nullptr;
    // The user asked the running child to stop.
    bool m_stopRequested = false;
    // The last signal a stop sent; the next one follows when the grace runs out.
    enum class StopStage { none, interrupted, terminated, killed };
    StopStage m_stopStage = StopStage::none;
    QTimer m_stopGrace;
    // The child's process group, which outlives the child while anything it started runs; 0
    // when there is none.
    qint64 m_processGroup = 0;
    // How the child exited, while the run waits for its group to empty.
    struct Exit {
        qint32 exitCode = 0;
        bool bySignal = false;
    };
    std::optional<Exit> m_exit;
    // The last signal sent to what the child left behind.
    StopStage m_leftoverStage = StopStage::none;
    QTimer m_leftoverGrace;
    QTimer m_groupCheck;
    OutputDecoder m_outputDecoder;
    LineCutter m_readBuffer;

    Tuning m_tuning;
    Clock m_clock;
    QTimer m_timingsTick;
    std::chrono::milliseconds m_runStart{0};
    std::chrono::milliseconds m_lastOutput{0};
    RemainingTimeEstimator m_estimator;
    int m_elapsedSeconds = 0;
    int m_silentSeconds = 0;
    bool m_isStalled = false;
    std::optional<int> m_remainingSeconds;
};
