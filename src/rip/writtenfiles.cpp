// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/writtenfiles.h"

#include "common/sizetext.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>

#include <array>
#include <sys/stat.h>

namespace {

// How many damaged files the line names before it counts the rest.
constexpr qsizetype namedDamage = 2;
// How many names the replaced files' text shows before it says how many more there are.
constexpr qsizetype namedReplacedFiles = 3;

QString findingText(const FileFinding &finding) {
    return QFileInfo(finding.path).fileName() + u": " + finding.reason.text();
}

} // namespace

WrittenFiles::Kind WrittenFiles::kind() const {
    if (!counted)
        return Kind::uncounted;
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
        written.paths.append(it.key());
        if (old != before.files.cend())
            written.replaced << it.key();
    }
    written.paths.sort();
    written.replaced.sort();
    return written;
}
