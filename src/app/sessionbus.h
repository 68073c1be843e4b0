// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QAbstractSocket>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>

#include <chrono>

namespace tolvane {

// One entry of a D-Bus address list that a client can connect to.
struct BusAddress {
    enum class Transport { unixPath, unixAbstract, tcp };
    Transport transport = Transport::unixPath;
    // The socket's path or abstract name, or the host.
    QString target;
    quint16 port = 0;
    QAbstractSocket::NetworkLayerProtocol family = QAbstractSocket::AnyIPProtocol;
    bool operator==(const BusAddress &) const = default;
};

// The entries of a D-Bus address list ("unix:path=/run/user/1000/bus;tcp:host=…") in the
// order libdbus tries them. Entries no client can connect to (unix:tmpdir=…) are skipped, as
// libdbus skips them; the list ends before the first transport this check does not speak,
// since libdbus might connect there and the answer could not be known.
QList<BusAddress> connectableBusAddresses(const QString &addressList);

// The session bus's address list: $DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus.
QString sessionBusAddressList();

class BusHandshake;

// Finds out, without blocking, whether the session bus answers before anything touches QtDBus:
// its first call (QDBusConnection::sessionBus()) waits without end on a bus that accepts
// connections but never answers. The check goes through the address list as libdbus does,
// and a bus counts as answering once a whole connection has been made on the entry libdbus
// would use: authentication, BEGIN and the reply to Hello. A check still under way when its
// wait ends goes on, and a bus that answers later is announced then.
class SessionBus : public QObject {
    Q_OBJECT

public:
    enum class State { unprobed, probing, answering, absent };

    explicit SessionBus(QObject *parent = nullptr);
    ~SessionBus() override;

    // The one check of this process, of the session bus.
    static SessionBus &instance();

    // Starts the check of `addressList` (by default the session bus's).
    void probe(const QString &addressList = sessionBusAddressList());
    // Runs the event loop until the check has an answer, the bus has been silent for
    // `silence`, or `deadline` has passed; true when the bus answers. Silence, not a fixed
    // time, ends the wait, so a bus that is only slow (a loaded machine) still counts.
    bool waitForAnswer(std::chrono::milliseconds silence, QDeadlineTimer deadline);
    State state() const { return m_state; }

    // The session bus once it answers, else a connection that is not connected. Code that
    // runs without a check (tests, tools) gets the session bus as before.
    static QDBusConnection connection();

signals:
    // The bus answered: work that needs it can start.
    void answered();
    void settled();
    // The bus said something, so the check is alive.
    void progressed();

private:
    void tryNext();
    void settle(State state);

    State m_state = State::unprobed;
    QList<BusAddress> m_addresses;
    QPointer<BusHandshake> m_handshake;
};

} // namespace tolvane
