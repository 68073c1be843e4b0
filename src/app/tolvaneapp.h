// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include "app/filehandover.h"
#include "isofix/fixisocontroller.h"
#include "rip/ripcontroller.h"

// The app behind its one window: it owns the two controllers for the window's whole life and
// the hand-over of files, and keeps the rules of opening files and of quitting. The window
// only answers its signals: it shows the rip screen, raises itself, asks whether to stop the
// rip, and closes.
class TolvaneApp : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(RipController *ripController READ ripController CONSTANT)
    Q_PROPERTY(FixISOController *fixController READ fixController CONSTANT)
    Q_PROPERTY(FileHandOver *handOver READ handOver CONSTANT)
    // Quitting has been agreed to: the rip and the repair are being stopped, and the window
    // closes once both have ended. Until then it stays, and the app keeps answering a second
    // launch.
    Q_PROPERTY(bool quitting READ quitting NOTIFY quittingChanged)

public:
    explicit TolvaneApp(QObject *parent = nullptr);

    RipController *ripController() const { return m_ripController; }
    FixISOController *fixController() const { return m_fixController; }
    FileHandOver *handOver() const { return m_handOver; }
    bool quitting() const { return m_quitting; }

    // Files named at launch or handed over by a later launch go to the rip as a drop does:
    // while idle one becomes the source and several join the queue; during a rip they all
    // join the queue. Those that cannot be opened are named. True when any was taken.
    Q_INVOKABLE bool open(const QList<QUrl> &files);
    Q_INVOKABLE void raise();
    // Stops the rip (during a queue run the queue) and the repair, and closes the window once
    // nothing runs; the way of Stop and Quit, and of a logout, which does not ask.
    Q_INVOKABLE void quitWhenStopped();
    // Whether the window may close now. During a rip or a repair it may not: the user is asked
    // first, unless quitting was agreed to already, and the window then waits for their end.
    Q_INVOKABLE bool mayClose();
    // What closing asks now: the rip's question, or the repair's.
    Q_INVOKABLE QString quitQuestion() const;

signals:
    // The window shows the rip screen, which takes the files.
    void openRequested();
    void raiseRequested();
    void quitQuestionRequested();
    // Nothing runs any more after quitting was agreed to: the window closes.
    void quitRequested();
    void quittingChanged();

private:
    bool working() const;

    RipController *const m_ripController;
    FixISOController *const m_fixController;
    FileHandOver *const m_handOver;
    bool m_quitting = false;
};
