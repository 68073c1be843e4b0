// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/remainingtime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double paceWindowSeconds = 60;
constexpr std::size_t paceWindowSteps = 4;
// A pause longer than this and than four usual steps is a silence: the pace before it says
// nothing about the pace after it. As long as the rip screen's silence hint waits.
constexpr double silenceSeconds = 30;
// How quickly the estimate follows a changed pace: the gap to it shrinks by two thirds in
// this time.
constexpr double followSeconds = 10;
constexpr double minimumProgress = 0.02;
constexpr double minimumSeconds = 10;

} // namespace

void RemainingTimeEstimator::addSample(double seconds, double progress) {
    if (seconds <= m_lastSeconds)
        return;
    const double elapsed = seconds - std::exchange(m_lastSeconds, seconds);
    if (progress > m_steps.back().progress) {
        // After a silence the pace is measured afresh, from where output resumed; a lone step
        // has no usual pace to tell a silence from.
        if (m_steps.size() > 1 && seconds - m_steps.back().seconds > silenceBound())
            m_steps.clear();
        m_steps.push_back({seconds, std::min(progress, 1.0)});
        // One step at or before the window's start stays, to read the progress there.
        while (m_steps.size() > paceWindowSteps + 1 &&
               m_steps[1].seconds <= seconds - paceWindowSeconds)
            m_steps.pop_front();
    }

    const std::optional<double> atPace = paceEstimate(seconds);
    if (!atPace || !m_estimate) {
        m_estimate = atPace;
        return;
    }
    const double countedDown = std::max(*m_estimate - elapsed, 0.0);
    const double follow = 1 - std::exp(-elapsed / followSeconds);
    m_estimate = countedDown + follow * (*atPace - countedDown);
}

double RemainingTimeEstimator::progressAt(double seconds) const {
    const auto after = std::find_if(m_steps.begin(), m_steps.end(),
                                    [seconds](const Point &p) { return p.seconds > seconds; });
    if (after == m_steps.begin())
        return after->progress;
    const Point &before = *std::prev(after);
    if (after == m_steps.end())
        return before.progress;
    const double share = (seconds - before.seconds) / (after->seconds - before.seconds);
    return before.progress + share * (after->progress - before.progress);
}

double RemainingTimeEstimator::windowStart() const {
    const Point &latest = m_steps.back();
    double since = latest.seconds - paceWindowSeconds;
    if (m_steps.size() > paceWindowSteps)
        since = std::min(since, m_steps[m_steps.size() - 1 - paceWindowSteps].seconds);
    return std::max(since, m_steps.front().seconds);
}

double RemainingTimeEstimator::usualStep() const {
    const double since = windowStart();
    const auto steps = std::count_if(m_steps.begin(), m_steps.end(),
                                     [since](const Point &p) { return p.seconds > since; });
    return steps > 0 ? (m_steps.back().seconds - since) / double(steps) : 0;
}

double RemainingTimeEstimator::silenceBound() const {
    return std::max(silenceSeconds, 4 * usualStep());
}

std::optional<double> RemainingTimeEstimator::paceEstimate(double now) const {
    const Point latest = m_steps.back();
    if (latest.progress < minimumProgress || now < minimumSeconds)
        return std::nullopt;
    const double since = windowStart();
    const double grown = latest.progress - progressAt(since);
    const double waited = now - latest.seconds;
    if (grown <= 0 || waited > silenceBound())
        return std::nullopt;
    const double usualStep = this->usualStep();
    // A step long overdue slows the pace down to now.
    if (waited > 2 * usualStep)
        return (1 - latest.progress) * (now - since) / grown;
    return std::max((1 - latest.progress) * (latest.seconds - since) / grown - waited, 0.0);
}
