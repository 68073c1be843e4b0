// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <stop_token>
#include <variant>

// Conversion of disc images with raw 2064-byte sectors (12-byte header, 2048 bytes of user
// data, 4-byte tail) into standard 2048-byte-sector ISO images.

inline constexpr std::uint64_t rawSectorSize = 2064;
inline constexpr std::uint64_t rawSectorHeaderSize = 12;
inline constexpr std::uint64_t isoSectorSize = 2048;
inline constexpr std::uint64_t sectorsPerChunk = 512;
inline constexpr std::uint64_t rawChunkSize = sectorsPerChunk * rawSectorSize;
inline constexpr std::uint64_t isoChunkSize = sectorsPerChunk * isoSectorSize;

// Errors of the conversion itself; file-system failures carry the domain "posix" and errno.
inline constexpr int inputEmptyCode = 1;
inline constexpr int outputNotRegularCode = 2;
inline constexpr int outputIsInputCode = 3;
inline constexpr int inputChangedCode = 4;
inline constexpr int alreadyStandardCode = 5;

struct FixISOSucceeded {
    bool operator==(const FixISOSucceeded &) const = default;
};

struct FixISOFailed {
    QString domain;
    int code = 0;
    QString description;
    bool operator==(const FixISOFailed &) const = default;
};

struct FixISOCancelled {
    bool operator==(const FixISOCancelled &) const = default;
};

using FixISOOutcome = std::variant<FixISOSucceeded, FixISOFailed, FixISOCancelled>;

// Called on the converting thread once per chunk (and once for the trailing-bytes warning);
// it must not block.
using FixISOReport = std::function<void(double fraction, const QString &text)>;

// Copies the user data of every whole sector of `input` into a new file at `output`,
// replacing a regular file already there, but never the input itself under another name. The
// image is written beside the output under a hidden name and renamed over it once whole and
// flushed to the disk, so on success the output holds the new image and on any other outcome
// (a cancel, an error, a full disk) it is as it was, and no partial file is left. Blocks until
// done; `cancellation` is honoured after the temporary file is created and after every full
// chunk. An input that already is a standard 2048-byte-sector image is refused before anything
// is written; one that ends before its size at the start fails with inputChangedCode.
FixISOOutcome fixISO(const QString &input, const QString &output, const FixISOReport &report,
                     std::stop_token cancellation);

// Whether two path texts name one file: by device and inode when both exist, else by their
// canonical forms.
bool namesSameFile(const QString &first, const QString &second);

// A size in the repair's one unit: "3.1 MiB".
QString mebibyteText(std::uint64_t bytes);
