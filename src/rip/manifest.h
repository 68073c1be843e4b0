// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "common/wording.h"
#include "rip/writtenfiles.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

// How far the hashing of a manifest has come: the file it is at, counted from 1, and the bytes
// read of all of them.
struct ManifestProgress {
    qsizetype file = 0;
    qsizetype files = 0;
    qint64 bytesDone = 0;
    qint64 bytes = 0;

    friend bool operator==(const ManifestProgress &, const ManifestProgress &) = default;
};

struct ManifestOutcome {
    enum class Kind { written, stopped, failed };
    Kind kind = Kind::written;
    // The manifest's path once written.
    QString path;
    // What went wrong, when it failed.
    Wording error;
};

// The name a rip's manifest is given before ".sha256": the album's title when the disc told
// one, else the base name of the source, made portable: the characters FAT and exFAT refuse
// (/ : * ? " < > | \ and control characters) replaced, no trailing dot or space, at most 200
// bytes.
QString manifestDiscName(const std::optional<QString> &album, const QString &sourceText);

// Writes `<folder>/<discName>.sha256`, one line per file as `sha256sum` writes them (the hash,
// two spaces, the path relative to `folder` as raw bytes), so `sha256sum -c --strict` accepts
// it. A manifest already there (another disc of the same album) keeps the lines of files that
// still exist and that are not among `files`. Each file is read only when it is still the one
// the walk recorded. The file appears whole or not at all: it is written beside under a
// temporary name, synced and renamed. A stop request while hashing ends the work with nothing
// written. `progress` is called on the calling thread after each chunk read.
ManifestOutcome
writeChecksumManifest(const QList<WrittenPath> &files, const QString &folder,
                      const QString &discName, const std::stop_token &stop,
                      const std::function<void(const ManifestProgress &)> &progress);
