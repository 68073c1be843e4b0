#pragma once

#include <QDateTime>
#include <QObject>
#include <QProcess>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "rip/ripoutput.h"
#include "rip/ripsettings.h"

class SourceProber;

// The one controller behind the rip screen: rip settings, the extractor run and its progress
// (rip/), the source check (source/) and the network scan (scan/). Each part lives in its
// own source file in the folder of its subsystem.
class RipController : public QObject {
    Q_OBJECT
    QML_ELEMENT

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

    // --- run and progress ---
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(QVariantMap phase READ phaseForQml NOTIFY phaseChanged)
    Q_PROPERTY(QVariant startDate READ startDateForQml NOTIFY startDateChanged)
    Q_PROPERTY(QStringList tail READ tail NOTIFY tailChanged)
    Q_PROPERTY(int filePercent READ filePercent NOTIFY filePercentChanged)
    Q_PROPERTY(QVariant totalPercent READ totalPercentForQml NOTIFY totalPercentChanged)
    Q_PROPERTY(QVariant currentTrack READ currentTrackForQml NOTIFY currentTrackChanged)
    Q_PROPERTY(QVariant totalTracks READ totalTracksForQml NOTIFY totalTracksChanged)
    Q_PROPERTY(QVariant currentFile READ currentFileForQml NOTIFY currentFileChanged)
    Q_PROPERTY(double displayProgress READ displayProgress NOTIFY displayProgressChanged)

    // --- source check ---
    Q_PROPERTY(QVariantMap sourceStatus READ sourceStatusForQml NOTIFY sourceStatusChanged)

    // --- network scan ---
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
    Q_PROPERTY(QVariantMap scanProgress READ scanProgressForQml NOTIFY scanProgressChanged)
    Q_PROPERTY(QVariantList scanResults READ scanResultsForQml NOTIFY scanResultsChanged)
    Q_PROPERTY(bool lastScanFinished READ lastScanFinished NOTIFY lastScanFinishedChanged)
    Q_PROPERTY(QString scanError READ scanError NOTIFY scanErrorChanged)

public:
    explicit RipController(QObject *parent = nullptr);
    ~RipController() override;

    // --- rip settings ---
    QString inputPath() const;
    void setInputPath(const QString &path);
    QString outputDir() const;
    void setOutputDir(const QString &dir);
    QString trackSelection() const;
    void setTrackSelection(const QString &selection);
    QString format() const;
    void setFormat(const QString &displayName);
    QString channels() const;
    void setChannels(const QString &displayName);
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

    Q_INVOKABLE QStringList buildArgs() const;

    // --- run and progress ---
    bool isRunning() const;
    QVariantMap phaseForQml() const;
    QVariant startDateForQml() const;
    QStringList tail() const;
    int filePercent() const;
    QVariant totalPercentForQml() const;
    QVariant currentTrackForQml() const;
    QVariant totalTracksForQml() const;
    QVariant currentFileForQml() const;
    double displayProgress() const;

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

    // The extractor's merged output as it arrives; bytes may split a character or a line.
    void decodeOutput(QByteArrayView bytes);

    // --- source check ---
    QVariantMap sourceStatusForQml() const;
    Q_INVOKABLE void scheduleProbe(qulonglong delayMs);
    Q_INVOKABLE void cancelActiveProbe();

    // --- network scan ---
    bool scanning() const;
    QVariantMap scanProgressForQml() const;
    QVariantList scanResultsForQml() const;
    bool lastScanFinished() const;
    // Why the last sweep stopped before every host was probed (the system's text), else empty.
    QString scanError() const;
    Q_INVOKABLE void startNetworkScan();
    Q_INVOKABLE void cancelNetworkScan();
    Q_INVOKABLE void applyScanHit(const QVariantMap &hit);
    Q_INVOKABLE void dismissScanResults();
    // Where scans look, for tests: the subnet prefixes to sweep and the port to probe.
    void setScanTarget(std::function<QStringList()> subnetSource, quint16 port = 2002);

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

    void sourceStatusChanged();

    void scanningChanged();
    void scanProgressChanged();
    void scanResultsChanged();
    void lastScanFinishedChanged();
    void scanErrorChanged();

private:
    // --- rip settings, run and progress ---
    template<typename T>
    bool updateSetting(T RipSettings::*field, const T &value, void (RipController::*changed)());
    void setRunning(bool running);
    void setPhase(const RipPhase &phase);
    void setStartDate(const std::optional<QDateTime> &date);
    void setTail(const QStringList &tail);
    void setProgress(const RipProgress &progress);
    void resetRipState();
    void launch(const QString &extractor, const QStringList &args);
    void readAvailableOutput();
    void handleExit(QProcess *process, int exitCode);
    void handleLaunchError(QProcess *process, QProcess::ProcessError error);
    void cutLines(QStringView text);
    void processLine(QStringView line);
    void finishRun(qint32 exitCode);

    RipSettings m_settings;
    bool m_isRunning = false;
    RipPhase m_phase;
    std::optional<QDateTime> m_startDate;
    QStringList m_tail;
    RipProgress m_progress;
    QProcess *m_process = nullptr;
    OutputDecoder m_outputDecoder;
    LineCutter m_readBuffer;

    // --- source check ---
    // The prober is a child of this controller and holds sourceStatus.
    static SourceProber *makeSourceProber(RipController *controller);
    SourceProber *const m_sourceProber = makeSourceProber(this);

    // --- network scan ---
    struct ScanState;
    static std::shared_ptr<ScanState> makeScanState(RipController &owner);
    // Shared only so that this header needn't see ScanState.
    const std::shared_ptr<ScanState> m_scan = makeScanState(*this);
};
