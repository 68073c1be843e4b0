// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

#include "loopbackplayers.h"
#include "simulatedextractor.h"

class FolderOpener;
class QQuickItem;
class RipController;
class RipQueue;

// What the rip screen tests need beyond QML: temp files, the extractor simulator in place,
// environment variables, loopback listeners and the scan's target.
class RipViewSupport : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A fresh empty directory that lives as long as the test run.
    Q_INVOKABLE QString makeTempDir();
    Q_INVOKABLE bool writeFile(const QString &path, const QString &text);
    // Points the app at a folder where sacd_extract is the simulator.
    Q_INVOKABLE void installSimulator();
    // Makes every extractor run that follows play these script steps; empty lines clears it.
    Q_INVOKABLE void useScript(const QStringList &steps);
    Q_INVOKABLE void clearScript();
    Q_INVOKABLE void setEnv(const QString &name, const QString &value);
    // A listener on a loopback address; with port 0 the system picks one. Returns the port,
    // or 0 when the address and port could not be bound.
    Q_INVOKABLE int listen(const QString &address, int port);
    Q_INVOKABLE void closeListeners();
    // A loopback /24 prefix of its own for this test run ("127.a.b").
    Q_INVOKABLE QString privateLoopbackPrefix() const;
    // Drops local files on the item's window at a point of the item, as a file manager would;
    // true when the drop was accepted.
    Q_INVOKABLE bool dropFiles(QQuickItem *item, qreal x, qreal y, const QStringList &paths);
    // Sends the controller's scans to these subnet prefixes and port instead of the network.
    Q_INVOKABLE void setScanTarget(RipController *controller, const QStringList &subnets, int port);
    // Stops the controller's clock this many seconds ahead of real time.
    Q_INVOKABLE void holdClock(RipController *controller, int secondsAhead);
    // Moves the controller's clock this many seconds ahead of real time.
    Q_INVOKABLE void moveClockAhead(RipController *controller, int seconds);
    Q_INVOKABLE void setStallThreshold(RipController *controller, int seconds);
    // The sources of the queue's items, in order.
    Q_INVOKABLE QStringList queueSources(RipQueue *queue) const;
    // Catches the folders the opener shows, so no file manager starts: it finds no file manager
    // on the bus and its fallback only records the folder, and fails when told to.
    Q_INVOKABLE void catchOpenedFolders(FolderOpener *opener, bool fallbackFails = false);
    Q_INVOKABLE QString clipboardText() const;
    // The folders shown since the last call.
    Q_INVOKABLE QStringList takeOpenedFolders();

private:
    std::vector<std::unique_ptr<QTemporaryDir>> m_dirs;
    std::optional<SimulatedExtractor> m_extractor;
    LoopbackListeners m_listeners;
    QString m_openedFoldersLog;
};
