// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// Converts between the URLs that dialogs and drops hand over and the paths the controllers take.
class DesktopFiles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The local path of a file URL; empty for anything that is not a local file.
    Q_INVOKABLE static QString localPath(const QUrl &url);
    // A file URL for a path or a bare file name, for presetting a dialog.
    Q_INVOKABLE static QUrl fileUrl(const QString &path);
    // The file a save dialog proposes: `suggestedName` in the folder of `currentPath`, or in
    // the home folder when `currentPath` names no folder.
    Q_INVOKABLE static QUrl savePreset(const QString &currentPath, const QString &suggestedName);
    // The folder that holds a local file.
    Q_INVOKABLE static QUrl folderOf(const QUrl &file);
    // The folder an open dialog for an image starts in: that of the source when it is an
    // absolute path, otherwise the user's music folder when there is one, else home.
    Q_INVOKABLE static QUrl sourceBrowseFolder(const QString &source);
    // The folder the output folder's dialog starts in: the output folder, or the nearest folder
    // above it that exists, else home.
    Q_INVOKABLE static QUrl outputBrowseFolder(const QString &outputDir);
    // The paths of dropped or chosen URLs when every one is a local regular file, or with
    // foldersToo a local folder; else none.
    Q_INVOKABLE static QStringList localFiles(const QList<QUrl> &urls, bool foldersToo = false);
};
