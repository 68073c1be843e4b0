// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QByteArray>
#include <QFile>

// A memory field of /proc/PID/status ("VmRSS:", "VmHWM:") in KiB, of this process when pid is
// 0; 0 when unknown.
inline qint64 procStatusKiB(const QByteArray &field, qint64 pid = 0) {
    QFile status(pid == 0 ? QStringLiteral("/proc/self/status")
                          : QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The most this process has held in memory so far (VmHWM), in KiB; 0 when unknown.
inline qint64 peakResidentKiB() {
    return procStatusKiB("VmHWM:");
}
