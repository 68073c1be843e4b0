// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "common/filedescriptor.h"

#include <QByteArray>

#include <sys/types.h>

// Files written as cp writes them: into a new file under a short hidden name of its own beside
// the target (".tolvane-XXXXXX.part", so any name the target may have fits), synced, then
// renamed over the target. The target holds its old or its new contents, never a mix.
class PartFile {
public:
    // Creates the file in `folder` (empty for the current one) with `mode`, less the umask.
    PartFile(const QByteArray &folder, mode_t mode);
    // Removes the file unless it took the target's name.
    ~PartFile();
    PartFile(const PartFile &) = delete;
    PartFile &operator=(const PartFile &) = delete;

    bool isOpen() const { return m_fd.isOpen(); }
    int get() const { return m_fd.get(); }
    const QByteArray &path() const { return m_path; }
    // errno of the failed creation.
    int openError() const { return m_error; }

    // Syncs the file, renames it over `target` and syncs the folder's entry (that last only a
    // hint); 0 or the errno of what failed.
    int commit(const QByteArray &target);

private:
    QByteArray m_path;
    FileDescriptor m_fd;
    int m_error = 0;
    bool m_committed = false;
};

// Writes all of `length` bytes, going on after a short write or a signal; false with errno set.
bool writeAll(int fd, const char *data, std::size_t length);

// The folder part of a path, with its final slash ("a/b" gives "a/", "b" gives "").
QByteArray folderOf(const QByteArray &path);

// Writes `bytes` to `target` through a part file; 0 or the errno of what failed. A target that
// is a symbolic link keeps it: the file it points to is replaced.
int writeFileAtomically(const QByteArray &target, const QByteArray &bytes, mode_t mode);
