// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/writtenfiles.h"

#include "common/sizetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>

#include <algorithm>
#include <array>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How many damaged files the line names before it counts the rest.
constexpr qsizetype namedDamage = 2;
// How many names the replaced files' text shows before it says how many more there are.
constexpr qsizetype namedReplacedFiles = 3;
// The same for the files a failed or stopped rip left behind.
constexpr qsizetype namedLeftFiles = 3;

QString findingText(const FileFinding &finding) {
    return QFileInfo(finding.path).fileName() + u": " + finding.reason.text();
}

} // namespace

WrittenFiles::Kind WrittenFiles::kind() const {
    if (!counted)
        return Kind::uncounted;
    if (!leftBehind.isEmpty())
        return Kind::warning;
    if (files == 0)
        return Kind::nothing;
    if (!damaged.isEmpty())
        return Kind::damaged;
    if (!unexpectedChannels.isEmpty() || manifestError)
        return Kind::warning;
    return Kind::files;
}

QString WrittenFiles::kindName() const {
    return QString::fromLatin1(QMetaEnum::fromType<Kind>().valueToKey(int(kind())));
}

QStringList WrittenFiles::damagedPaths() const {
    QStringList list;
    for (const FileFinding &finding : damaged)
        list.append(finding.path);
    return list;
}

QStringList WrittenFiles::details() const {
    QStringList list;
    for (const FileFinding &finding : damaged)
        list.append(findingText(finding));
    for (const FileFinding &finding : unexpectedChannels)
        list.append(findingText(finding));
    if (manifestError)
        list.append(QCoreApplication::translate("WrittenFiles", "Checksums not written: %1")
                        .arg(manifestError->text()));
    return list;
}

QString WrittenFiles::countText() const {
    return QCoreApplication::translate("WrittenFiles", "%n file(s)", nullptr, int(files)) +
           u" \u00b7 " + decimalSizeText(bytes);
}

QString WrittenFiles::text() const {
    // The text names the bound, which is fixed.
    static_assert(writtenWalkEntryLimit == 1000000);
    if (!counted)
        return QCoreApplication::translate(
            "WrittenFiles",
            "Files not counted: the output folder holds more than 1,000,000 entries");
    if (!leftBehind.isEmpty())
        return leftBehindText();
    if (files == 0)
        return QCoreApplication::translate("WrittenFiles",
                                           "The extractor reported success but wrote no files");
    if (!damaged.isEmpty()) {
        QStringList named;
        for (qsizetype i = 0; i < qMin(namedDamage, damaged.size()); ++i)
            named.append(findingText(damaged[i]));
        QString list = named.join(QStringLiteral("; "));
        if (damaged.size() > namedDamage)
            list = QCoreApplication::translate("WrittenFiles", "%1; and %n more", nullptr,
                                               int(damaged.size() - namedDamage))
                       .arg(list);
        return QCoreApplication::translate("WrittenFiles", "%1 of %n file(s) damaged: %2", nullptr,
                                           int(files))
            .arg(QString::number(damaged.size()), list);
    }
    if (!checked)
        return QCoreApplication::translate("WrittenFiles", "%1 written").arg(countText());
    QString line =
        QCoreApplication::translate("WrittenFiles", "%1 \u00b7 checked").arg(countText());
    if (!unexpectedChannels.isEmpty())
        line += u" \u00b7 " + QCoreApplication::translate("WrittenFiles",
                                                          "%n with another channel count", nullptr,
                                                          int(unexpectedChannels.size()));
    if (manifestError)
        line += u" \u00b7 " + QCoreApplication::translate("WrittenFiles", "checksums not written");
    return line;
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

QString WrittenFiles::leftBehindText() const {
    if (leftBehind.isEmpty())
        return {};
    QStringList named;
    for (qsizetype i = 0; i < std::min(leftBehind.size(), namedLeftFiles); ++i) {
        const LeftFile &file = leftBehind[i];
        const QString size = decimalSizeText(file.bytes);
        named << (file.incomplete
                      ? QCoreApplication::translate("WrittenFiles", "%1 (%2, incomplete)")
                      : QCoreApplication::translate("WrittenFiles", "%1 (%2)"))
                     .arg(QFileInfo(file.path).fileName(), size);
    }
    QString shown = named.join(QStringLiteral(", "));
    if (const int more = int(leftBehind.size() - named.size()); more > 0)
        shown =
            QCoreApplication::translate("WrittenFiles", "%1 and %n more", nullptr, more).arg(shown);
    return QCoreApplication::translate("WrittenFiles", "Left behind: %1").arg(shown);
}

bool hasSuffix(QByteArrayView name, QByteArrayView suffix) {
    return name.size() >= suffix.size() &&
           qstrnicmp(name.data() + name.size() - suffix.size(), suffix.size(), suffix.data(),
                     suffix.size()) == 0;
}

bool isRipOutputName(QByteArrayView fileName) {
    static constexpr std::array<QByteArrayView, 4> suffixes = {".dsf", ".dff", ".iso", ".cue"};
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [fileName](QByteArrayView suffix) { return hasSuffix(fileName, suffix); });
}

