// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/remainingtime.h"
#include "rip/ripoutput.h"
#include "rip/writtenfiles.h"

#include <QDateTime>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

// One extractor run at a time: the child process with its merged output, the decoding and
// cutting into lines, the progress and the log they give, the silence and time-left timers,
// and the count of the files a done run wrote. Everything it learns it reports by signals.
// Every line is parsed as it comes, but the progress and the log are announced at most once a
// frame: a flooding extractor must not make the screen redraw per line. A new phase and the
// end of a run are announced at once, after what was still waiting.
class ExtractorRun : public QObject {
    Q_OBJECT

public:
    // A monotonic clock, for the silence and the estimate; tests put in one they move.
    using Clock = std::function<std::chrono::milliseconds()>;

    explicit ExtractorRun(QObject *parent = nullptr);
    // A child still running is interrupted the way Stop does it, and killed only when it
    // ignores that.
    ~ExtractorRun() override;

    bool isRunning() const { return m_isRunning; }
    const RipPhase &phase() const { return m_phase; }
    const std::optional<QDateTime> &startDate() const { return m_startDate; }
    // The log and the progress as last announced: what the screen shows.
    const QStringList &tail() const { return m_announcedTail; }
    const RipProgress &progress() const { return m_announcedProgress; }
    const std::optional<WrittenFiles> &written() const { return m_written; }
    int silentSeconds() const { return m_silentSeconds; }
    bool isStalled() const { return m_isStalled; }
    const std::optional<int> &remainingSeconds() const { return m_remainingSeconds; }

    void setClock(Clock clock) { m_clock = std::move(clock); }
    // How long the extractor may say nothing before the user is told (30 s).
    void setStallThreshold(std::chrono::seconds threshold) { m_stallThreshold = threshold; }

    // Launches the extractor. After a done run the rip output files it wrote into writtenFolder
    // are counted: new ones and those it changed; an empty folder name counts nothing. A
    // folder that holds anything is recorded first, off the GUI thread, so the launch may come
    // a moment later; the phase is starting meanwhile.
    void start(const QString &extractor, const QStringList &args, const QString &writtenFolder);
    // Ends a run that could not start; the previous run's progress and log stay on screen,
    // unless a log of why it could not start replaces the log.
    void fail(const QString &message, const QStringList &log = {});
    // Sends the running child the interrupt signal; one that outlives its grace gets SIGTERM,
    // and one that outlives that too SIGKILL. Before the launch, the run ends cancelled.
    void interrupt();
    // Stop has been asked for and the child has not exited yet.
    bool isStopping() const { return m_stopStage != StopStage::none; }
    // How long a stopping child may take after SIGINT before SIGTERM (5 s), and after SIGTERM
    // before SIGKILL (3 s).
    void setStopGrace(std::chrono::milliseconds afterInterrupt,
                      std::chrono::milliseconds afterTerminate) {
        m_interruptGrace = afterInterrupt;
        m_terminateGrace = afterTerminate;
    }

    // The extractor's merged output as it arrives; bytes may split a character or a line.
    void decodeOutput(QByteArrayView bytes);

signals:
    void isRunningChanged();
    void phaseChanged();
    void startDateChanged();
    void tailChanged();
    void filePercentChanged();
    void totalPercentChanged();
    void currentTrackChanged();
    void totalTracksChanged();
    void currentFileChanged();
    void displayProgressChanged();
    void writtenChanged();
    void silentSecondsChanged();
    void isStalledChanged();
    void remainingSecondsChanged();
    void isStoppingChanged();
    // The run has ended and everything about it is known, the written files included.
    void ended();

private:
    void setRunning(bool running);
    void setPhase(const RipPhase &phase);
    void setStartDate(const std::optional<QDateTime> &date);
    void setProgress(const RipProgress &progress);
    // Emits the change signals of the progress and the log that changed since the last time.
    void announceProgress();
    void scheduleAnnouncement();
    void setWritten(const std::optional<WrittenFiles> &written);
    void reset();
    void launch(const QString &extractor, const QStringList &args);
    void signalChild(int signal);
    void escalateStop();
    void endStop();
    void readAvailableOutput();
    void handleExit(QProcess *process, int exitCode, QProcess::ExitStatus status);
    void handleLaunchError(QProcess *process, QProcess::ProcessError error);
    void cutLines(QStringView text);
    void processLine(QStringView line);
    void finish(qint32 exitCode, bool bySignal);
    void countWritten();
    // Brings the silence and the estimate up to the clock; clears them when no rip runs.
    void updateTimings();

    bool m_isRunning = false;
    RipPhase m_phase;
    std::optional<QDateTime> m_startDate;
    QStringList m_tail;
    RipProgress m_progress;
    // What the change signals last told: the fields above are always the newest.
    RipProgress m_announcedProgress;
    QStringList m_announcedTail;
    bool m_tailAnnounced = true;
    QTimer m_announcement;
    QProcess *m_process = nullptr;
    // The user asked the running child to stop.
    bool m_stopRequested = false;
    // The last signal a stop sent; the next one follows when the grace runs out.
    enum class StopStage { none, interrupted, terminated, killed };
    StopStage m_stopStage = StopStage::none;
    std::chrono::milliseconds m_interruptGrace{5000};
    std::chrono::milliseconds m_terminateGrace{3000};
    QTimer m_stopGrace;
    OutputDecoder m_outputDecoder;
    LineCutter m_readBuffer;
    QString m_writtenFolder;
    // The folder recorded before the launch, which waits for it meanwhile.
    FolderSnapshot m_writtenBefore;
    bool m_launchPending = false;

    Clock m_clock;
    std::chrono::seconds m_stallThreshold{30};
    QTimer m_timingsTick;
    std::chrono::milliseconds m_runStart{0};
    std::chrono::milliseconds m_lastOutput{0};
    RemainingTimeEstimator m_estimator;
    int m_silentSeconds = 0;
    bool m_isStalled = false;
    std::optional<int> m_remainingSeconds;

    std::optional<WrittenFiles> m_written;
    // Bumped at every start, so a count of an earlier run is dropped.
    quint64 m_writtenGeneration = 0;
    // Declared last: it is stopped and joined before anything it reports to goes.
    std::jthread m_writtenWalk;
};
