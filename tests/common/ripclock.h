// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/ripcontroller.h"

#include <chrono>

// Gives the controller a clock that from now on runs `rate` times as fast as real time and
// `ahead` in front of it, so silences and estimates of minutes show within a moment. Each call
// should move the clock forward from where the last one left it.
inline void paceRipClock(RipController *rip, double rate,
                         std::chrono::milliseconds ahead = std::chrono::milliseconds(0)) {
    using namespace std::chrono;
    const auto origin = steady_clock::now();
    const milliseconds originReading = duration_cast<milliseconds>(origin.time_since_epoch());
    rip->setClock([origin, originReading, rate, ahead] {
        const duration<double, std::milli> passed = steady_clock::now() - origin;
        return originReading + ahead + milliseconds(qint64(passed.count() * rate));
    });
}
