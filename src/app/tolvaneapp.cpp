// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/tolvaneapp.h"

#include <QCoreApplication>

// Treats the rip and the repair as one body of work and makes quitting wait for it.
// quitWhenStopped() sets m_quitting and asks both controllers to stop; their isRunningChanged
// signals lead to the check connected here, which emits quitRequested() once neither runs.
// mayClose() judges by the same state, so it refuses a close while either still runs.
TolvaneApp::TolvaneApp(QObject *parent)
    : QObject(parent)
    , m_ripController(new RipController(this))
    , m_fixController(new FixISOController(this))
    , m_handOver(new FileHandOver(this)) {
    const auto workEnded = [this] {
        if (m_quitting && !working())
            emit quitRequested();
    };
    connect(m_ripController, &RipController::isRunningChanged, this, workEnded);
    connect(m_fixController, &FixISOController::isRunningChanged, this, workEnded);
}

bool TolvaneApp::working() const {
    return m_ripController->isRunning() || m_fixController->isRunning();
}

QString TolvaneApp::quitQuestion() const {
    // A running rip is named first; Stop and Quit stops both.
    return m_ripController->isRunning()
               ? QCoreApplication::translate("QuitQuestion", "A rip is running. Stop it and quit?")
               : m_fixController->quitQuestion();
}

bool TolvaneApp::open(const QList<QUrl> &files) {
    // Emitted before the files are examined, so it comes even when none can be taken.
    emit openRequested();
    const QStringList paths = m_handOver->take(files);
    if (!paths.isEmpty())
        m_ripController->takePaths(paths);
    return !paths.isEmpty();
}

void TolvaneApp::raise() {
    emit raiseRequested();
}

void TolvaneApp::quitWhenStopped() {
    if (!m_quitting) {
        m_quitting = true;
        emit quittingChanged();
    }
    m_ripController->stop();
    m_fixController->cancel();
    // With both idle from the start, no change signal would come to trigger the request.
    if (!working())
        emit quitRequested();
}

bool TolvaneApp::mayClose() {
    if (!working())
        return true;
    if (!m_quitting)
        emit quitQuestionRequested();
    return false;
}
