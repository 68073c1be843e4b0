// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/tolvaneapp.h"

TolvaneApp::TolvaneApp(QObject *parent)
    : QObject(parent)
    , m_ripController(new RipController(this))
    , m_fixController(new FixISOController(this))
    , m_handOver(new FileHandOver(this)) {
    connect(m_ripController, &RipController::isRunningChanged, this, [this] {
        if (m_quitting && !m_ripController->isRunning())
            emit quitRequested();
    });
}

bool TolvaneApp::open(const QList<QUrl> &files) {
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
    if (!m_ripController->isRunning())
        emit quitRequested();
}

bool TolvaneApp::mayClose() {
    if (!m_ripController->isRunning())
        return true;
    if (!m_quitting)
        emit quitQuestionRequested();
    return false;
}
