/*
 * Converts between file URLs and local paths; other URLs give an empty path.
 */
#include "ui/desktopfiles.h"

QString DesktopFiles::localPath(const QUrl &url) {
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QUrl DesktopFiles::fileUrl(const QString &path) {
    return QUrl::fromLocalFile(path);
}
