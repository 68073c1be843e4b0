// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/ripjob.h"
#include "rip/ripoutput.h"
#include "rip/writtenfiles.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <optional>

// How a source is named on screen: the file name of an image, or host:port of a player.
QString sourceName(const QString &source);

// One source in the rip queue and how its rip went. Absent values read as null in QML.
struct QueueItem {
    Q_GADGET
    QML_VALUE_TYPE(queueItem)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(State state MEMBER state)
    Q_PROPERTY(QVariant message READ messageForQml)
    Q_PROPERTY(QVariant exitCode READ exitCodeForQml)
    Q_PROPERTY(QVariant elapsed READ elapsedForQml)
    Q_PROPERTY(QVariant filesWritten READ filesWrittenForQml)
    Q_PROPERTY(QVariant bytesWritten READ bytesWrittenForQml)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QVariant writtenText READ writtenTextForQml)
    Q_PROPERTY(bool wroteNothing READ wroteNothing)
    // The paths of the files its rip wrote damaged; empty when all are sound.
    Q_PROPERTY(QStringList damaged READ damaged)
    // How the line of what it wrote looks, by the name WrittenFiles gives; null before its rip.
    Q_PROPERTY(QVariant writtenKind READ writtenKindForQml)
    Q_PROPERTY(QVariant format READ formatForQml)
    Q_PROPERTY(QVariant album READ albumForQml)
    Q_PROPERTY(bool isWaiting READ isWaiting)
    Q_PROPERTY(bool isFinished READ isFinished)
    // The files its rip overwrote, which were there before it, and what the row says of them.
    Q_PROPERTY(QStringList replaced READ replaced)
    Q_PROPERTY(QVariant replacedText READ replacedTextForQml)
    Q_PROPERTY(bool canRetry READ canRetry)

public:
    enum class State { waiting, ripping, done, failed, cancelled, skipped };
    Q_ENUM(State)

    QString source;
    State state = State::waiting;
    std::optional<QString> message;
    std::optional<qint32> exitCode;
    std::optional<QString> elapsed;
    std::optional<WrittenFiles> written;
    // The format its rip wrote, and the album the check found there.
    std::optional<QString> format;
    std::optional<QString> album;

    // The state's name, as logs and tests read it ("done").
    QString stateName() const;
    // The file name of an image, or host:port of a player.
    QString name() const;
    // A done rip that wrote no files, which warns as the progress card does.
    bool wroteNothing() const;
    QStringList damaged() const;
    bool isWaiting() const { return state == State::waiting; }
    bool isFinished() const { return state != State::waiting && state != State::ripping; }
    QStringList replaced() const { return written ? written->replaced : QStringList(); }
    // Whether it may go back to waiting: it failed, was cancelled or skipped, or wrote nothing.
    bool canRetry() const;
    // Takes the outcome of the item's rip.
    void finish(const RipJob &job);

    friend bool operator==(const QueueItem &, const QueueItem &) = default;

private:
    QVariant messageForQml() const;
    QVariant exitCodeForQml() const;
    QVariant elapsedForQml() const;
    QVariant filesWrittenForQml() const;
    QVariant bytesWrittenForQml() const;
    QVariant writtenTextForQml() const;
    QVariant writtenKindForQml() const;
    QVariant formatForQml() const;
    QVariant albumForQml() const;
    QVariant replacedTextForQml() const;
};

// "3 ripped, 1 damaged, 1 wrote nothing, 1 failed, 1 skipped": every outcome among the items,
// in that order with "cancelled" before "skipped"; empty when none has finished. A done rip
// that wrote a damaged file counts as damaged, not as ripped.
QString queueSummary(const QList<QueueItem> &items);

// Sources to rip one after another with the same settings. The queue keeps the order and the
// outcomes: for each item it asks its owner to check the source (checkRequested, answered by
// sourceChecked()) and then to make the item's job (ripRequested, answered by takeJob()); the
// job tells the queue itself how it went.
//
// As a list model each item is a row whose roles are named like the fields of QueueItem; a
// change of one item changes that row only.
class QueueStore;

