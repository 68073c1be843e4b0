// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QByteArray>
#include <QFile>

// AddressSanitizer keeps freed memory in quarantine and shadows every byte: what the process
// holds then tells nothing of what the code holds, so rows that measure memory skip.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool memoryFiguresHold = false;
#else
inline constexpr bool memoryFiguresHold = true;
#endif

// A memory figure from /proc/PID/status ("VmRSS", "VmHWM"), of this process when pid is 0, in
// KiB; 0 when unknown.
inline qint64 statusKiB(const QByteArray &field, qint64 pid = 0) {
    QFile status(pid == 0 ? QStringLiteral("/proc/self/status")
                          : QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The most this process has held in memory so far (VmHWM), in KiB; 0 when unknown.
inline qint64 peakResidentKiB() {
    return statusKiB("VmHWM");
}

// Starts the peak over from what the process holds now.
inline void restartPeakResident() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}
