// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

#include "common/folderopener.h"
#include "common/setifchanged.h"
#include "rip/ripavailability.h"
#include "rip/ripjob.h"
#include "rip/ripqueue.h"
#include "rip/ripsettings.h"
#include "scan/networkscan.h"
#include "source/sourcecheck.h"

#include <memory>
#include <type_traits>

class QueueStore;

// The getter and setter of a setting QML edits as RipSettings holds it: `field` names both the
// member of RipSettings and the property, whose signal is fieldChanged.
#define TOLVANE_RIP_SETTING(Type, field, setter)                                                   \
    Type field() const {                                                                           \
        return m_settings.field;                                                                   \
    }                                                                                              \
    void setter(const Type &value) {                                                               \
        updateSetting(&RipSettings::field, value, &RipController::field##Changed);                 \
    }

// The controller behind the rip screen: the settings the user edits, and the owner of the
// source check, the network scan, the queue and each rip's job. It only wires: a Start or the
// queue's turn makes a job from a copy of the settings, and the screens bind to that job.
class RipController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(SourceCheck *sourceCheck READ sourceCheck CONSTANT)
    Q_PROPERTY(NetworkScan *networkScan READ networkScan CONSTANT)
    Q_PROPERTY(RipQueue *queue READ queue CONSTANT)
    // Opens the folder of what a rip wrote, and says when nothing could.
    Q_PROPERTY(FolderOpener *folderOpener READ folderOpener CONSTANT)
    // The current or the most recent rip; null before the first Start.
    Q_PROPERTY(RipJob *job READ job NOTIFY jobChanged)

    Q_PROPERTY(QString inputPath READ inputPath WRITE setInputPath NOTIFY inputPathChanged)
    Q_PROPERTY(QString outputDir READ outputDir WRITE setOutputDir NOTIFY outputDirChanged)
    Q_PROPERTY(QString trackSelection READ trackSelection WRITE setTrackSelection NOTIFY
                   trackSelectionChanged)
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(QString channels READ channels WRITE setChannels NOTIFY channelsChanged)
    // The same choices as values.
    Q_PROPERTY(
        RipChoice::Format formatKind READ formatKind WRITE setFormatKind NOTIFY formatChanged)
    Q_PROPERTY(RipChoice::Channels channelsKind READ channelsKind WRITE setChannelsKind NOTIFY
                   channelsChanged)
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
    // After a done rip, a sha256sum manifest of what it wrote.
    Q_PROPERTY(
        bool writeManifest READ writeManifest WRITE setWriteManifest NOTIFY writeManifestChanged)

    // A job runs, from its Start until its end is handled.
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(RipAvailability availability READ availability NOTIFY availabilityChanged)

public:
    explicit RipController(QObject *parent = nullptr);
    ~RipController() override;

    SourceCheck *sourceCheck() const { return m_sourceCheck; }
    NetworkScan *networkScan() const { return m_networkScan; }
    RipQueue *queue() const { return m_queue; }
    FolderOpener *folderOpener() const { return m_folderOpener; }
    RipJob *job() const { return m_job; }

    // Setters change nothing while the settings are locked.
    TOLVANE_RIP_SETTING(QString, inputPath, setInputPath)
    TOLVANE_RIP_SETTING(QString, outputDir, setOutputDir)
    TOLVANE_RIP_SETTING(QString, trackSelection, setTrackSelection)
    // A format and a channel choice go by their display names; an unknown name changes nothing.
    QString format() const;
    void setFormat(const QString &name);
    QString channels() const;
    void setChannels(const QString &name);
    RipFormat formatKind() const { return m_settings.format; }
    void setFormatKind(RipFormat format);
    RipChannels channelsKind() const { return m_settings.channels; }
    void setChannelsKind(RipChannels channels);
    // The options of ripOptions, by their property names.
    TOLVANE_RIP_SETTING(bool, convertDSTtoDSD, setConvertDSTtoDSD)
    TOLVANE_RIP_SETTING(bool, exportCUE, setExportCUE)
    TOLVANE_RIP_SETTING(bool, includePauses, setIncludePauses)
    TOLVANE_RIP_SETTING(bool, dsfNoPad, setDsfNoPad)
    TOLVANE_RIP_SETTING(bool, artistInFolder, setArtistInFolder)
    TOLVANE_RIP_SETTING(bool, performerInFile, setPerformerInFile)
    TOLVANE_RIP_SETTING(bool, printOnly, setPrintOnly)
    TOLVANE_RIP_SETTING(bool, concatenate, setConcatenate)
    TOLVANE_RIP_SETTING(bool, writeManifest, setWriteManifest)

    bool isRunning() const;
    // The settings and the source hold still during a queue run.
    bool settingsLocked() const { return m_availability.settingsLocked; }
    const RipAvailability &availability() const { return m_availability; }

    Q_INVOKABLE QStringList buildArgs() const;

    // Starts a rip of the source with the settings as they are now; ignored while a job runs
    // or the queue does.
    Q_INVOKABLE void start();
    // Stops the job, or during a queue run the queue.
    Q_INVOKABLE void stop();
    // Checks the source again at once, unless a rip or the queue holds it.
    Q_INVOKABLE void checkSourceAgain();
    // Adds the source to the queue and empties the field, when the queue takes it.
    Q_INVOKABLE void queueSource();
    // Dropped, chosen or handed-over paths. While idle one file becomes the source and a
    // folder or several join the queue; while a job or the queue runs, all join the queue.
    Q_INVOKABLE void takePaths(const QStringList &paths);
    // Shows in the file manager what the job shown wrote, selected: a single rip's files, a
    // queued disc's folder; with nothing written, the job's or else the output folder.
    Q_INVOKABLE void openOutputFolder() const;

    // How each job keeps time and how patient it is, the running one included; tests shorten
    // and move them.
    void setClock(ExtractorRun::Clock clock);
    void setStallThreshold(std::chrono::seconds threshold);
    void setStopGrace(std::chrono::milliseconds afterInterrupt,
                      std::chrono::milliseconds afterTerminate);
    void setTimingsTick(std::chrono::milliseconds tick);

signals:
    void jobChanged();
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
    void isRunningChanged();
    void availabilityChanged();

private:
    template<typename T>
    void updateSetting(T RipSettings::*field, const T &value, void (RipController::*changed)()) {
        if (settingsLocked() || !assignIfChanged(m_settings.*field, value))
            return;
        emit(this->*changed)();
        updateDerived();
        // The waiting items are to be ripped with the settings as they are now; the source is
        // not one of them.
        bool isSource = false;
        if constexpr (std::is_same_v<T, QString>)
            isSource = field == &RipSettings::inputPath;
        if (!isSource && m_queue->waitingCount() > 0)
            saveQueue();
    }
    // Brings the values derived from the settings, the job and the queue up to date.
    void updateDerived();
    void wireQueue();
    // Keeps the queue in the file it names, and takes what that file holds: its items, and
    // while some wait, the settings they were to be ripped with.
    void keepQueueIn(const QString &path);
    // Writes the queue, with the settings while items wait, into its file.
    void saveQueue();
    // The settings a saved queue kept, all but the source.
    void takeQueueSettings(const RipSettings &settings);
    // Makes and starts the job of one rip of `source`; the queue's jobs belong to the queue.
    void startJob(const QString &source, bool forQueue);
    void jobRunningChanged();
    void retune();
    // The album the check found for `source`, when its last finished check was of it.
    std::optional<QString> checkedAlbum(const QString &source) const;

    RipSettings m_settings;
    ExtractorRun::Tuning m_tuning;
    RipAvailability m_availability;
    SourceCheck *const m_sourceCheck;
    NetworkScan *const m_networkScan;
    RipQueue *const m_queue;
    FolderOpener *const m_folderOpener;
    QPointer<RipJob> m_job;
    bool m_jobIsQueued = false;
    // Declared last: it writes what it still holds when the controller goes.
    std::unique_ptr<QueueStore> m_store;
};