namespace {

struct DirectoryClose {
    void operator()(DIR *directory) const { ::closedir(directory); }
};
using Directory = std::unique_ptr<DIR, DirectoryClose>;

// The folder at `path`; below the output folder never through a link that took a folder's
// place (the output folder itself may well be a link).
Directory openFolder(const QByteArray &path, bool followLink) {
    const int fd = ::open(path.isEmpty() ? "/" : path.constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return nullptr;
    Directory directory(::fdopendir(fd));
    if (!directory)
        ::close(fd);
    return directory;
}

FileStamp stampOf(const struct stat &status) {
    // The file's own times to the nanosecond: a file the last run wrote a moment before this
    // one started differs from one this run rewrote.
    return {qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            quint64(status.st_ino), quint64(status.st_dev)};
}

} // namespace

QString shownPath(const QByteArray &path) {
    return QString::fromUtf8(path);
}

FolderSnapshot snapshotRipOutput(const QString &folder, std::stop_token stop, qint64 entryLimit) {
    FolderSnapshot snapshot;
    QByteArray top = QFile::encodeName(folder);
    while (top.size() > 1 && top.endsWith('/'))
        top.chop(1);
    // The names stay the bytes the folder holds: decoding them would lose those that are not
    // UTF-8.
    top = top == "/" ? QByteArray() : top;
    QList<QByteArray> folders{top};
    qint64 entries = 0;
    while (!folders.isEmpty()) {
        const QByteArray path = folders.takeLast();
        const Directory directory = openFolder(path, path == top);
        if (!directory)
            continue;
        while (const dirent *entry = ::readdir(directory.get())) {
            const QByteArrayView name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            if (stop.stop_requested() || entries == entryLimit) {
                snapshot.complete = false;
                return snapshot;
            }
            ++entries;
            const QByteArray entryPath = path + '/' + QByteArray(entry->d_name);
            const bool maybeFolder = entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN;
            if (!isRipOutputName(name) && !maybeFolder)
                continue;
            struct stat status {};
            if (::fstatat(::dirfd(directory.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) !=
                0)
                continue;
            if (S_ISDIR(status.st_mode))
                folders.append(entryPath);
            else if (S_ISREG(status.st_mode) && isRipOutputName(name))
                snapshot.files.insert(entryPath, stampOf(status));
        }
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
        written.paths.append({it.key(), it.value()});
        if (old != before.files.cend())
            written.replaced << shownPath(it.key());
    }
    std::sort(written.paths.begin(), written.paths.end(),
              [](const WrittenPath &a, const WrittenPath &b) { return a.path < b.path; });
    written.replaced.sort();
    return written;
}

QList<LeftFile> leftFiles(const QList<WrittenPath> &paths, const QSet<QString> &finishedNames) {
    QList<LeftFile> incomplete;
    QList<LeftFile> finished;
    for (const WrittenPath &written : paths) {
        struct stat status {};
        if (::lstat(written.path.constData(), &status) != 0)
            continue;
        const QString path = shownPath(written.path);
        const bool isFinished = finishedNames.contains(QFileInfo(path).fileName());
        (isFinished ? finished : incomplete).append({path, qint64(status.st_size), !isFinished});
    }
    return incomplete + finished;
}
