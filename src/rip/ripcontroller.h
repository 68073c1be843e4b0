// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <optional>

#include "rip/extractorrun.h"
#include "rip/ripqueue.h"
#include "rip/ripsettings.h"
#include "scan/networkscan.h"
#include "source/sourcecheck.h"

// The controller behind the rip screen: the rip settings, and the extractor run and its
// progress as QML sees them. It owns the run, the source check, the network scan and the queue,
// and wires the rules between them.
class RipController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(SourceCheck *sourceCheck READ sourceCheck CONSTANT)
    Q_PROPERTY(NetworkScan *networkScan READ networkScan CONSTANT)
    Q_PROPERTY(RipQueue *queue READ queue CONSTANT)

    // --- rip settings ---
    Q_PROPERTY(QString inputPath READ inputPath WRITE setInputPath NOTIFY inputPathChanged)
    Q_PROPERTY(QString outputDir READ outputDir WRITE setOutputDir NOTIFY outputDirChanged)
    Q_PROPERTY(QString trackSelection READ trackSelection WRITE setTrackSelection NOTIFY
                   trackSelectionChanged)
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(QString channels READ channels WRITE setChannels NOTIFY channelsChanged)
    Q_PROPERTY(bool convertDSTtoDSD READ convertDSTtoDSD WRITE setConvertDSTtoDSD NOTIFY
                   convertDSTtoDSDChanged)
    Q_PROPERTY(bool exportCUE READ exportCUE WRITE setExportCUE NOTIFY exportCUEChanged)
    Q_PROPERTY(
        bool includePauses READ includePauses WRITE setIncludePauses NOTIFY includePausesChanged)
    Q_PROPERTY(bool dsfNoPad READ dsfNoPad WRITE setDsfNoPad NOTIFY dsfNoPadChanged)
    Q_PROPERTY(bool artistInFolder READ artistInFolder WRITE setArtistInFolder NOTIFY
                   artistInFolderChanged)
    Q_PROPERTY(bool performerInFile READ performerInFile WRITE setPerformerInFile NOTIFY
                   performerInFileChanged)
    Q_PROPERTY(bool printOnly READ printOnly WRITE setPrintOnly NOTIFY printOnlyChanged)
    Q_PROPERTY(bool concatenate READ concatenate WRITE setConcatenate NOTIFY concatenateChanged)
    Q_PROPERTY(
        bool writeManifest READ writeManifest WRITE setWriteManifest NOTIFY writeManifestChanged)
    // How many of the nine options are switched on, whether or not their boxes are enabled.
    Q_PROPERTY(int optionCount READ optionCount NOTIFY optionCountChanged)
    Q_PROPERTY(bool dsfNoPadApplies READ dsfNoPadApplies NOTIFY dsfNoPadAppliesChanged)
    // Concatenating means something only for a track selection.
    Q_PROPERTY(bool concatenateApplies READ concatenateApplies NOTIFY concatenateAppliesChanged)
    // A blank source only holds back a start: a running rip or queue can always be stopped.
    Q_PROPERTY(bool canStart READ canStart NOTIFY canStartChanged)
    // The settings and the source hold still during a queue run, so every disc of it gets the
    // same; a single rip leaves them free for the next.
    Q_PROPERTY(bool settingsLocked READ settingsLocked NOTIFY settingsLockedChanged)
    // Why the settings are locked, for the locked controls' readers; empty when they are not.
    Q_PROPERTY(QString lockReason READ lockReason NOTIFY settingsLockedChanged)
    // The source can join the queue: there is one, and the queue is not running.
    Q_PROPERTY(bool canQueueSource READ canQueueSource NOTIFY canQueueSourceChanged)

    // --- run and progress ---
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(RipPhase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QVariant startDate READ startDateForQml NOTIFY startDateChanged)
    Q_PROPERTY(QStringList tail READ tail NOTIFY tailChanged)
    Q_PROPERTY(int filePercent READ filePercent NOTIFY filePercentChanged)
    Q_PROPERTY(QVariant totalPercent READ totalPercentForQml NOTIFY totalPercentChanged)
    Q_PROPERTY(QVariant currentTrack READ currentTrackForQml NOTIFY currentTrackChanged)
    Q_PROPERTY(QVariant totalTracks READ totalTracksForQml NOTIFY totalTracksChanged)
    Q_PROPERTY(QVariant currentFile READ currentFileForQml NOTIFY currentFileChanged)
    Q_PROPERTY(double displayProgress READ displayProgress NOTIFY displayProgressChanged)
    // What a done rip wrote into the output folder; null until counted.
    Q_PROPERTY(QVariant written READ writtenForQml NOTIFY writtenChanged)
    // Whole seconds since the extractor last printed anything, while it runs; 0 otherwise.
    Q_PROPERTY(int silentSeconds READ silentSeconds NOTIFY silentSecondsChanged)
    // The silence has lasted long enough to tell the user.
    Q_PROPERTY(bool isStalled READ isStalled NOTIFY isStalledChanged)
    // The estimated seconds the rip still needs, or null while there is no estimate.
    Q_PROPERTY(QVariant remainingSeconds READ remainingSecondsForQml NOTIFY remainingSecondsChanged)
    // Stop was pressed and the extractor has not ended yet.
    Q_PROPERTY(bool isStopping READ isStopping NOTIFY isStoppingChanged)

