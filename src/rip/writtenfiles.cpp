// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/writtenfiles.h"

#include "common/sizetext.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>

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

QString WrittenFiles::tint() const {
    return files == 0 ? QStringLiteral("orange") : QStringLiteral("secondary");
}

QString WrittenFiles::symbol() const {
    return files == 0 ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("doc");
}

WrittenFiles countWrittenFiles(const QString &folder, const QDateTime &since, std::stop_token stop,
                               qint64 entryLimit) {
    // File systems with coarse timestamps round a fresh file's time down to the second, so
    // the run's start counts from the start of its second.
    const QDateTime from = since.addMSecs(-since.time().msec());
    WrittenFiles written;
    QDirIterator it(folder,
                    QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    for (qint64 entries = 0; it.hasNext() && entries < entryLimit; ++entries) {
        if (stop.stop_requested())
            break;
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !info.isFile())
            continue;
        if (info.lastModified() >= from) {
            ++written.files;
            written.bytes += info.size();
        }
    }
    return written;
}
