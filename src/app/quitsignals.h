// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "common/filedescriptor.h"

#include <QObject>

#include <array>
#include <csignal>

namespace tolvane {

// The signals that end a desktop session's programs, SIGTERM and SIGHUP at logout and SIGINT
// from a closed terminal, turned into received() on the event loop, so the app can stop its
// rip the orderly way and save its queue before it quits. The handler only writes the signal
// number into a pipe that the notifier reads. A signal the app was started with ignored
// (nohup, a script's background job) stays ignored, except SIGTERM. One instance at a time;
// the destructor puts the earlier handling back.
class QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

signals:
    void received(int signal);

private:
    // The pipe's read and write ends, both -1 when it could not be made.
    QuitSignals(std::array<int, 2> pipeEnds, QObject *parent);
    void readPipe();

    FileDescriptor m_readEnd;
    FileDescriptor m_writeEnd;
    static constexpr std::array<int, 3> caught{SIGTERM, SIGHUP, SIGINT};
    std::array<struct sigaction, caught.size()> m_previous{};
    std::array<bool, caught.size()> m_installed{};
};

} // namespace tolvane
