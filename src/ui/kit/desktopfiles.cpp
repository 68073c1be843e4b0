// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "ui/kit/desktopfiles.h"

#include "source/sourcetext.h"

#include <QDir>
#include <QFileInfo>

QString DesktopFiles::localPath(const QUrl &url) {
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QUrl DesktopFiles::fileUrl(const QString &path) {
    return QUrl::fromLocalFile(path);
}

QUrl DesktopFiles::savePreset(const QString &currentPath, const QString &suggestedName) {
    const QString folder =
        currentPath.contains(u'/') ? QFileInfo(currentPath).absolutePath() : QDir::homePath();
    return QUrl::fromLocalFile(QDir(folder).filePath(suggestedName));
}

QUrl DesktopFiles::folderOf(const QUrl &file) {
    return QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).path());
}

QUrl DesktopFiles::sourceBrowseFolder(const QString &source) {
    return SourceText(source).browseFolder();
}

QStringList DesktopFiles::localFiles(const QList<QUrl> &urls, bool foldersToo) {
    QStringList paths;
    for (const QUrl &url : urls) {
        const QString path = localPath(url);
        const QFileInfo info(path);
        if (path.isEmpty() || !(info.isFile() || (foldersToo && info.isDir())))
            return {};
        paths.append(path);
    }
    return paths;
}
