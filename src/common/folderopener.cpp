// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "common/folderopener.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QProcess>
#include <QUrl>

namespace {

// Asks the session bus's file manager to select the items and falls back to running a program on
// the folder when there is no bus or the call fails. Both steps are asynchronous, so show()
// returns before the outcome is known. Each request takes its number from the shared m_request,
// and a late answer acts only while that number is still the newest.
const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");
// A file manager that is started for the call takes a while; one that never answers is none.
constexpr int fileManagerTimeoutMs = 10000;

} // namespace

FolderOpener::FolderOpener(QObject *parent)
    : QObject(parent)
    , m_bus([] { return QDBusConnection::sessionBus(); }) {}

void FolderOpener::show(const QStringList &items, const QString &folder) {
    // Raising the number first makes the callbacks of earlier requests stale, so they can neither
    // start a fallback nor set a notice over this request.
    const quint64 request = ++m_request;
    setNotice({});
    const QDBusConnection bus = m_bus();
    if (!bus.isConnected()) {
        openWithFallback(folder);
        return;
    }
    QStringList uris;
    for (const QString &item : items.isEmpty() ? QStringList{folder} : items)
        uris.append(QUrl::fromLocalFile(item).toString(QUrl::FullyEncoded));
    QDBusMessage call = QDBusMessage::createMethodCall(
        fileManagerService, fileManagerPath, fileManagerService, QStringLiteral("ShowItems"));
    // ShowItems takes the URIs and then a startup id, which is left empty.
    call << uris << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, fileManagerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, request, folder] {
        watcher->deleteLater();
        if (request == m_request && QDBusPendingReply<>(*watcher).isError())
            openWithFallback(folder);
    });
}

void FolderOpener::openWithFallback(const QString &folder) {
    auto *opener = new QProcess(this);
    const quint64 request = m_request;
    const auto unanswered = [this, request, folder] {
        if (request == m_request)
            setNotice(tr("No file manager answered; the files are in %1").arg(folder));
    };
    // A program that cannot be started emits errorOccurred without finished, while a crash emits
    // both; then setNotice() drops the repeated text and the second deleteLater() has no further
    // effect.
    connect(opener, &QProcess::errorOccurred, this, [opener, unanswered] {
        unanswered();
        opener->deleteLater();
    });
    connect(opener, &QProcess::finished, this,
            [opener, unanswered](int exitCode, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || exitCode != 0)
                    unanswered();
                opener->deleteLater();
            });
    opener->start(m_fallbackProgram, {folder});
}

void FolderOpener::setNotice(const QString &notice) {
    if (notice == m_notice)
        return;
    m_notice = notice;
    emit noticeChanged();
}
