// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/desktopnotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QGuiApplication>
#include <QVariantMap>

namespace tolvane {

namespace {

const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString appName = QStringLiteral("Tolvane");
const QString desktopEntry = QStringLiteral("org.tolvane.Tolvane");
// -1 lets the desktop keep the notice as long as the user has set up: whoever walked away
// from an unattended rip should still find it.
constexpr int desktopDefaultTimeout = -1;

} // namespace

std::optional<Notification> Notification::forRip(RipPhase::Kind kind,
                                                 const QString &albumOrFileName) {
    switch (kind) {
    case RipPhase::Kind::done:
        return Notification{Topic::rip, tr("Rip finished"), albumOrFileName};
    case RipPhase::Kind::failed:
        return Notification{Topic::rip, tr("Rip failed"), albumOrFileName};
    default:
        return std::nullopt;
    }
}

Notification Notification::forQueue(const QString &summary) {
    return {Topic::queue, tr("Queue finished"), summary};
}

Notification Notification::forRepair(bool ok, const QString &outputPathOrError) {
    if (ok)
        return {Topic::repair, tr("ISO repaired"), QFileInfo(outputPathOrError).fileName()};
    return {Topic::repair, tr("ISO repair failed"), outputPathOrError};
}

DesktopNotifier::DesktopNotifier(std::function<bool()> windowIsActive, const QDBusConnection &bus,
                                 QObject *parent)
    : QObject(parent)
    , m_windowIsActive(std::move(windowIsActive))
    , m_bus(bus) {
    if (!m_windowIsActive)
        m_windowIsActive = [] {
            return QGuiApplication::applicationState() == Qt::ApplicationActive;
        };
}

void DesktopNotifier::ripEnded(RipPhase::Kind kind, const QString &albumOrFileName) {
    if (const auto notification = Notification::forRip(kind, albumOrFileName))
        notify(*notification);
}

void DesktopNotifier::queueEnded(const QString &summary) {
    notify(Notification::forQueue(summary));
}

void DesktopNotifier::repairEnded(bool ok, const QString &outputPathOrError) {
    notify(Notification::forRepair(ok, outputPathOrError));
}

void DesktopNotifier::notify(const Notification &notification) {
    if (!m_bus.isConnected() || m_windowIsActive())
        return;
    uint &shownId = m_shownIds[static_cast<size_t>(notification.topic)];
    QDBusMessage call = QDBusMessage::createMethodCall(
        notificationsService, notificationsPath, notificationsService, QStringLiteral("Notify"));
    call << appName << QVariant::fromValue(shownId) << desktopEntry << notification.summary
         << notification.body << QStringList()
         << QVariantMap{{QStringLiteral("desktop-entry"), desktopEntry}} << desktopDefaultTimeout;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [&shownId, watcher] {
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isValid())
            shownId = reply.value();
        watcher->deleteLater();
    });
}

} // namespace tolvane
