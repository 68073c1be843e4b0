// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// A timer ticking on the GUI thread at a short interval; the longest gap between two ticks is
// the longest time the event loop was held up.
class StallWatch {
public:
    explicit StallWatch(int intervalMs) {
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(intervalMs);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { noteGap(); });
    }

    void start() {
        m_sinceTick.start();
        m_ticker.start();
    }
    // Counts the gap since the last tick too.
    void stop() {
        noteGap();
        m_ticker.stop();
    }
    double longestStallMs() const { return double(m_longestGapNs) / 1e6; }

private:
    void noteGap() {
        m_longestGapNs = std::max(m_longestGapNs, m_sinceTick.nsecsElapsed());
        m_sinceTick.restart();
    }

    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_longestGapNs = 0;
};
