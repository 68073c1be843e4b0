// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "ripviewsupport.h"

#include "common/folderopener.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>

#include <memory>
#include <utility>

#include "rip/ripcontroller.h"
#include "ripclock.h"

// Backs the rip screen's QML tests with what QML can't do itself. Temporary folders, the simulated
// extractor, the listeners and the path of the opened-folders log are members, so they outlive the
// call that made them. Order matters in two places: script calls do nothing until
// installSimulator() has run, and takeOpenedFolders() reads the log whose path
// catchOpenedFolders() sets.
QString RipViewSupport::makeTempDir() {
    m_dirs.push_back(std::make_unique<QTemporaryDir>());
    return m_dirs.back()->path();
}

// The size check counts UTF-8 bytes, not characters: "é" is one QChar but two bytes.
bool RipViewSupport::writeFile(const QString &path, const QString &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

void RipViewSupport::installSimulator() {
    // emplace() destroys an earlier simulator before building the new one, so a second call starts
    // afresh.
    m_extractor.emplace();
}

void RipViewSupport::useScript(const QStringList &steps) {
    if (m_extractor)
        m_extractor->useScript(steps);
}

void RipViewSupport::clearScript() {
    if (m_extractor)
        m_extractor->clearScript();
}

// An empty value removes the variable instead of setting it to an empty string.
void RipViewSupport::setEnv(const QString &name, const QString &value) {
    if (value.isEmpty())
        qunsetenv(name.toLocal8Bit().constData());
    else
        qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
}

int RipViewSupport::listen(const QString &address, int port) {
    return m_listeners.listen(address, quint16(port));
}

void RipViewSupport::closeListeners() {
    m_listeners.close();
}

QString RipViewSupport::privateLoopbackPrefix() const {
    // Away from 127.0.0.x, where other tests and local services live.
    const quint32 a = 100 + QRandomGenerator::global()->bounded(150);
    // bounded() excludes its limit, so a is 100 to 249 and b is 1 to 250, both valid octets.
    const quint32 b = 1 + QRandomGenerator::global()->bounded(250);
    return QStringLiteral("127.%1.%2").arg(a).arg(b);
}

void RipViewSupport::setScanTarget(RipController *controller, const QStringList &subnets,
                                   int port) {
    // The lambda holds its own copy of the list, since it may be called after this method returns.
    controller->networkScan()->setTarget([subnets] { return subnets; }, quint16(port));
}

void RipViewSupport::holdClock(RipController *controller, int secondsAhead) {
    paceRipClock(controller, 0, std::chrono::seconds(secondsAhead));
}

void RipViewSupport::moveClockAhead(RipController *controller, int seconds) {
    paceRipClock(controller, 1, std::chrono::seconds(seconds));
}

void RipViewSupport::setStallThreshold(RipController *controller, int seconds) {
    controller->setStallThreshold(std::chrono::seconds(seconds));
}

bool RipViewSupport::dropFiles(QQuickItem *item, qreal x, qreal y, const QStringList &paths) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    mime.setUrls(urls);
    const QPoint point = item->mapToScene(QPointF(x, y)).toPoint();
    QQuickWindow *window = item->window();

    // sendEvent() delivers synchronously, so the events can share the mime data on this stack
    // frame.
    QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    // A refused move ends the drag with a leave event, so the window isn't left in mid-drag for
    // the next test.
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        return false;
    }
    QDropEvent drop(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

void RipViewSupport::catchOpenedFolders(FolderOpener *opener, bool fallbackFails) {
    const QString folder = makeTempDir();
    m_openedFoldersLog = folder + QStringLiteral("/opened");
    const QString recorder = folder + QStringLiteral("/record-folder");
    // The script appends its first argument as one line to the log (%1) and exits with %2; arg()
    // leaves the shell's %s alone.
    writeFile(recorder, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexit %2\n")
                            .arg(m_openedFoldersLog)
                            .arg(fallbackFails ? 1 : 0));
    QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A connection object made from a name that was never connected is disconnected, which sends
    // the opener to its fallback.
    opener->setBus([] { return QDBusConnection(QStringLiteral("tolvane-test-no-bus")); });
    opener->setFallbackProgram(recorder);
}

QString RipViewSupport::clipboardText() const {
    return QGuiApplication::clipboard()->text();
}

QStringList RipViewSupport::takeOpenedFolders() {
    QFile log(m_openedFoldersLog);
    // No log means that no folder was recorded since the last call.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QStringList folders = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Removing the log makes the next call start from nothing.
    log.remove();
    return folders;
}

QStringList RipViewSupport::queueSources(RipQueue *queue) const {
    QStringList sources;
    for (const QueueItem &item : queue->items())
        sources << item.source;
    return sources;
}
