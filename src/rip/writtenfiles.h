// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "common/wording.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <stop_token>

// A written file the check has something to say about (its path as shown), and what.
struct FileFinding {
    QString path;
    Wording reason;

    friend bool operator==(const FileFinding &, const FileFinding &) = default;
};

// What tells one version of a file from another, and which file it is.
struct FileStamp {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// One file a rip wrote: its path as the file system gave it, bytes that need not be UTF-8, and
// the version the walk found.
struct WrittenPath {
    QByteArray path;
    FileStamp stamp = {};

    friend bool operator==(const WrittenPath &, const WrittenPath &) = default;
};

// A path as the screen shows it; bytes that are not UTF-8 show as U+FFFD.
QString shownPath(const QByteArray &path);

// A file that a rip which did not end done left in the output folder.
struct LeftFile {
    QString path;
    qint64 bytes = 0;
    // The extractor never said it finished the file.
    bool incomplete = false;

    friend bool operator==(const LeftFile &, const LeftFile &) = default;
};

// What a rip left in its output folder: the files of the kinds a rip writes that are new or
// changed since just before its launch, which of them were there before and were
// overwritten, and what the steps after the rip found in them.
struct WrittenFiles {
    Q_GADGET
    QML_VALUE_TYPE(writtenFiles)
    Q_PROPERTY(qint64 files MEMBER files)
    Q_PROPERTY(qint64 bytes MEMBER bytes)
    Q_PROPERTY(bool counted MEMBER counted)
    Q_PROPERTY(QStringList replaced MEMBER replaced)
    Q_PROPERTY(bool wroteNothing READ wroteNothing)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString replacedText READ replacedText)
    Q_PROPERTY(QString leftBehindText READ leftBehindText)
    Q_PROPERTY(bool checked MEMBER checked)
    // The damaged files' paths; empty when all are sound.
    Q_PROPERTY(QStringList damaged READ damagedPaths)
    // What the line stands for in full: each damaged file with its reason, each surprise the
    // check found, the manifest's trouble.
    Q_PROPERTY(QStringList details READ details)
    Q_PROPERTY(QString kind READ kindName)

public:
    // How the line after a done rip looks: a plain count, no files, damaged files, whole
    // files with a surprise or without the manifest asked for, or no count at all.
    enum class Kind { files, nothing, damaged, warning, uncounted };
    Q_ENUM(Kind)

    qint64 files = 0;
    qint64 bytes = 0;
    // Every written file, in path order. The members are given defaults, so a value may name
    // only the ones it sets.
    QList<WrittenPath> paths = {};
    // Whether every file was checked: a stop can end the check early.
    bool checked = false;
    QList<FileFinding> damaged = {};
    // Whole files with a channel count the rip did not ask for.
    QList<FileFinding> unexpectedChannels = {};
    // Why the manifest that was asked for is not there.
    std::optional<Wording> manifestError = {};
    // False when a walk of the folder ended at its bound: what was written is then unknown.
    bool counted = true;
    // The paths (as shown) of files that were there before the rip and that it changed, in
    // path order.
    QStringList replaced = {};
    // What a failed or stopped rip left: every file it wrote, the incomplete ones first; empty
    // after a done rip.
    QList<LeftFile> leftBehind = {};

    Kind kind() const;
    // A count that came to nothing: the extractor said it was done but wrote no file.
    bool wroteNothing() const { return kind() == Kind::nothing; }
    QString kindName() const;
    QStringList damagedPaths() const;
    QStringList details() const;
    // "3 files · 1.2 GB".
    QString countText() const;
    // What the progress card and a queue row say after a rip: the count, checked or not, the
    // damaged files, that nothing was written, or that the folder was too big to count; after a
    // failed or stopped one, what it left behind.
    QString text() const;
    // "Left behind: 05 - Serenade.dsf (516 kB, incomplete)"; the first few files, then how many
    // more. Empty when the rip left nothing behind.
    QString leftBehindText() const;
    // "Replaced 2 files that were already there: 01 - Aria.dsf, 02 - Duet.dsf"; the first few
    // names, then how many more. Empty when nothing was replaced.
    QString replacedText() const;

    friend bool operator==(const WrittenFiles &, const WrittenFiles &) = default;
};

// How many entries a walk of the output folder looks at before it gives up.
inline constexpr qint64 writtenWalkEntryLimit = 1000000;

// Whether `name` ends in `suffix`, ASCII letters in any case.
bool hasSuffix(QByteArrayView name, QByteArrayView suffix);

// Whether a file name is of a kind a rip writes: .dsf, .dff, .iso or .cue, in any case.
bool isRipOutputName(QByteArrayView fileName);

// The rip output files under a folder, in any depth, by path as the file system gave it.
struct FolderSnapshot {
    QHash<QByteArray, FileStamp> files;
    // False when the walk stopped with entries left to see: any file may be missing.
    bool complete = true;

    friend bool operator==(const FolderSnapshot &, const FolderSnapshot &) = default;
};

// The regular files of the kinds a rip writes under `folder`, in any depth; symbolic links are
// not followed. The walk ends early when `stop` is requested or after `entryLimit` entries.
FolderSnapshot snapshotRipOutput(const QString &folder, std::stop_token stop = {},
                                 qint64 entryLimit = writtenWalkEntryLimit);

// The files of `after` that are not in `before` or differ from their stamp there; uncounted
// when either walk was incomplete.
WrittenFiles writtenSince(const FolderSnapshot &before, const FolderSnapshot &after);

// Each of `paths` with its size, incomplete unless its file name is among `finishedNames`; the
// incomplete ones first, each group in path order. A file gone meanwhile is left out.
QList<LeftFile> leftFiles(const QList<WrittenPath> &paths, const QSet<QString> &finishedNames);
