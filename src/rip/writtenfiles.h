// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <stop_token>

// What a rip left in its output folder: the regular files modified at or after its start.
struct WrittenFiles {
    Q_GADGET
    QML_VALUE_TYPE(writtenFiles)
    Q_PROPERTY(qint64 files MEMBER files)
    Q_PROPERTY(qint64 bytes MEMBER bytes)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString tint READ tint)
    Q_PROPERTY(QString symbol READ symbol)

public:
    qint64 files = 0;
    qint64 bytes = 0;

    // "3 files · 1.2 GB".
    QString countText() const;
    // What the progress card says after a done rip: the count, or that nothing was written.
    QString text() const;
    // A theme role name: a done rip that wrote nothing is a warning.
    QString tint() const;
    QString symbol() const;

    friend bool operator==(const WrittenFiles &, const WrittenFiles &) = default;
};

// How many entries the walk looks at before it gives up counting.
inline constexpr qint64 writtenWalkEntryLimit = 100000;

// Counts the regular files under `folder`, in any depth, modified at or after `since`, and their
// total size. Symbolic links are not followed. The walk ends early when `stop` is requested or
// after `entryLimit` entries.
WrittenFiles countWrittenFiles(const QString &folder, const QDateTime &since,
                               std::stop_token stop = {},
                               qint64 entryLimit = writtenWalkEntryLimit);
