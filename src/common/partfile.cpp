// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "common/partfile.h"

#include <QRandomGenerator>
#include <QStringBuilder>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Replaces a file by filling a newly named part file in the target's folder and renaming it over
// the target. writeFileAtomically() runs the whole path: resolve a link, create, write, commit.
// Until commit() has done the rename, the destructor removes the part file, so an early return
// leaves the target as it was.
QByteArray randomTag() {
    static constexpr char alphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray tag(6, '\0');
    for (char &c : tag)
        c = alphabet[QRandomGenerator::global()->bounded(int(sizeof(alphabet) - 1))];
    return tag;
}

int createIn(const QByteArray &folder, mode_t mode, QByteArray &path) {
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        path = folder + ".tolvane-" + randomTag() + ".part";
        // O_EXCL makes a name that is already taken fail with EEXIST; only that error draws
        // another tag, up to 100 times, and the last errno is left for the caller.
        fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    return fd;
}

// Where a write to `target` lands: the file a symbolic link names, else the target itself.
QByteArray resolvedTarget(const QByteArray &target) {
    struct stat entry {};
    if (::lstat(target.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode))
        return target;
    char resolved[PATH_MAX];
    if (::realpath(target.constData(), resolved) != nullptr)
        return QByteArray(resolved);
    return target;
}

} // namespace

// m_path must stay declared before m_fd: createIn() fills it while m_fd is being initialised.
// m_error comes last, as it reads the errno of that call.
PartFile::PartFile(const QByteArray &folder, mode_t mode)
    : m_fd(createIn(folder, mode, m_path))
    , m_error(m_fd.isOpen() ? 0 : errno) {}

PartFile::~PartFile() {
    if (m_fd.isOpen() && !m_committed)
        ::unlink(m_path.constData());
}

int PartFile::commit(const QByteArray &target) {
    // The sync comes before the rename, so the contents are on the disk before the target's name
    // leads to them.
    if (::fsync(m_fd.get()) != 0 || ::rename(m_path.constData(), target.constData()) != 0)
        return errno;
    m_committed = true;
    const QByteArray folder = folderOf(target);
    const FileDescriptor directory(
        ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.isOpen())
        ::fsync(directory.get());
    return 0;
}

bool writeAll(int fd, const char *data, std::size_t length) {
    while (length > 0) {
        const ssize_t put = ::write(fd, data, length);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return false;
        data += put;
        length -= std::size_t(put);
    }
    return true;
}

QByteArray folderOf(const QByteArray &path) {
    // Without a slash lastIndexOf() gives -1, so left(0) returns an empty folder.
    return path.left(path.lastIndexOf('/') + 1);
}

int writeFileAtomically(const QByteArray &target, const QByteArray &bytes, mode_t mode) {
    const QByteArray resolved = resolvedTarget(target);
    PartFile file(folderOf(resolved), mode);
    if (!file.isOpen())
        return file.openError();
    // The errno is copied into the return value before the destructor's close and unlink can
    // change it.
    if (!writeAll(file.get(), bytes.constData(), std::size_t(bytes.size())))
        return errno;
    return file.commit(resolved);
}
