// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "common/childprocess.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>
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

// The process group and the state of a /proc/PID/stat line; the command name in brackets
// may hold spaces and brackets of its own, so the fields are counted from its last ')'.
struct StatFields {
    char state = '?';
    qint64 group = 0;
};

StatFields statFields(const QByteArray &line) {
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    // After the name: state, parent, process group.
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    if (fields.size() < 3 || fields[0].isEmpty())
        return {};
    return {fields[0].at(0), fields[2].toLongLong()};
}

} // namespace

void endWithParent(QProcess &process, ChildGroup group) {
    const pid_t parent = ::getpid();
    const bool ownGroup = group == ChildGroup::own;
    process.setChildProcessModifier([parent, ownGroup] {
        restoreDefaultSignals();
        if (ownGroup)
            ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before the prctl sends nothing; the child then has a new parent.
        if (::getppid() != parent)
            ::_exit(127);
    });
}

void signalProcessGroup(qint64 group, int signal) {
    if (group > 0)
        ::kill(-pid_t(group), signal);
}

bool processGroupHasLiveMembers(qint64 group) {
    if (group <= 0 || (::kill(-pid_t(group), 0) != 0 && errno == ESRCH))
        return false;
    const QStringList processes =
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &process : processes) {
        if (!process.front().isDigit())
            continue;
        QFile stat(QStringLiteral("/proc/") + process + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const StatFields fields = statFields(stat.readAll());
        if (fields.group == group && fields.state != 'Z' && fields.state != 'X')
            return true;
    }
    return false;
}
