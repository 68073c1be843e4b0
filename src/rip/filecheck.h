// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "common/wording.h"
#include "rip/ripsettings.h"

#include <QString>

// What the check of one written file found. Only the headers are read, never the audio.
struct FileVerdict {
    enum class Kind {
        sound,
        // Whole, but with a channel count the rip did not ask for.
        unexpectedChannels,
        damaged,
    };
    Kind kind = Kind::sound;
    // Why the file is damaged or surprising; empty when sound.
    Wording reason;

    friend bool operator==(const FileVerdict &, const FileVerdict &) = default;
};

// Checks a file a rip wrote by its kind: a DSF or DSDIFF file's chunk structure and sizes, an
// ISO image's sectors and SACD table of contents, a cue sheet being there and not empty. A
// file of another kind is sound. `channels` is what the rip asked for.
FileVerdict checkRipFile(const QString &path, RipChannels channels);