public:
    explicit RipController(QObject *parent = nullptr);

    SourceCheck *sourceCheck() const { return m_sourceCheck; }
    NetworkScan *networkScan() const { return m_networkScan; }
    RipQueue *queue() const { return m_queue; }

    // --- rip settings ---
    QString inputPath() const;
    void setInputPath(const QString &path);
    QString outputDir() const;
    void setOutputDir(const QString &dir);
    QString trackSelection() const;
    void setTrackSelection(const QString &selection);
    QString format() const;
    void setFormat(const QString &name);
    QString channels() const;
    void setChannels(const QString &name);
    bool convertDSTtoDSD() const;
    void setConvertDSTtoDSD(bool on);
    bool exportCUE() const;
    void setExportCUE(bool on);
    bool includePauses() const;
    void setIncludePauses(bool on);
    bool dsfNoPad() const;
    void setDsfNoPad(bool on);
    bool artistInFolder() const;
    void setArtistInFolder(bool on);
    bool performerInFile() const;
    void setPerformerInFile(bool on);
    bool printOnly() const;
    void setPrintOnly(bool on);
    bool concatenate() const;
    void setConcatenate(bool on);
    bool writeManifest() const;
    void setWriteManifest(bool on);
    int optionCount() const { return m_optionCount; }
    bool dsfNoPadApplies() const { return m_dsfNoPadApplies; }
    bool concatenateApplies() const { return m_concatenateApplies; }
    bool canStart() const { return m_canStart; }
    bool settingsLocked() const { return m_settingsLocked; }
    QString lockReason() const;
    bool canQueueSource() const { return m_canQueueSource; }

    Q_INVOKABLE QStringList buildArgs() const;

    // --- run and progress ---
    bool isRunning() const;
    const RipPhase &phase() const { return m_run->phase(); }
    QVariant startDateForQml() const;
    QStringList tail() const;
    int filePercent() const;
    QVariant totalPercentForQml() const;
    QVariant currentTrackForQml() const;
    QVariant totalTracksForQml() const;
    QVariant currentFileForQml() const;
    double displayProgress() const;
    const std::optional<WrittenFiles> &written() const { return m_run->written(); }
    QVariant writtenForQml() const;

    int silentSeconds() const { return m_run->silentSeconds(); }
    bool isStalled() const { return m_run->isStalled(); }
    QVariant remainingSecondsForQml() const;
    bool isStopping() const { return m_run->isStopping(); }

    Q_INVOKABLE void start();
    // Stops the rip, or during a queue run the queue.
    Q_INVOKABLE void stop();
    // Adds the source to the queue and empties the field, when the queue takes it.
    Q_INVOKABLE void queueSource();
    // Dropped or chosen paths: one file becomes the source; a folder or several join the queue.
    Q_INVOKABLE void takePaths(const QStringList &paths);
    // Opens the output folder in the desktop's file manager.
    Q_INVOKABLE void openOutputFolder() const;

    // A monotonic clock, for the silence and the estimate; tests put in one they move.
    using Clock = ExtractorRun::Clock;
    void setClock(Clock clock) { m_run->setClock(std::move(clock)); }
    // How long the extractor may say nothing before the user is told (30 s).
    void setStallThreshold(std::chrono::seconds threshold) { m_run->setStallThreshold(threshold); }
    // How long a stopping extractor may take before SIGTERM (5 s) and then SIGKILL (3 s).
    void setStopGrace(std::chrono::milliseconds afterInterrupt,
                      std::chrono::milliseconds afterTerminate) {
        m_run->setStopGrace(afterInterrupt, afterTerminate);
    }

    // The extractor's merged output as it arrives; bytes may split a character or a line.
    void decodeOutput(QByteArrayView bytes);

signals:
    void inputPathChanged();
    void outputDirChanged();
    void trackSelectionChanged();
    void formatChanged();
    void channelsChanged();
    void convertDSTtoDSDChanged();
    void exportCUEChanged();
    void includePausesChanged();
    void dsfNoPadChanged();
    void artistInFolderChanged();
    void performerInFileChanged();
    void printOnlyChanged();
    void concatenateChanged();
    void writeManifestChanged();
    void optionCountChanged();
    void dsfNoPadAppliesChanged();
    void concatenateAppliesChanged();
    void canStartChanged();
    void settingsLockedChanged();
    void canQueueSourceChanged();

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
    // A run has ended and everything about it is known, the written files included.
    void runEnded();
    void silentSecondsChanged();
    void isStalledChanged();
    void remainingSecondsChanged();
    void isStoppingChanged();

private:
    template<typename T>
    bool updateSetting(T RipSettings::*field, const T &value, void (RipController::*changed)());
    // Brings the values derived from the settings and the run up to date.
    void updateDerived();
    // Forwards the run's reports as the controller's own.
    void relayRun();
    void startRun();
    void interruptRun();

    RipSettings m_settings;
    int m_optionCount = 0;
    bool m_dsfNoPadApplies = false;
    bool m_concatenateApplies = false;
    bool m_canStart = false;
    bool m_settingsLocked = false;
    bool m_canQueueSource = false;
    ExtractorRun *const m_run;
    SourceCheck *const m_sourceCheck;
    NetworkScan *const m_networkScan;
    RipQueue *const m_queue;
    // The user's own source text from before the queue run, given back when it ends.
    QString m_sourceBeforeQueue;
};
