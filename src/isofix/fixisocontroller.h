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

#include "common/folderopener.h"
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
    // Opens the folder of the repaired image, and says when nothing could.
    Q_PROPERTY(FolderOpener *folderOpener READ folderOpener CONSTANT)
    Q_PROPERTY(QString outputPath READ outputPath WRITE setOutputPath NOTIFY outputPathChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(QString outputNameSuggestion READ outputNameSuggestion NOTIFY outputPathChanged)
    // What the status line tells: how it shows follows from this, not from the progress.
    Q_PROPERTY(StatusKind statusKind READ statusKind NOTIFY statusChanged)
    // "4.0 GB written" after a repair that wrote its image; empty otherwise.
    Q_PROPERTY(QString writtenText READ writtenText NOTIFY statusChanged)
    // "disc.fixed.iso exists. Replace it?" while a start waits for the answer; empty otherwise.
    Q_PROPERTY(QString replaceQuestion READ replaceQuestion NOTIFY replaceQuestionChanged)
    // What quitting asks while a repair runs (isRunning): quitting cancels it.
    Q_PROPERTY(QString quitQuestion READ quitQuestion CONSTANT)

public:
    enum class StatusKind { info, succeeded, failed };
    Q_ENUM(StatusKind)

    explicit FixISOController(QObject *parent = nullptr);
    explicit FixISOController(FixISOConversion conversion, QObject *parent = nullptr);
    // Does not wait for a run: the run finishes its image on its own and drops its updates.
    ~FixISOController() override;

    FolderOpener *folderOpener() const { return m_folderOpener; }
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
    QString replaceQuestion() const { return m_replaceQuestion; }
    QString quitQuestion() const;

    // Starts a repair; when the output exists, asks first (replaceQuestion).
    Q_INVOKABLE void start();
    // The answers to replaceQuestion: start, replacing the output, or leave it.
    Q_INVOKABLE void replaceAndStart();
    Q_INVOKABLE void keepOutput();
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
    void replaceQuestionChanged();
    // A run ended with the image written (with its path) or with an error (with its text); a
    // cancelled run does not count.
    void repairEnded(bool succeeded, const QString &outputPathOrError);

private:
    struct ControllerLink;

    static void run(FixISOConversion conversion, QString input, QString output,
                    std::stop_token cancellation, std::shared_ptr<ControllerLink> link);
    // Starts the run on paths that passed the checks of start().
    void launch(const QString &input, const QString &output);
    // The output proposed for `input`, which follows the input until the user sets one.
    void proposeOutput(const QString &input);
    void setReplaceQuestion(const QString &question);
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
    // The output is the proposal for the input, not a path the user set.
    bool m_outputProposed = false;
    QString m_replaceQuestion;
    double m_progress = 0.0;
    QString m_status;
    StatusKind m_statusKind = StatusKind::info;
    QString m_writtenText;
    // The status asks for the paths, and goes once both are set.
    bool m_asksForPaths = false;
    // The image the last run that passed its checks writes, `~` expanded.
    QString m_runOutput;
    FolderOpener *const m_folderOpener;
    bool m_isRunning = false;
    std::stop_source m_currentTask{std::nostopstate};
    std::shared_ptr<ControllerLink> m_link;
    QTimer m_reportTimer;
    std::thread m_worker;
};
