// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QObject>

namespace tolvane {

// Finds out, without blocking, whether the session bus answers before anything touches QtDBus:
// its first call (QDBusConnection::sessionBus()) waits without end on a bus that accepts
// connections but never answers. The probe connects to the bus's socket and sends the first
// authentication line; a bus that replies is there.
class SessionBus : public QObject {
    Q_OBJECT

public:
    enum class State { unprobed, probing, answering, absent };

    // The one probe of this process.
    static SessionBus &instance();

    // Starts the probe of $DBUS_SESSION_BUS_ADDRESS (else $XDG_RUNTIME_DIR/bus). A bus on a
    // transport other than a Unix socket counts as answering without a probe.
    void probe();
    // Runs the event loop until the probe has an answer or the deadline has passed; true when
    // the bus answers.
    bool waitForAnswer(QDeadlineTimer deadline);
    State state() const { return m_state; }

    // The session bus once it answers, else a connection that is not connected. Code that
    // runs without a probe (tests, tools) gets the session bus as before.
    static QDBusConnection connection();

signals:
    // The bus answered: work that needs it can start.
    void answered();
    void settled();

private:
    using QObject::QObject;
    void settle(State state);

    State m_state = State::unprobed;
    QLocalSocket *m_socket = nullptr;
};

} // namespace tolvane