class RipQueue : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rip controller owns the queue")

    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // What the last change has to say: a folder that held no images, the sources a hand-over
    // added, a start that waits for a rip; empty otherwise.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    // The file the queue is kept in across launches; setting it takes the queue kept there.
    // Empty, the default, keeps the queue for this launch only.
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
    ~RipQueue() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<QueueItem> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    QString notice() const { return m_notice; }
    QString file() const;
    void setFile(const QString &path);
    bool running() const { return m_running; }
    std::optional<qsizetype> currentIndex() const { return m_current; }
    QVariant currentIndexForQml() const;
    QString summary() const { return m_summary; }
    int waitingCount() const { return m_waitingCount; }
    bool hasFinished() const { return m_hasFinished; }
    bool startPending() const { return m_startPending; }
    // The share of this run's items that is done, with `currentFraction` of the current one.
    double runProgress(double currentFraction) const;

    // Appends the sources as SourceText reads them (typed text trimmed, an existing path kept
    // as it is); blank ones and those already waiting are left out. A folder stands for the
    // ISO images directly inside it, in name order.
    Q_INVOKABLE void add(const QStringList &sources);
    // Adds sources that arrived while a rip runs, and says which joined.
    void addHandedOver(const QStringList &sources);
    // Removes a waiting item.
    Q_INVOKABLE void remove(int index);
    // Puts an item that can be tried again back to waiting, at its place, with its outcome
    // gone; not while the same source already waits.
    Q_INVOKABLE void retry(int index);
    // Takes the items kept from an earlier launch, before any run; `notice` says why none came.
    void restore(const QList<QueueItem> &items, const QString &notice);
    Q_INVOKABLE void clearFinished();
    // Rips the waiting items one after another; while a rip outside the queue runs, once that
    // has ended.
    Q_INVOKABLE void start();
    // Interrupts the current item, which goes back to waiting at its place, so the next start
    // rips it again; the rest keep waiting. A pending start is called off.
    Q_INVOKABLE void stop();

    // Whether a rip outside the queue runs, which holds a start back.
    void setHeld(bool held);
    // The owner's answers for the current item: its source cannot be ripped (skipReason), or it
    // can and its rip may start.
    void sourceChecked(const std::optional<QString> &skipReason);
    // The current item's job, started; the queue follows it to its end.
    void takeJob(RipJob *job);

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
    // Check `source`, the current item's, and answer with sourceChecked().
    void checkRequested(const QString &source);
    // Make and start the job that rips `source`, and hand it over with takeJob().
    void ripRequested(const QString &source);
    // A run through the queue has ended; the summary tells how it went.
    void finished();
    // An item came, went, or changed its state or outcome: what is kept across launches.
    void contentsChanged();

private:
    // Appends the sources and returns how many joined.
    qsizetype append(const QStringList &sources);
    void advance();
    void jobEnded();
    void endRun();
    void setCurrent(std::optional<qsizetype> index);
    void setSummary(const QString &summary);
    void setNotice(const QString &notice);
    void setStartPending(bool pending);
    // The current item changed.
    void currentItemChanged();
    // Brings the counts up to date after items changed, came or went.
    void updateCounts();

    QList<QueueItem> m_items;
    bool m_running = false;
    bool m_held = false;
    bool m_startPending = false;
    std::optional<qsizetype> m_current;
    // The current item's rip has been asked for: the check is behind it.
    bool m_ripping = false;
    // The current item's change waits to go out with the rest of it (its job's format and
    // album join its state): a row redraws once for one change.
    bool m_itemChangeHeld = false;
    QPointer<RipJob> m_job;
    bool m_stopRequested = false;
    int m_finishedInRun = 0;
    int m_waitingCount = 0;
    bool m_hasFinished = false;
    QString m_summary;
    QString m_notice;
    std::unique_ptr<QueueStore> m_store;
};
