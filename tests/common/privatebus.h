// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QProcess>
#include <QString>

// A dbus-daemon of the test's own that becomes this process's session bus. Start it before
// anything touches QDBusConnection::sessionBus(); it stops with the object.
class PrivateSessionBus {
public:
    ~PrivateSessionBus() {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    // False when dbus-daemon cannot be started; address() stays empty if it printed none.
    bool start() {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000))
            return false;
        if (m_daemon.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        if (!m_address.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        return true;
    }

    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};
