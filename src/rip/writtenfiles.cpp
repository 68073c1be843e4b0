// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/writtenfiles.h"

#include "common/sizetext.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>

#include <array>
#include <sys/stat.h>

QString WrittenFiles::countText() const {
    return QCoreApplication::translate("WrittenFiles", "%n file(s)", nullptr, int(files)) +
           u" \u00b7 " + decimalSizeText(bytes);
}

QString WrittenFiles::text() const {
    if (files == 0)
        return QCoreApplication::translate("WrittenFiles",
                                           "The extractor reported success but wrote no files");
    return QCoreApplication::translate("WrittenFiles", "%1 written").arg(countText());
}

bool isRipOutputName(QStringView fileName) {
    static constexpr std::array<QStringView, 4> suffixes = {u".dsf", u".dff", u".iso", u".cue"};
    return std::any_of(suffixes.begin(), suffixes.end(), [fileName](QStringView suffix) {
        return fileName.endsWith(suffix, Qt::CaseInsensitive);
    });
}

FolderSnapshot snapshotRipOutput(const QString &folder, std::stop_token stop, qint64 entryLimit) {
    FolderSnapshot snapshot;
    QDirIterator it(folder,
                    QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    for (qint64 entries = 0; it.hasNext() && entries < entryLimit; ++entries) {
        if (stop.stop_requested())
            break;
        const QString path = it.next();
        if (!isRipOutputName(it.fileName()))
            continue;
        // The file's own times to the nanosecond: a file the last run wrote a moment before
        // this one started differs from one this run rewrote.
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        snapshot.insert(path, {qint64(status.st_size),
                               qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
                               quint64(status.st_ino)});
    }
    return snapshot;
}

WrittenFiles writtenSince(const FolderSnapshot &before, const FolderSnapshot &after) {
    WrittenFiles written;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto old = before.constFind(it.key());
        if (old != before.cend() && *old == it.value())
            continue;
        ++written.files;
        written.bytes += it->size;
    }
    return written;
}
