// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/singleinstance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace tolvane {

namespace {

// The claiming side and handOver() share these names, so both must change together or a second
// launch no longer finds the first.
const QString serviceName = QStringLiteral("org.tolvane.Tolvane");
const QString objectPath = QStringLiteral("/org/tolvane/Tolvane");
const QString applicationInterface = QStringLiteral("org.freedesktop.Application");
// The launcher's token, under the names of X11 startup notification and Wayland activation.
const QString startupIdKey = QStringLiteral("desktop-startup-id");
// Keys of the map that platformData() fills in the launching process and takeActivationToken()
// reads in the running one.
const QString activationTokenKey = QStringLiteral("activation-token");
// RequestName: never wait in the queue for the name; the answer that the name is ours.
constexpr uint doNotQueue = 4;
// Other numbers in the answer count as the name being held elsewhere.
constexpr uint primaryOwner = 1;

QDBusMessage nameRequest() {
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request << serviceName << doNotQueue;
    return request;
}

} // namespace

ApplicationService::Claim ApplicationService::claim(QDBusConnection bus,
                                                    std::chrono::milliseconds bound) {
    // The object is there before the name, so a launch that finds the name can call it.
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots))
        return Claim::failed;
    // Blocks for up to `bound`; an error or a timeout comes out as failed.
    return settleClaim(bus, bus.call(nameRequest(), QDBus::Block, int(bound.count())));
}

void ApplicationService::claimInPassing(QDBusConnection bus) {
    // The same order as in claim(), the object before the name, but without blocking. The outcome
    // is not reported: if the name is not won, the object is simply withdrawn.
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots))
        return;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(nameRequest()), this);
    // The lambda holds its own copy of the connection, since the parameter is gone when the reply
    // comes. With `this` as context it does not run once the service is destroyed.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, bus, watcher] {
        watcher->deleteLater();
        settleClaim(bus, watcher->reply());
    });
}

// Keeps the object served only where the name was won.
ApplicationService::Claim ApplicationService::settleClaim(QDBusConnection bus,
                                                          const QDBusMessage &reply) {
    // Errors and timeouts are not reply messages, so they give failed; a real answer with a number
    // other than 1 gives heldElsewhere.
    const bool answered =
        reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
    if (answered && reply.arguments().constFirst().toUInt() == primaryOwner)
        return Claim::owned;
    bus.unregisterObject(objectPath);
    return answered ? Claim::heldElsewhere : Claim::failed;
}

QVariantMap ApplicationService::platformData() {
    QVariantMap data;
    // An unset variable leaves its key out, and the receiver then keeps its own value.
    if (qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"))
        data.insert(startupIdKey, qEnvironmentVariable("DESKTOP_STARTUP_ID"));
    if (qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"))
        data.insert(activationTokenKey, qEnvironmentVariable("XDG_ACTIVATION_TOKEN"));
    return data;
}

// The slot names and parameters form the D-Bus interface that handOver() calls. The token must be
// in the environment before activated(), whose listeners may raise the window.
void ApplicationService::Activate(const QVariantMap &platformData) {
    takeActivationToken(platformData);
    emit activated();
}

void ApplicationService::Open(const QStringList &uris, const QVariantMap &platformData) {
    takeActivationToken(platformData);
    QList<QUrl> files;
    for (const QString &uri : uris)
        files << QUrl(uri);
    // The files are announced before the activation, and an empty list is announced too.
    emit openRequested(files);
    emit activated();
}

void ApplicationService::ActivateAction(const QString &actionName, const QVariantList &parameter,
                                        const QVariantMap &platformData) {
    // Every action only activates the app, whatever its name or parameters.
    Q_UNUSED(actionName);
    Q_UNUSED(parameter);
    Activate(platformData);
}

// The platform reads the token from the environment when the window asks to be raised.
void ApplicationService::takeActivationToken(const QVariantMap &platformData) {
    if (platformData.contains(activationTokenKey))
        qputenv("XDG_ACTIVATION_TOKEN", platformData.value(activationTokenKey).toByteArray());
    if (platformData.contains(startupIdKey))
        qputenv("DESKTOP_STARTUP_ID", platformData.value(startupIdKey).toByteArray());
}

bool handOver(const QDBusConnection &bus, const QList<QUrl> &files,
              std::chrono::milliseconds bound) {
    // True only when the owner replied; an error or a timeout gives false. The platform data comes
    // last in both calls, as Activate() and Open() expect.
    QDBusMessage call;
    if (files.isEmpty()) {
        call = QDBusMessage::createMethodCall(serviceName, objectPath, applicationInterface,
                                              QStringLiteral("Activate"));
    } else {
        call = QDBusMessage::createMethodCall(serviceName, objectPath, applicationInterface,
                                              QStringLiteral("Open"));
        QStringList uris;
        // Fully encoded, so that the QUrl built in Open() reads the same address: a space travels
        // as %20.
        for (const QUrl &file : files)
            uris << file.toString(QUrl::FullyEncoded);
        call << uris;
    }
    call << ApplicationService::platformData();
    const QDBusMessage reply = bus.call(call, QDBus::Block, static_cast<int>(bound.count()));
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool handOverToOwner(const QString &address, const QList<QUrl> &files,
                     std::chrono::milliseconds bound) {
    // A connection under its own name, so that closing it leaves the shared session bus connection
    // alone.
    const QString name = QStringLiteral("tolvane-hand-over");
    bool handedOver = false;
    {
        // The inner scope lets this handle go before the connection is closed by name below.
        const QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        // Asked first, because a call to a name without an owner can make the bus start the
        // service instead of reaching a running one.
        QDBusMessage hasOwner = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
        hasOwner << serviceName;
        const QDBusMessage owned = bus.call(hasOwner, QDBus::Block, int(bound.count()));
        // An empty reply reads as false. `bound` applies to each call separately, so 500 ms can
        // mean a wait of up to a second for the two, besides the time to open the connection.
        handedOver = owned.type() == QDBusMessage::ReplyMessage &&
                     owned.arguments().value(0).toBool() && handOver(bus, files, bound);
    }
    QDBusConnection::disconnectFromBus(name);
    return handedOver;
}

} // namespace tolvane
