// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/ripoutput.h"
#include "rip/writtenfiles.h"

#include <QAbstractListModel>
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
    Q_PROPERTY(QString state READ stateName)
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

    QString stateName() const;
    // The file name of an image, or host:port of a player.
    QString name() const;
    // A done rip that wrote no files, which warns as the progress card does.
    bool wroteNothing() const;
    QStringList damaged() const;
    bool isWaiting() const { return state == State::waiting; }
    bool isFinished() const { return state != State::waiting && state != State::ripping; }
    // Takes the outcome of the item's rip.
    void finish(const RipPhase &phase, const std::optional<WrittenFiles> &writtenFiles);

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
};

// "3 ripped, 1 damaged, 1 wrote nothing, 1 failed, 1 skipped": every outcome among the items,
// in that order with "cancelled" before "skipped"; empty when none has finished. A done rip
// that wrote a damaged file counts as damaged, not as ripped.
QString queueSummary(const QList<QueueItem> &items);

// Sources to rip one after another with the same settings. The queue only keeps the order and
// the outcomes: it asks its owner to check, rip and interrupt each source, and its owner
// reports back through sourceChecked() and ripEnded().
//
// As a list model each item is a row whose roles are named like the fields of QueueItem; a
// change of one item changes that row only.
class RipQueue : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rip controller owns the queue")

    Q_PROPERTY(QVariantList items READ itemsForQml NOTIFY itemsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // What the last add() has to say: a folder that held no images; empty otherwise.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QVariant currentIndex READ currentIndexForQml NOTIFY currentIndexChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)
    Q_PROPERTY(int waitingCount READ waitingCount NOTIFY itemsChanged)
    Q_PROPERTY(bool hasFinished READ hasFinished NOTIFY itemsChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<QueueItem> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    QString notice() const { return m_notice; }
    QVariantList itemsForQml() const;
    bool running() const { return m_running; }
    std::optional<qsizetype> currentIndex() const { return m_current; }
    QVariant currentIndexForQml() const;
    QString summary() const { return m_summary; }
    int waitingCount() const;
    bool hasFinished() const;
    // The share of this run's items that is done, with `currentFraction` of the current one.
    double runProgress(double currentFraction) const;

    // Appends the sources as SourceText reads them (typed text trimmed, an existing path kept
    // as it is); blank ones and those already waiting are left out. A folder stands for the
    // ISO images directly inside it, in name order.
    Q_INVOKABLE void add(const QStringList &sources);
    // Removes a waiting item.
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void clearFinished();
    Q_INVOKABLE void start();
    // Interrupts the current item, which ends cancelled; the rest keep waiting.
    Q_INVOKABLE void stop();

    // The owner's answers for the current item: its source cannot be ripped (skipReason),
    // or it can and the rip may start.
    void sourceChecked(const std::optional<QString> &skipReason);
    // What the current item's rip writes, and the album its check found.
    void noteRip(const QString &format, const std::optional<QString> &album);
    void ripEnded(const RipPhase &phase, const std::optional<WrittenFiles> &written);

signals:
    // Any item changed, came or went.
    void itemsChanged();
    void countChanged();
    void noticeChanged();
    void runningChanged();
    void currentIndexChanged();
    void summaryChanged();
    // Make `source` the rip's source and check it.
    void checkRequested(const QString &source);
    void ripRequested();
    void interruptRequested();
    // A run through the queue has ended; the summary tells how it went.
    void finished();

private:
    void advance();
    void endRun();
    void setCurrent(std::optional<qsizetype> index);
    void setSummary(const QString &summary);
    void setNotice(const QString &notice);
    // The current item changed.
    void currentItemChanged();

    QList<QueueItem> m_items;
    bool m_running = false;
    std::optional<qsizetype> m_current;
    // The current item's rip has been asked for: the check is behind it.
    bool m_ripping = false;
    bool m_stopRequested = false;
    int m_finishedInRun = 0;
    QString m_summary;
    QString m_notice;
};
