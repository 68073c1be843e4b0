// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/workinhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace tolvane {

namespace {

// Asks the desktop over D-Bus to stay awake and keeps what it grants. hold() drops the earlier
// grant, stores the reason and makes an asynchronous call, to the portal if the session bus is
// connected, else to logind; an error from the portal also leads to logind. The reply handlers
// compare the request number they captured with m_request, so a late answer is not stored. A
// portal grant is an object path that must be closed by a call, a logind grant a descriptor that
// ends by closing.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString portalRequest = QStringLiteral("org.freedesktop.portal.Request");
// The portal's flags: 4 suspend, 8 idle.
constexpr uint suspendAndIdle = 4 | 8;
const QString logindService = QStringLiteral("org.freedesktop.login1");
const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString logindManager = QStringLiteral("org.freedesktop.login1.Manager");

void closePortalRequest(const QDBusConnection &bus, const QDBusObjectPath &handle) {
    bus.call(QDBusMessage::createMethodCall(portalService, handle.path(), portalRequest,
                                            QStringLiteral("Close")),
             QDBus::NoBlock);
}

} // namespace

WorkInhibitor::WorkInhibitor(const QDBusConnection &sessionBus,
                             std::function<QDBusConnection()> systemBus, QObject *parent)
    : QObject(parent)
    , m_sessionBus(sessionBus)
    , m_systemBus(std::move(systemBus)) {
    // Wrapped in a function, so the system bus is not connected to until logind is asked.
    if (!m_systemBus)
        m_systemBus = [] { return QDBusConnection::systemBus(); };
}

WorkInhibitor::~WorkInhibitor() {
    release();
}

void WorkInhibitor::hold(const QString &reason) {
    // An unchanged reason keeps the present grant or pending call.
    if (reason == m_reason)
        return;
    // Must come before the new reason is stored, as release() clears m_reason.
    release();
    m_reason = reason;
    if (m_sessionBus.isConnected())
        askPortal();
    else
        askLogind();
}

void WorkInhibitor::release() {
    ++m_request;
    m_reason.clear();
    withdraw();
}

void WorkInhibitor::askPortal() {
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, portalInhibit,
                                                       QStringLiteral("Inhibit"));
    call << QString() << suspendAndIdle << QVariantMap{{QStringLiteral("reason"), m_reason}};
    auto *watcher = new QDBusPendingCallWatcher(m_sessionBus.asyncCall(call), this);
    // The bus is captured by copy: setSessionBus() may replace m_sessionBus before the answer
    // comes, and the handle belongs to the connection that asked.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, request = m_request, bus = m_sessionBus] {
                watcher->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                // A first hold() sends request 1 and a second, with another reason, makes
                // m_request 2. The answer to 1 then brings a handle that no member stores, so it
                // has to be closed here.
                if (request != m_request) {
                    if (reply.isValid())
                        closePortalRequest(bus, reply.value());
                } else if (reply.isValid()) {
                    m_portalHandle = reply.value();
                } else {
                    // The request number is unchanged here, so m_reason still holds the text that
                    // the portal was asked with.
                    askLogind();
                }
            });
}

void WorkInhibitor::askLogind() {
    const QDBusConnection bus = m_systemBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(logindService, logindPath, logindManager,
                                                       QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QStringLiteral("Tolvane") << m_reason
         << QStringLiteral("block");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, request = m_request] {
                watcher->deleteLater();
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
                // A lock that is not kept closes with the reply, which releases it.
                if (request == m_request && reply.isValid())
                    m_logindLock = reply.value();
            });
}

void WorkInhibitor::withdraw() {
    if (!m_portalHandle.path().isEmpty())
        closePortalRequest(m_sessionBus, m_portalHandle);
    m_portalHandle = {};
    // The last copy of the descriptor closes, and logind lets the machine sleep again.
    m_logindLock = {};
}

} // namespace tolvane
