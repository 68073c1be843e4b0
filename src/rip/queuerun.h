// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/queueitem.h"

#include <QObject>
#include <QString>

#include <optional>

// Drives a run through a queue's waiting items, one after another. For each item it asks its
// owner to check the source (checkRequested, answered by sourceChecked()) and then to make and
// start the item's job (ripRequested, answered by jobStarted()); the owner hands over how the
// job ended with jobEnded(). It never sees a job itself: stopJobRequested asks the owner to
// stop the one it started.
//
// It reads the items of the queue that owns it and asks that queue to change them
// (itemChanged, noticed); the queue tells it of rows that went, so that the current item stays
// the one the run is at.
class QueueRun : public QObject {
    Q_OBJECT

public:
    QueueRun(const QList<QueueItem> &items, QObject *parent);

    bool running() const { return m_running; }
    std::optional<qsizetype> currentIndex() const { return m_current; }
    QString summary() const { return m_summary; }
    // start() was asked for while a rip outside the queue ran; the run starts when it ends.
    bool startPending() const { return m_startPending; }
    // The share of this run's items that is done, with `currentFraction` of the current one.
    double progress(double currentFraction) const;

    // Rips the waiting items one after another; while a rip outside the queue runs, once that
    // has ended.
    void start();
    // Interrupts the current item, which goes back to waiting at its place, so the next start
    // rips it again; the rest keep waiting. A pending start is called off.
    void stop();
    // Whether a rip outside the queue runs, which holds a start back.
    void setHeld(bool held);

    // The owner's answers for the current item: its source cannot be ripped (skipReason), or it
    // can and its rip may start.
    void sourceChecked(const std::optional<Wording> &skipReason);
    // The current item's job started; `outcome` says what it rips and what it found so far.
    void jobStarted(const RipOutcome &outcome);
    // The current item's job ended as `outcome` says.
    void jobEnded(const RipOutcome &outcome);

    // A rip titled `by`, of this run or outside it, replaced the files `replaced`: each other
    // finished item that counted one of them as its own is told.
    void noteReplaced(const QStringList &replaced, const QString &by);

    // The queue removed the row at `index`, or every finished one.
    void rowRemoved(qsizetype index);
    void finishedCleared();

signals:
    void runningChanged();
    void currentIndexChanged();
    void summaryChanged();
    void startPendingChanged();
    // Check `source`, the current item's, and answer with sourceChecked().
    void checkRequested(const QString &source);
    // Make and start the job that rips `source`, and say so with jobStarted().
    void ripRequested(const QString &source);
    // Stop the job that was started for the current item.
    void stopJobRequested();
    // A run has ended; the summary tells how it went.
    void finished();
    // Put `item` in the queue at `index`.
    void itemChanged(qsizetype index, const QueueItem &item);
    // What the last change has to say, for the queue's notice.
    void noticed(const QString &notice);

private:
    void advance();
    void endRun();
    void setCurrent(std::optional<qsizetype> index);
    void setSummary(const QString &summary);
    void setStartPending(bool pending);
    // Writes the current item back into the queue.
    // The current item as the run last made it, held or not.
    QueueItem currentItem() const;
    void putCurrent(const QueueItem &item);

    int waitingCount() const;

    const QList<QueueItem> &m_items;
    bool m_running = false;
    bool m_held = false;
    bool m_startPending = false;
    std::optional<qsizetype> m_current;
    // The current item's rip has been asked for: the check is behind it.
    bool m_ripping = false;
    // The current item's job has started and not yet ended.
    bool m_jobRuns = false;
    // The current item's change waits to go out with the rest of it (its job's format and
    // album join its state): a row redraws once for one change.
    std::optional<QueueItem> m_heldItem;
    bool m_stopRequested = false;
    int m_finishedInRun = 0;
    QString m_summary;
};
