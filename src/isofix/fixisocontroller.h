// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

#include "isofix/fixiso.h"

// The blocking conversion a run performs; fixISO unless a test puts a gate around it.
using FixISOConversion =
    std::function<FixISOOutcome(const QString &input, const QString &output,
                                const FixISOReport &report, std::stop_token cancellation)>;

// Where an input is written to by default, once it is picked or typed: its folder, its name
// without the last extension, then ".fixed.iso".
QString proposedOutputPath(const QString &inputPath);

// The save dialog's preset name: the last component of the output path, or "fixed.iso".
QString outputNameSuggestionFor(const QString &outputPath);

// Controller behind the ISO repair screen: the two paths, the running conversion on a worker
// thread, its progress and a one-line status.
class FixISOController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString inputPath READ inputPath WRITE setInputPath NOTIFY inputPathChanged)
    Q_PROPERTY(QString outputPath READ outputPath WRITE setOutputPath NOTIFY outputPathChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(QString outputNameSuggestion READ outputNameSuggestion NOTIFY outputPathChanged)
    // What the status line tells: how it shows follows from this, not from the progress.
    Q_PROPERTY(StatusKind statusKind READ statusKind NOTIFY statusChanged)
    // "4.0 GB written" after a repair that wrote its image; empty otherwise.
    Q_PROPERTY(QString writtenText READ writtenText NOTIFY statusChanged)

public:
    enum class StatusKind { info, succeeded, failed };
    Q_ENUM(StatusKind)

    explicit FixISOController(QObject *parent = nullptr);
    explicit FixISOController(FixISOConversion conversion, QObject *parent = nullptr);
    // Does not wait for a run: the run finishes its image on its own and drops its updates.
    ~FixISOController() override;

    QString inputPath() const { return m_inputPath; }
    void setInputPath(const QString &path);
    QString outputPath() const { return m_outputPath; }
    void setOutputPath(const QString &path);
    double progress() const { return m_progress; }
    QString status() const { return m_status; }
    bool isRunning() const { return m_isRunning; }
    QString outputNameSuggestion() const { return outputNameSuggestionFor(m_outputPath); }
    StatusKind statusKind() const { return m_statusKind; }
    QString writtenText() const { return m_writtenText; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void cancel();
    // The paths the file dialogs chose.
    Q_INVOKABLE void applyPickedInput(const QString &path);
    Q_INVOKABLE void applyPickedOutput(const QString &path);
    // Shows the folder of the written image in the desktop's file manager.
    Q_INVOKABLE void openOutputFolder() const;

signals:
    void inputPathChanged();
    void outputPathChanged();
    void progressChanged();
    void statusChanged();
    void isRunningChanged();
    // A run ended with the image written (with its path) or with an error (with its text); a
    // cancelled run does not count.
    void repairEnded(bool succeeded, const QString &outputPathOrError);

private:
    struct ControllerLink;

    static void run(FixISOConversion conversion, QString input, QString output,
                    std::stop_token cancellation, std::shared_ptr<ControllerLink> link);
    void applyReports();
    void applyOutcome(const FixISOOutcome &outcome);
    void setProgress(double progress);
    void dropPathsRequest();
    void setStatus(const QString &status, StatusKind kind = StatusKind::info,
                   const QString &writtenText = {});
    void setRunning(bool running);

    FixISOConversion m_conversion;
    QString m_inputPath;
    QString m_outputPath;
    double m_progress = 0.0;
    QString m_status;
    StatusKind m_statusKind = StatusKind::info;
    QString m_writtenText;
    // The status asks for the paths, and goes once both are set.
    bool m_asksForPaths = false;
    // The image the last run that passed its checks writes, `~` expanded.
    QString m_runOutput;
    bool m_isRunning = false;
    std::stop_source m_currentTask{std::nostopstate};
    std::shared_ptr<ControllerLink> m_link;
    QTimer m_reportTimer;
    std::thread m_worker;
};
