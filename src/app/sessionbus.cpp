// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/sessionbus.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <optional>

#include <unistd.h>

namespace tolvane {

namespace {

struct SocketAddress {
    QString name;
    bool abstract = false;
    // A transport the probe cannot speak; such a bus is taken as it is.
    bool unprobeable = false;
};

// The first usable entry of a D-Bus address list ("unix:path=/run/user/1000/bus;…").
std::optional<SocketAddress> sessionBusAddress() {
    const QString addresses = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (addresses.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const QString socket = runtime + QStringLiteral("/bus");
        if (runtime.isEmpty() || !QFileInfo::exists(socket))
            return std::nullopt;
        return SocketAddress{socket};
    }
    for (const QString &address : addresses.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!address.startsWith(QLatin1String("unix:")))
            return SocketAddress{{}, false, true};
        for (const QString &pair : address.mid(5).split(QLatin1Char(','))) {
            const QString key = pair.section(QLatin1Char('='), 0, 0);
            const QString value = QString::fromUtf8(
                QByteArray::fromPercentEncoding(pair.section(QLatin1Char('='), 1).toUtf8()));
            if (key == QLatin1String("path"))
                return SocketAddress{value};
            if (key == QLatin1String("abstract"))
                return SocketAddress{value, true};
        }
    }
    return std::nullopt;
}

// The opening of the authentication a bus answers at once: "OK …" or "REJECTED …".
QByteArray authenticationLine() {
    return QByteArray(1, '\0') + "AUTH EXTERNAL " +
           QByteArray::number(static_cast<qulonglong>(::getuid())).toHex() + "\r\n";
}

} // namespace

SessionBus &SessionBus::instance() {
    // Owned by the application, so its socket goes before the event loop's machinery.
    static SessionBus *bus = new SessionBus(QCoreApplication::instance());
    return *bus;
}

void SessionBus::probe() {
    if (m_state != State::unprobed)
        return;
    const std::optional<SocketAddress> address = sessionBusAddress();
    if (!address) {
        settle(State::absent);
        return;
    }
    if (address->unprobeable) {
        settle(State::answering);
        return;
    }
    m_state = State::probing;
    m_socket = new QLocalSocket(this);
    if (address->abstract)
        m_socket->setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    // Sent at once, so that the answer comes while the window is being built.
    connect(m_socket, &QLocalSocket::connected, this, [this] {
        m_socket->write(authenticationLine());
        m_socket->flush();
    });
    connect(m_socket, &QLocalSocket::readyRead, this, [this] {
        if (m_socket->canReadLine())
            settle(State::answering);
    });
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this] { settle(State::absent); });
    m_socket->connectToServer(address->name);
}

bool SessionBus::waitForAnswer(QDeadlineTimer deadline) {
    // An answer that came in meanwhile counts, however long that took.
    if (m_state == State::probing)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (m_state == State::probing && !deadline.hasExpired()) {
        QEventLoop loop;
        connect(this, &SessionBus::settled, &loop, &QEventLoop::quit);
        QTimer::singleShot(deadline.remainingTime(), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return m_state == State::answering;
}

QDBusConnection SessionBus::connection() {
    switch (instance().state()) {
    case State::unprobed:
    case State::answering:
        return QDBusConnection::sessionBus();
    default:
        return QDBusConnection(QStringLiteral("tolvane-no-session-bus"));
    }
}

void SessionBus::settle(State state) {
    if (m_state == State::answering || m_state == State::absent)
        return;
    m_state = state;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    emit settled();
    if (state == State::answering)
        emit answered();
}

} // namespace tolvane
