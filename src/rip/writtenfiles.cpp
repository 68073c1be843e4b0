// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/writtenfiles.h"

#include "common/sizetext.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <sys/stat.h>

QString WrittenFiles::countText() const {
    return QCoreApplication::translate("WrittenFiles", "%n file(s)", nullptr, int(files)) +
           u" \u00b7 " + decimalSizeText(bytes);
}

namespace {

// How many names the replaced files' text shows before it says how many more there are.
constexpr qsizetype namedReplacedFiles = 3;

} // namespace

QString WrittenFiles::text() const {
    // The text names the bound, which is fixed.
    static_assert(writtenWalkEntryLimit == 1000000);
    if (!counted)
        return QCoreApplication::translate(
            "WrittenFiles",
            "Files not counted: the output folder holds more than 1,000,000 entries");
    if (files == 0)
        return QCoreApplication::translate("WrittenFiles",
                                           "The extractor reported success but wrote no files");
    return QCoreApplication::translate("WrittenFiles", "%1 written").arg(countText());
}

QString WrittenFiles::replacedText() const {
    if (replaced.isEmpty())
        return {};
    QStringList names;
    for (qsizetype i = 0; i < std::min(replaced.size(), namedReplacedFiles); ++i)
        names << QFileInfo(replaced[i]).fileName();
    QString shown = names.join(QStringLiteral(", "));
    const int more = int(replaced.size() - names.size());
    if (more > 0)
        shown =
            QCoreApplication::translate("WrittenFiles", "%1 and %n more", nullptr, more).arg(shown);
    return QCoreApplication::translate("WrittenFiles",
                                       "Replaced %n file(s) that was already there: %1", nullptr,
                                       int(replaced.size()))
        .arg(shown);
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
    for (qint64 entries = 0; it.hasNext(); ++entries) {
        if (stop.stop_requested() || entries == entryLimit) {
            snapshot.complete = false;
            break;
        }
        const QString path = it.next();
        if (!isRipOutputName(it.fileName()))
            continue;
        // The file's own times to the nanosecond: a file the last run wrote a moment before
        // this one started differs from one this run rewrote.
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        snapshot.files.insert(path,
                              {qint64(status.st_size),
                               qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
                               quint64(status.st_ino)});
    }
    return snapshot;
}

WrittenFiles writtenSince(const FolderSnapshot &before, const FolderSnapshot &after) {
    WrittenFiles written;
    if (!before.complete || !after.complete) {
        written.counted = false;
        return written;
    }
    for (auto it = after.files.cbegin(); it != after.files.cend(); ++it) {
        const auto old = before.files.constFind(it.key());
        if (old != before.files.cend() && *old == it.value())
            continue;
        ++written.files;
        written.bytes += it->size;
        if (old != before.files.cend())
            written.replaced << it.key();
    }
    written.replaced.sort();
    return written;
}
