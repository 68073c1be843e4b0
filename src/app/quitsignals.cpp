// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/quitsignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tolvane {

namespace {

// The pipe's write end for the handler; -1 while no QuitSignals lives.
std::atomic<int> signalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// Async-signal-safe: one write, errno kept for the code it interrupted. A full pipe already
// holds a quit request, so a lost byte loses nothing.
void writeSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe.load(), &number, 1);
    errno = savedErrno;
}

std::array<int, 2> openPipe() {
    std::array<int, 2> ends{-1, -1};
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return {-1, -1};
    return ends;
}

} // namespace

QuitSignals::QuitSignals(QObject *parent)
    : QuitSignals(openPipe(), parent) {}

QuitSignals::QuitSignals(std::array<int, 2> pipeEnds, QObject *parent)
    : QObject(parent)
    , m_readEnd(pipeEnds[0])
    , m_writeEnd(pipeEnds[1]) {
    // Without a pipe the signals keep their default action: the app ends as before.
    if (!m_readEnd.isOpen())
        return;
    signalPipe.store(m_writeEnd.get());
    auto *notifier = new QSocketNotifier(m_readEnd.get(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignals::readPipe);

    struct sigaction action {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    // Other threads' system calls go on after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < caught.size(); ++i) {
        ::sigaction(caught[i], nullptr, &m_previous[i]);
        if (caught[i] != SIGTERM && m_previous[i].sa_handler == SIG_IGN)
            continue;
        m_installed[i] = ::sigaction(caught[i], &action, nullptr) == 0;
    }
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < caught.size(); ++i) {
        if (m_installed[i])
            ::sigaction(caught[i], &m_previous[i], nullptr);
    }
    signalPipe.store(-1);
}

void QuitSignals::readPipe() {
    unsigned char numbers[64];
    ssize_t count;
    while ((count = ::read(m_readEnd.get(), numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit received(numbers[i]);
    }
}

} // namespace tolvane
