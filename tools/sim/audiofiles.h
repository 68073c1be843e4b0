// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sim {

// What a rip writes into one file.
enum class FileKind { dsf, dsdiff, sacdImage };

// The audio of one file: a channel count and how many one-bit samples each channel holds.
struct AudioShape {
    int channels = 2;
    std::uint64_t samples = 0;
};

// One second of DSD64 in each channel.
inline constexpr std::uint64_t samplesPerSecond = 2822400;

// The samples that make a file of `kind` about `bytes` long, at least one second's worth.
std::uint64_t samplesForSize(FileKind kind, int channels, std::uint64_t bytes);

// Writes a DSF or DSDIFF file of DSD silence, with headers as the format specifications give
// them, or an SACD image: `bytes` rounded down to whole sectors, holding only its master table
// of contents mark. With `audioAsHole` the audio is left a hole of zero bytes, costing no disk
// space (zeros are no DSD silence, which is fine for pictures). False with errno on failure.
bool writeAudioFile(const std::string &path, FileKind kind, const AudioShape &shape,
                    bool audioAsHole);
bool writeSacdImage(const std::string &path, std::uint64_t bytes);

// Cuts a file's end off, as a full disk or a crash mid-write would: it keeps about two thirds,
// an odd number of bytes so no structure of whole blocks or sectors survives.
bool cutFile(const std::string &path);

} // namespace sim
