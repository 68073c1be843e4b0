// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QTemporaryDir>

class QJSEngine;
class QQmlEngine;

// Files for screenshot scenes and UI tests, kept in a temporary folder that goes with the kit:
// images with 2064-byte sectors, empty files and paths for outputs.
class SceneKit : public QObject {
    Q_OBJECT

public:
    explicit SceneKit(QObject *parent = nullptr);

    // Registers the kit as the singleton SceneKit of the module Tolvane.Scenes.
    static void registerForQml();

    // A new image of `sectors` sectors of 2064 bytes (12-byte header, 2048 data bytes, 4-byte
    // tail) in the kit's folder; returns its path.
    Q_INVOKABLE QString makeSectorImage(const QString &name, int sectors);
    // A new empty file in the kit's folder, in a subfolder where the name has one; its path.
    Q_INVOKABLE QString makeEmptyFile(const QString &name);
    // The path of `name` in the kit's folder, without creating anything.
    Q_INVOKABLE QString pathFor(const QString &name) const;
    // The size of a file in bytes, -1 when it does not exist.
    Q_INVOKABLE qint64 fileSize(const QString &path) const;
    // The user's home folder.
    Q_INVOKABLE QString homePath() const;

private:
    QTemporaryDir m_folder;
};
