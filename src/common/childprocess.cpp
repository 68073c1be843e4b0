// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "common/childprocess.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Runs in the child between fork and exec: async-signal-safe calls only. A caught signal's
// handler is reset by exec anyway, but an ignored one and the blocked mask would be inherited.
void restoreDefaultSignals() {
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGKILL && signal != SIGSTOP)
            ::sigaction(signal, &defaultAction, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

} // namespace

void endWithParent(QProcess &process) {
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        restoreDefaultSignals();
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before the prctl sends nothing; the child then has a new parent.
        if (::getppid() != parent)
            ::_exit(127);
    });
}
