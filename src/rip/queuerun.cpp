// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/queuerun.h"

#include "common/setifchanged.h"

#include <QCoreApplication>

#include <algorithm>

QueueRun::QueueRun(const QList<QueueItem> &items, QObject *parent)
    : QObject(parent)
    , m_items(items) {}

int QueueRun::waitingCount() const {
    const auto waiting = std::count_if(m_items.begin(), m_items.end(),
                                       [](const QueueItem &item) { return item.isWaiting(); });
    // The held item is ripping already, though its row does not say so yet.
    return int(waiting) - (m_heldItem && m_items[*m_current].isWaiting() ? 1 : 0);
}

double QueueRun::progress(double currentFraction) const {
    const int total = m_finishedInRun + waitingCount() + (m_ripping ? 1 : 0);
    if (total == 0)
        return 0;
    const double current = m_ripping ? std::clamp(currentFraction, 0.0, 1.0) : 0;
    return (m_finishedInRun + current) / total;
}

void QueueRun::start() {
    if (m_running || waitingCount() == 0)
        return;
    if (m_held) {
        setStartPending(true);
        // The queue's own texts, under its name in the catalogues.
        emit noticed(
            QCoreApplication::translate("RipQueue", "The queue starts when the current rip ends"));
        return;
    }
    m_running = true;
    m_stopRequested = false;
    m_finishedInRun = 0;
    setSummary({});
    emit noticed({});
    emit runningChanged();
    advance();
}

void QueueRun::stop() {
    if (m_startPending) {
        setStartPending(false);
        emit noticed({});
    }
    if (!m_running)
        return;
    m_stopRequested = true;
    if (m_ripping) {
        if (m_jobRuns)
            emit stopJobRequested();
        return;
    }
    // Stopped while its source is checked: the item never started, and waits as it did.
    endRun();
}

void QueueRun::setHeld(bool held) {
    m_held = held;
    if (held || !m_startPending)
        return;
    setStartPending(false);
    start();
}

void QueueRun::advance() {
    if (m_stopRequested) {
        endRun();
        return;
    }
    const auto next = std::find_if(m_items.begin(), m_items.end(),
                                   [](const QueueItem &item) { return item.isWaiting(); });
    if (next == m_items.end()) {
        endRun();
        return;
    }
    // A copy: what hears of the change may change the items, and `next` with them.
    const QString source = next->source;
    setCurrent(next - m_items.begin());
    emit checkRequested(source);
}

void QueueRun::sourceChecked(const std::optional<Wording> &skipReason) {
    if (!m_running || !m_current || m_ripping)
        return;
    QueueItem item = m_items[*m_current];
    if (skipReason) {
        item.state = QueueItem::State::skipped;
        item.message = *skipReason;
        ++m_finishedInRun;
        putCurrent(item);
        advance();
        return;
    }
    item.state = QueueItem::State::ripping;
    m_ripping = true;
    m_heldItem = item;
    emit ripRequested(item.source);
    // A job that ended at once has told its row already.
    if (m_heldItem)
        putCurrent(*std::exchange(m_heldItem, std::nullopt));
}

void QueueRun::jobStarted(const RipOutcome &outcome) {
    if (!m_running || !m_current || !m_ripping || m_jobRuns)
        return;
    m_jobRuns = true;
    QueueItem item = currentItem();
    item.format = outcome.format;
    item.album = outcome.album;
    if (m_heldItem)
        m_heldItem = item;
    else
        putCurrent(item);
}

void QueueRun::jobEnded(const RipOutcome &outcome) {
    if (!std::exchange(m_jobRuns, false) || !m_current)
        return;
    m_ripping = false;
    QueueItem item = currentItem();
    m_heldItem.reset();
    // Stopped with the queue, or on its own, the disc has yet to be ripped, however the
    // extractor took the stop: the next start begins with it, and this run ends. One that was
    // done meanwhile stays done.
    if ((m_stopRequested || outcome.stopRequested) && outcome.phase.kind != RipPhase::Kind::done) {
        m_stopRequested = true;
        item = QueueItem::waitingFor(item.source);
    } else {
        item.finish(outcome);
        ++m_finishedInRun;
    }
    putCurrent(item);
    if (outcome.written)
        noteReplaced(outcome.written->replaced, item.title());
    advance();
}

void QueueRun::noteReplaced(const QStringList &replaced, const QString &by) {
    if (replaced.isEmpty())
        return;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        QueueItem item = m_items[i];
        if (i != m_current && item.isFinished() && item.noteReplaced(replaced, by))
            emit itemChanged(i, item);
    }
    // A rip outside the queue changes what the last run's summary counts.
    if (!m_running && !m_summary.isEmpty())
        setSummary(queueSummary(m_items));
}

void QueueRun::rowRemoved(qsizetype index) {
    if (m_current && *m_current > index)
        setCurrent(*m_current - 1);
}

void QueueRun::finishedCleared() {
    if (m_current) {
        // The current item is the one ripping, or while its source is checked the first
        // waiting one.
        const auto isCurrent = [this](const QueueItem &item) {
            return item.state ==
                   (m_ripping ? QueueItem::State::ripping : QueueItem::State::waiting);
        };
        setCurrent(std::find_if(m_items.cbegin(), m_items.cend(), isCurrent) - m_items.cbegin());
    }
    if (!m_running)
        setSummary({});
}

void QueueRun::endRun() {
    m_running = false;
    m_ripping = false;
    m_jobRuns = false;
    setCurrent(std::nullopt);
    setSummary(queueSummary(m_items));
    emit runningChanged();
    emit finished();
}

void QueueRun::setCurrent(std::optional<qsizetype> index) {
    if (assignIfChanged(m_current, index))
        emit currentIndexChanged();
}

void QueueRun::setSummary(const QString &summary) {
    if (assignIfChanged(m_summary, summary))
        emit summaryChanged();
}

void QueueRun::setStartPending(bool pending) {
    if (assignIfChanged(m_startPending, pending))
        emit startPendingChanged();
}

QueueItem QueueRun::currentItem() const {
    return m_heldItem ? *m_heldItem : m_items[*m_current];
}

void QueueRun::putCurrent(const QueueItem &item) {
    emit itemChanged(*m_current, item);
}
