// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <deque>
#include <optional>

// The time a rip still needs, from the pace of its progress over the last minute (and at least
// its last four steps, for progress that moves in coarse steps). Samples are (seconds since the
// run started, progress 0…1) in time order; a run starts at (0, 0). Between steps the estimate
// counts down, and it follows a changed pace over some seconds instead of at once.
class RemainingTimeEstimator {
public:
    void addSample(double seconds, double progress);
    // Null until progress reaches 2 % and 10 s have passed, while progress is stuck for 30 s
    // and for four times its usual step, and after such a silence until progress has grown twice.
    std::optional<double> remainingSeconds() const { return m_estimate; }

private:
    struct Point {
        double seconds;
        double progress;
    };
    // The progress at `seconds`, on the line through the points where it grew.
    double progressAt(double seconds) const;
    // Where the pace is read from: a minute back, or four steps when they take longer.
    double windowStart() const;
    double usualStep() const;
    double silenceBound() const;
    std::optional<double> paceEstimate(double now) const;

    // Where progress grew, oldest first, from the run's start.
    std::deque<Point> m_steps{Point{0, 0}};
    double m_lastSeconds = 0;
    std::optional<double> m_estimate;
};
