// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <stop_token>

// What a rip left in its output folder: the files of the kinds a rip writes that are new or
// changed since just before its launch.
struct WrittenFiles {
    Q_GADGET
    QML_VALUE_TYPE(writtenFiles)
    Q_PROPERTY(qint64 files MEMBER files)
    Q_PROPERTY(qint64 bytes MEMBER bytes)
    Q_PROPERTY(QString text READ text)

public:
    qint64 files = 0;
    qint64 bytes = 0;

    // "3 files · 1.2 GB".
    QString countText() const;
    // What the progress card says after a done rip: the count, or that nothing was written.
    QString text() const;

    friend bool operator==(const WrittenFiles &, const WrittenFiles &) = default;
};

// How many entries a walk of the output folder looks at before it gives up.
inline constexpr qint64 writtenWalkEntryLimit = 100000;

// Whether a file name is of a kind a rip writes: .dsf, .dff, .iso or .cue, in any case.
bool isRipOutputName(QStringView fileName);

// What tells one version of a file from another.
struct FileStamp {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The rip output files under a folder, in any depth, by path.
using FolderSnapshot = QHash<QString, FileStamp>;

// The regular files of the kinds a rip writes under `folder`, in any depth; symbolic links are
// not followed. The walk ends early when `stop` is requested or after `entryLimit` entries.
FolderSnapshot snapshotRipOutput(const QString &folder, std::stop_token stop = {},
                                 qint64 entryLimit = writtenWalkEntryLimit);

// The files of `after` that are not in `before` or differ from their stamp there.
WrittenFiles writtenSince(const FolderSnapshot &before, const FolderSnapshot &after);
