#include "ui/kit/desktopfiles.h"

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
