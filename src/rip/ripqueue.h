// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/queueitem.h"
#include "rip/queuerun.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <optional>

// Sources to rip one after another with the same settings: the list of them, in order, with
// their outcomes. Its run (QueueRun) rips them; the queue shows the run's state and passes on
// its requests, so that QML and the owner meet one object.
//
// As a list model each item is a row whose roles are named like the fields of QueueItem, and
// two more: `removable`, whether remove() takes it, and `removeRefusal`, why not (empty when
// it does). A change of one item changes that row only.
class RipQueue : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rip controller owns the queue")

    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // What the last change has to say: a folder that held no images, the sources a hand-over
    // added, a start that waits for a rip; empty otherwise.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    // The file the queue is kept in across launches; its owner keeps the queue there and takes
    // the queue kept there when it is set. Empty, the default, keeps it for this launch only.
    Q_PROPERTY(QString file READ file WRITE setFile NOTIFY fileChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QVariant currentIndex READ currentIndexForQml NOTIFY currentIndexChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)
    Q_PROPERTY(int waitingCount READ waitingCount NOTIFY waitingCountChanged)
    Q_PROPERTY(bool hasFinished READ hasFinished NOTIFY hasFinishedChanged)
    // start() was asked for while a rip outside the queue ran; the queue starts when it ends.
    Q_PROPERTY(bool startPending READ startPending NOTIFY startPendingChanged)

public:
    explicit RipQueue(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<QueueItem> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    QString notice() const { return m_notice; }
    QString file() const { return m_file; }
    void setFile(const QString &path);
    QueueRun *run() const { return m_run; }
    bool running() const { return m_run->running(); }
    std::optional<qsizetype> currentIndex() const { return m_run->currentIndex(); }
    QVariant currentIndexForQml() const;
    QString summary() const { return m_run->summary(); }
    int waitingCount() const { return m_waitingCount; }
    bool hasFinished() const { return m_hasFinished; }
    bool startPending() const { return m_run->startPending(); }
    double runProgress(double currentFraction) const { return m_run->progress(currentFraction); }

    // Appends the sources as SourceText reads them (typed text trimmed, an existing path kept
    // as it is); blank ones and those already waiting are left out. A folder stands for the
    // ISO images directly inside it, in name order.
    Q_INVOKABLE void add(const QStringList &sources);
    // Adds sources that arrived while a rip runs, and says which joined.
    void addHandedOver(const QStringList &sources);
    // Removes a waiting item that the run is not at.
    Q_INVOKABLE void remove(int index);
    bool isRemovable(qsizetype index) const;
    // Why remove() leaves the item at `index`; empty when it takes it.
    QString removeRefusal(qsizetype index) const;
    // Puts an item that can be tried again back to waiting, at its place, with its outcome
    // gone; not while the same source already waits.
    Q_INVOKABLE void retry(int index);
    // Takes the items kept from an earlier launch, before any run; `notice` says why none came.
    void restore(const QList<QueueItem> &items, const QString &notice);
    // A save of the queue file ended, failed with the reason or not: a failure is said until a
    // later save succeeds.
    void saveEnded(const std::optional<QString> &error);
    Q_INVOKABLE void clearFinished();
    // The run's start() and stop().
    Q_INVOKABLE void start() { m_run->start(); }
    Q_INVOKABLE void stop() { m_run->stop(); }

signals:
    void countChanged();
    void noticeChanged();
    void fileChanged();
    void runningChanged();
    void currentIndexChanged();
    void summaryChanged();
    void waitingCountChanged();
    void hasFinishedChanged();
    void startPendingChanged();
    // The run's requests and its end, passed on (see QueueRun).
    void checkRequested(const QString &source);
    void ripRequested(const QString &source);
    void finished();
    // An item came, went, or changed its state or outcome: what is kept across launches.
    void contentsChanged();

private:
    // Appends the sources and returns how many joined.
    qsizetype append(const QStringList &sources);
    // The run's changes: the item at `index`, and what the last change has to say.
    void setItem(qsizetype index, const QueueItem &item);
    void setNotice(const QString &notice);
    // Brings the counts up to date after items changed, came or went.
    void updateCounts();
    // The run moved: the rows it left and reached may be removed or not now.
    void currentMoved();

    QList<QueueItem> m_items;
    int m_waitingCount = 0;
    bool m_hasFinished = false;
    QString m_notice;
    QString m_file;
    QueueRun *const m_run;
    // The row the run was at, which could not be removed.
    std::optional<qsizetype> m_shownCurrent;
    // The notice of the last failed save, so a save that succeeds takes only it away.
    QString m_saveFailure;
};
