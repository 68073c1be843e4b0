// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "ui/kit/desktopfiles.h"

#include "common/tildeexpansion.h"
#include "source/sourcetext.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DesktopFiles::localPath(const QUrl &url) {
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QUrl DesktopFiles::fileUrl(const QString &path) {
    return QUrl::fromLocalFile(path);
}

QUrl DesktopFiles::savePreset(const QString &currentPath, const QString &suggestedName) {
    // Only a slash counts as naming a folder, so a bare "disc.iso" leads to the home folder.
    const QString folder =
        currentPath.contains(u'/') ? QFileInfo(currentPath).absolutePath() : QDir::homePath();
    return QUrl::fromLocalFile(QDir(folder).filePath(suggestedName));
}

QUrl DesktopFiles::folderOf(const QUrl &file) {
    return QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).path());
}

QUrl DesktopFiles::sourceBrowseFolder(const QString &source) {
    if (const QUrl folder = SourceText(source).browseFolder(); !folder.isEmpty())
        return folder;
    // Not GTK's "Recent": where a user's images are most likely kept.
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // The music location may be empty or not exist; isDir() is false for both, which leads to
    // home.
    return QUrl::fromLocalFile(QFileInfo(music).isDir() ? music : QDir::homePath());
}

QUrl DesktopFiles::outputBrowseFolder(const QString &outputDir) {
    QString folder = QDir::cleanPath(expandTilde(outputDir.trimmed()));
    // Climbs one level at a time: if only "/data" exists, "/data/new/deep" takes two steps to
    // reach it.
    while (!folder.isEmpty() && QDir::isAbsolutePath(folder) && !QFileInfo(folder).isDir()) {
        const QString above = QFileInfo(folder).path();
        // The root is its own parent. Clearing the folder there ends the loop, and the check below
        // then picks home.
        folder = above == folder ? QString() : above;
    }
    // A relative path skips the loop and ends up here as well.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        folder = QDir::homePath();
    return QUrl::fromLocalFile(folder);
}

QStringList DesktopFiles::localFiles(const QList<QUrl> &urls, bool foldersToo) {
    QStringList paths;
    for (const QUrl &url : urls) {
        const QString path = localPath(url);
        const QFileInfo info(path);
        // One unsuitable URL rejects the whole list, so callers never get part of a drop. An empty
        // list gives the same empty result.
        if (path.isEmpty() || !(info.isFile() || (foldersToo && info.isDir())))
            return {};
        paths.append(path);
    }
    return paths;
}
