// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "source/sourcecheck.h"

#include "common/setifchanged.h"
#include "source/sourcetext.h"

SourceCheck::SourceCheck(QObject *parent)
    : QObject(parent)
    , m_extractor(new ExtractorCheck(this)) {
    connect(&m_prober, &SourceProber::statusPublished, this, &SourceCheck::takeProberStatus);
    // Queued: the prober finishes the step it publishes before a rip start cancels it.
    connect(
        this, &SourceCheck::statusPublished, this, [this] { settleVerdict(false); },
        Qt::QueuedConnection);
    m_typingPause.setSingleShot(true);
    // The pause is what the user waits after the last keystroke, so it should not drift.
    m_typingPause.setTimerType(Qt::PreciseTimer);
    connect(&m_typingPause, &QTimer::timeout, this, [this] { m_prober.probe(m_checking); });
    m_verdictBound.setSingleShot(true);
    connect(&m_verdictBound, &QTimer::timeout, this, [this] { settleVerdict(true); });
}

void SourceCheck::setTuning(const Tuning &tuning) {
    m_tuning = tuning;
    m_prober.setTuning(tuning.probe);
}

void SourceCheck::setSource(const QString &text) {
    if (!assignIfChanged(m_source, text))
        return;
    schedule(m_tuning.typingPause.count());
}

void SourceCheck::setBlocked(bool blocked) {
    if (!assignIfChanged(m_blocked, blocked))
        return;
    if (blocked)
        holdForRip();
    else if (m_checked != m_source)
        schedule(0);
}

void SourceCheck::schedule(qulonglong delayMs) {
    if (m_blocked)
        return;
    m_checking = m_source;
    m_checked.reset();
    m_prober.supersede();
    m_typingPause.start(std::chrono::milliseconds(std::min<qulonglong>(delayMs, INT_MAX)));
}

void SourceCheck::cancel() {
    m_typingPause.stop();
    // What the prober publishes on the way out is not a finished check.
    m_cancelling = true;
    m_prober.cancelActiveProbe();
    m_cancelling = false;
}

void SourceCheck::holdForRip() {
    const bool finished = m_checked == m_source;
    cancel();
    if (finished)
        return;
    const SourceText text(m_source);
    setStatus(text.isBlank() ? SourceStatus::idle() : SourceStatus::unchecked(text));
    emit statusPublished();
}

void SourceCheck::takeProberStatus() {
    const SourceStatus &status = m_prober.status();
    if (!m_cancelling && !status.isBusy())
        m_checked = m_checking;
    if (!m_cancelling && m_verdictPending)
        m_verdictResult = status;
    setStatus(status);
    emit statusPublished();
}

void SourceCheck::setStatus(const SourceStatus &status) {
    if (assignIfChanged(m_status, status))
        emit statusChanged();
}

void SourceCheck::requestVerdict(const QString &source) {
    m_source = source;
    m_verdictPending = true;
    m_verdictResult.reset();
    m_verdictBound.start(m_tuning.verdictBound());
    schedule(0);
}

void SourceCheck::dropVerdict() {
    m_verdictPending = false;
    m_verdictResult.reset();
    m_verdictBound.stop();
}

// The verdict reads the check's own steps, not the status shown, which a window held up past
// the bound may not have caught up with.
void SourceCheck::settleVerdict(bool boundReached) {
    if (!m_verdictPending)
        return;
    const std::optional<bool> rippable =
        m_verdictResult ? m_verdictResult->canBeRipped() : std::nullopt;
    if (rippable == false) {
        const Wording reason = m_verdictResult->headlineWording();
        dropVerdict();
        emit verdictReached(reason);
        return;
    }
    const bool printing = rippable == true && m_verdictResult->isBusy();
    if (!boundReached && (printing || rippable != true))
        return;
    // A printout under way has its own time limit; the bound waits for it once.
    if (printing && m_verdictBound.interval() < m_tuning.printoutBound().count()) {
        m_verdictBound.start(m_tuning.printoutBound());
        return;
    }
    dropVerdict();
    emit verdictReached(std::nullopt);
}
