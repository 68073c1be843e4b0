// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

#include <functional>

namespace tolvane {

// Keeps the machine from suspending and the session from going idle while a job works: through
// the desktop portal (org.freedesktop.portal.Inhibit, suspend and idle), else through logind
// (org.freedesktop.login1, sleep:idle, block). A desktop with neither works as before. Calls
// never wait; a request whose answer comes after the release is withdrawn when it comes.
class WorkInhibitor : public QObject {
    Q_OBJECT

public:
    // The portal is asked on `sessionBus`; logind, only when there is no portal, on the bus
    // `systemBus` connects to then (the system bus, which DBUS_SYSTEM_BUS_ADDRESS can name).
    explicit WorkInhibitor(const QDBusConnection &sessionBus = QDBusConnection::sessionBus(),
                           std::function<QDBusConnection()> systemBus = {},
                           QObject *parent = nullptr);
    // Releases what is held.
    ~WorkInhibitor() override;

    void setSessionBus(const QDBusConnection &bus) { m_sessionBus = bus; }
    // Holds the inhibition with `reason` ("Ripping Greatest Hits"); a new reason renews it.
    void hold(const QString &reason);
    void release();
    bool isHeld() const { return !m_reason.isEmpty(); }

private:
    void askPortal();
    void askLogind();
    // Ends what the desktop granted: the portal's request, or logind's descriptor.
    void withdraw();

    QDBusConnection m_sessionBus;
    std::function<QDBusConnection()> m_systemBus;
    QString m_reason;
    // Counts requests, so an answer to one that was released or renewed is withdrawn.
    quint64 m_request = 0;
    QDBusObjectPath m_portalHandle;
    QDBusUnixFileDescriptor m_logindLock;
};

} // namespace tolvane
