// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "scenekit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>

#include <algorithm>

namespace {

// Creates small files with predictable contents in one temporary folder and answers questions
// about paths and sizes. Names are resolved by pathFor(), so files made under the same name
// replace each other. A file that cannot be opened gives an empty path.
constexpr int headerBytes = 12;
constexpr int dataBytes = 2048;
constexpr int tailBytes = 4;

} // namespace

SceneKit::SceneKit(QObject *parent)
    : QObject(parent) {}

void SceneKit::registerForQml() {
    qmlRegisterSingletonType<SceneKit>("Tolvane.Scenes", 1, 0, "SceneKit",
                                       [](QQmlEngine *, QJSEngine *) { return new SceneKit; });
}

QString SceneKit::makeSectorImage(const QString &name, int sectors) {
    const QString path = pathFor(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // One buffer serves all sectors, since each pass overwrites its 2064 bytes in full.
    QByteArray sector(headerBytes + dataBytes + tailBytes, '\0');
    for (int index = 0; index < sectors; ++index) {
        std::fill_n(sector.begin(), headerBytes, '\xEE');
        // Data starts at the sector's index and counts up modulo 256: sector 3 begins with 3 and
        // reaches 0 at byte 253. Neighbouring sectors therefore differ, while sectors 0 and 256
        // are alike.
        for (int i = 0; i < dataBytes; ++i)
            sector[headerBytes + i] = char((index + i) & 0xFF);
        for (int i = 0; i < tailBytes; ++i)
            sector[headerBytes + dataBytes + i] = '\xDD';
        file.write(sector);
    }
    return path;
}

QString SceneKit::makeEmptyFile(const QString &name) {
    const QString path = pathFor(name);
    // QFile does not create missing parent folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) ? path : QString();
}

QString SceneKit::pathFor(const QString &name) const {
    return m_folder.filePath(name);
}

qint64 SceneKit::fileSize(const QString &path) const {
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

QString SceneKit::homePath() const {
    return QDir::homePath();
}
