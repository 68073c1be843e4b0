// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/ripoutput.h"
#include "rip/writtenfiles.h"

#include <QList>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <optional>

// How a rip went, as its job hands it over: a plain value that outlives the job.
struct RipOutcome {
    RipPhase phase;
    // What a done rip wrote; nothing until counted.
    std::optional<WrittenFiles> written;
    // The album the check found on the source, and the display name of the format written.
    std::optional<QString> album;
    QString format;
    // The one line that says why a failed rip failed; empty unless failed.
    QString failureLine = {};
    // Stop was asked of the job, by the queue or on its own.
    bool stopRequested = false;

    friend bool operator==(const RipOutcome &, const RipOutcome &) = default;
};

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
    // The files it wrote that a later rip replaced, and what the row says of them: its outcome
    // stays, but its files are no longer all its own.
    Q_PROPERTY(QStringList overwritten MEMBER overwritten)
    Q_PROPERTY(QVariant overwrittenText READ overwrittenTextForQml)

public:
    enum class State { waiting, ripping, done, failed, cancelled, skipped };
    Q_ENUM(State)

    QString source;
    State state = State::waiting;
    // Why it failed, in the extractor's words, or why it was skipped, made when shown.
    std::optional<Wording> message;
    std::optional<qint32> exitCode;
    std::optional<QString> elapsed;
    std::optional<WrittenFiles> written;
    // The format its rip wrote, and the album the check found there.
    std::optional<QString> format;
    std::optional<QString> album;
    // Its written files that a later rip replaced, in path order, and that rip's title.
    QStringList overwritten = {};
    std::optional<QString> overwrittenBy = {};

    // A source that waits to be ripped, with no outcome yet.
    static QueueItem waitingFor(const QString &source);

    // The state's name, as logs and tests read it ("done").
    QString stateName() const;
    // The file name of an image, or host:port of a player.
    QString name() const;
    // The row's title: the album, once its check found it, or the name.
    QString title() const { return album.value_or(name()); }
    // A done rip that wrote no files, which warns as the progress card does.
    bool wroteNothing() const;
    QStringList damaged() const;
    bool isWaiting() const { return state == State::waiting; }
    bool isFinished() const { return state != State::waiting && state != State::ripping; }
    QStringList replaced() const { return written ? written->replaced : QStringList(); }
    // Whether it may go back to waiting: it failed, was cancelled or skipped, or wrote nothing.
    bool canRetry() const;
    // Takes the outcome of the item's rip.
    void finish(const RipOutcome &outcome);
    // A later rip titled `by` replaced the files `replaced`: those it counted as its own are
    // noted. Whether any was.
    bool noteReplaced(const QStringList &replaced, const QString &by);
    // "3 of 7 files were replaced later by Chopin – Nocturnes"; empty when none was.
    QString overwrittenText() const;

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
    QVariant overwrittenTextForQml() const;
};

// "3 ripped, 1 damaged, 1 overwritten, 1 wrote nothing, 1 failed, 1 skipped": every outcome
// among the items, in that order with "cancelled" before "skipped"; empty when none has
// finished. A done rip that wrote a damaged file counts as damaged, not as ripped; one whose
// sound files a later rip replaced, as overwritten.
QString queueSummary(const QList<QueueItem> &items);
