// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "common/filedescriptor.h"
#include "common/wording.h"
#include "rip/ripsettings.h"
#include "rip/writtenfiles.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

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

// A written file opened to be read, and its size now.
struct OpenedFile {
    FileDescriptor fd;
    qint64 size = 0;
};

// Opens a file the walk found without waiting and without following a link: only a regular
// file, and when `expected` is given only the one the walk recorded (device and inode), is
// opened, for blocking reads. Otherwise the reason, as the screen says it ("is no longer a
// regular file", "changed while it was checked").
std::variant<OpenedFile, Wording> openWrittenFile(const QByteArray &path,
                                                  const std::optional<FileStamp> &expected = {});

// What the steps say of a file that changed, or grew, after the walk recorded it.
Wording changedReason();
Wording grewReason();

// Checks a file a rip wrote by its kind: a DSF or DSDIFF file's chunk structure and sizes, an
// ISO image's sectors and SACD table of contents, a cue sheet being there and not empty. A
// file of another kind is sound. `channels` is what the rip asked for; a file that is not the
// one `expected` names, or that has grown since, is damaged with the reason.
FileVerdict checkRipFile(const QByteArray &path, RipChannels channels,
                         const std::optional<FileStamp> &expected = {});
