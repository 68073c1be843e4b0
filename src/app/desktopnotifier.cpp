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

// Turns the end of a rip, a queue run or a repair into a desktop notice sent over D-Bus. The three
// static builders of Notification choose the texts and whether a folder can be opened, and
// notify() sends the result. Replies to Notify fill one id per topic, which the next notice of
// that topic passes on as the one to replace and by which actionInvoked() finds the topic of a
// clicked notice. followServer() runs for each bus that is set, and until its reply arrives
// notices go out without the folder button.
const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString appName = QStringLiteral("Tolvane");
const QString desktopEntry = QStringLiteral("org.tolvane.Tolvane");
// -1 lets the desktop keep the notice as long as the user has set up: whoever walked away
// from an unattended rip should still find it.
constexpr int desktopDefaultTimeout = -1;
const QString openFolderAction = QStringLiteral("open-folder");

} // namespace

std::optional<Notification> Notification::forRip(RipPhase::Kind kind,
                                                 const QString &albumOrFileName,
                                                 const std::optional<WrittenFiles> &written) {
    const bool wroteFiles = written && written->files > 0;
    switch (kind) {
    case RipPhase::Kind::done:
        // Damage is checked before replacement and only one is told: with 2 damaged and 3 replaced
        // files the summary counts the 2 damaged ones.
        if (written && !written->damaged.isEmpty())
            return Notification{
                Topic::rip,
                tr("Rip finished with %n damaged file(s)", nullptr, int(written->damaged.size())),
                albumOrFileName, true};
        if (written && !written->replaced.isEmpty())
            return Notification{
                Topic::rip,
                tr("Rip finished with %n replaced file(s)", nullptr, int(written->replaced.size())),
                albumOrFileName, true};
        return Notification{Topic::rip, tr("Rip finished"), albumOrFileName, wroteFiles};
    case RipPhase::Kind::failed:
        // A failed rip offers its folder too if it wrote at least one file before it failed.
        return Notification{Topic::rip, tr("Rip failed"), albumOrFileName, wroteFiles};
    default:
        // A cancelled rip ends up here, as do phases that are no end, and ripEnded() then sends
        // nothing.
        return std::nullopt;
    }
}

Notification Notification::forQueue(const QString &summary) {
    return {Topic::queue, tr("Queue finished"), summary, true};
}

Notification Notification::forRepair(bool ok, const QString &outputPathOrError) {
    if (ok)
        return {Topic::repair, tr("ISO repaired"), QFileInfo(outputPathOrError).fileName(), true};
    // opensFolder keeps its default of false, as the string holds an error text here and no path.
    return {Topic::repair, tr("ISO repair failed"), outputPathOrError};
}

DesktopNotifier::DesktopNotifier(std::function<bool()> windowIsActive, const QDBusConnection &bus,
                                 QObject *parent)
    : QObject(parent)
    , m_windowIsActive(std::move(windowIsActive))
    , m_bus(bus) {
    // notify() calls the function unchecked, and calling an empty std::function throws, so it must
    // be filled here.
    if (!m_windowIsActive)
        m_windowIsActive = [] {
            return QGuiApplication::applicationState() == Qt::ApplicationActive;
        };
    followServer();
}

void DesktopNotifier::setBus(const QDBusConnection &bus) {
    m_bus = bus;
    followServer();
}

void DesktopNotifier::followServer() {
    // What the previous bus answered doesn't count for this one; the button stays off until the
    // new reply lists "actions".
    m_serverShowsActions = false;
    if (!m_bus.isConnected())
        return;
    m_bus.connect(notificationsService, notificationsPath, notificationsService,
                  QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    const QDBusMessage call =
        QDBusMessage::createMethodCall(notificationsService, notificationsPath,
                                       notificationsService, QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        const QDBusPendingReply<QStringList> reply = *watcher;
        m_serverShowsActions = reply.isValid() && reply.value().contains(QStringLiteral("actions"));
        watcher->deleteLater();
    });
}

void DesktopNotifier::actionInvoked(uint id, const QString &action) {
    // Topics with no notice shown yet hold id 0, so an id of 0 would match them all.
    if (action != openFolderAction || id == 0)
        return;
    // The index is the Topic's value, so m_shownIds needs one slot per enumerator. Ids of other
    // notices match no slot and are ignored.
    for (size_t topic = 0; topic < m_shownIds.size(); ++topic) {
        if (m_shownIds[topic] == id)
            emit openFolderRequested(static_cast<Notification::Topic>(topic));
    }
}

void DesktopNotifier::ripEnded(RipPhase::Kind kind, const QString &albumOrFileName,
                               const std::optional<WrittenFiles> &written) {
    if (const auto notification = Notification::forRip(kind, albumOrFileName, written))
        notify(*notification);
}

void DesktopNotifier::queueEnded(const QString &summary) {
    notify(Notification::forQueue(summary));
}

void DesktopNotifier::repairEnded(bool ok, const QString &outputPathOrError) {
    notify(Notification::forRepair(ok, outputPathOrError));
}

void DesktopNotifier::notify(const Notification &notification) {
    // A notice held back here is dropped, not kept for when the window loses the focus.
    if (!m_bus.isConnected() || m_windowIsActive())
        return;
    uint &shownId = m_shownIds[static_cast<size_t>(notification.topic)];
    QDBusMessage call = QDBusMessage::createMethodCall(
        notificationsService, notificationsPath, notificationsService, QStringLiteral("Notify"));
    QStringList actions;
    // Actions go in pairs, the key that ActionInvoked returns and then the label the user sees.
    if (m_serverShowsActions && notification.opensFolder)
        actions << openFolderAction << tr("Open folder");
    // The order is fixed by Notify: application name, id to replace (0 for a new notice), icon,
    // summary, body, actions, hints, timeout.
    call << appName << QVariant::fromValue(shownId) << desktopEntry << notification.summary
         << notification.body << actions
         << QVariantMap{{QStringLiteral("desktop-entry"), desktopEntry}} << desktopDefaultTimeout;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The reference into m_shownIds stays valid because the connection's context is this object,
    // which owns the array.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [&shownId, watcher] {
        const QDBusPendingReply<uint> reply = *watcher;
        // After an error reply the earlier id stays.
        if (reply.isValid())
            shownId = reply.value();
        watcher->deleteLater();
    });
}

} // namespace tolvane
