// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QRandomGenerator>
#include <QStringList>
#include <QTcpServer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

// Players on loopback for a sweep of whole 127.x.y subnets. Other tests may listen on loopback
// too, so one port is taken on every host of the subnets: the players listen on it, every other
// host holds it bound but not listening, which refuses connects and keeps anyone else off it.
class LoopbackPlayers {
public:
    LoopbackPlayers(const QStringList &subnets, const QStringList &players) {
        for (int attempt = 0; attempt < 100 && m_port == 0; ++attempt) {
            // Below the ephemeral range, where the outgoing connects of other tests live.
            const auto candidate = quint16(QRandomGenerator::global()->bounded(20000, 32768));
            if (reserve(candidate, subnets, players))
                m_port = candidate;
            else
                release();
        }
    }

    ~LoopbackPlayers() { release(); }

    LoopbackPlayers(const LoopbackPlayers &) = delete;
    LoopbackPlayers &operator=(const LoopbackPlayers &) = delete;

    // 0 when no port could be had on every host.
    quint16 port() const { return m_port; }

private:
    bool reserve(quint16 port, const QStringList &subnets, const QStringList &players) {
        for (const QString &subnet : subnets) {
            for (int host = 1; host <= 254; ++host) {
                const QString address = subnet + u'.' + QString::number(host);
                const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                if (fd < 0)
                    return false;
                m_sockets.push_back(fd);
                sockaddr_in socketAddress{};
                socketAddress.sin_family = AF_INET;
                socketAddress.sin_port = htons(port);
                ::inet_pton(AF_INET, address.toLatin1().constData(), &socketAddress.sin_addr);
                if (::bind(fd, reinterpret_cast<const sockaddr *>(&socketAddress),
                           sizeof socketAddress) != 0)
                    return false;
                if (players.contains(address) && ::listen(fd, SOMAXCONN) != 0)
                    return false;
            }
        }
        return true;
    }

    void release() {
        for (const int fd : m_sockets)
            ::close(fd);
        m_sockets.clear();
    }

    std::vector<int> m_sockets;
    quint16 m_port = 0;
};

// Listeners on loopback addresses that accept and say nothing, as players that are switched on.
class LoopbackListeners {
public:
    // A listener on the address and port; with port 0 the system picks one. Returns the port,
    // or 0 when the address and port could not be bound.
    quint16 listen(const QString &address, quint16 port) {
        auto server = std::make_unique<QTcpServer>();
        if (!server->listen(QHostAddress(address), port))
            return 0;
        const quint16 bound = server->serverPort();
        m_servers.push_back(std::move(server));
        return bound;
    }

    // Listeners on these host numbers of a /24 prefix ("127.a.b"), all at one port (any free
    // one for port 0); the port, or 0 when one of them could not be bound.
    quint16 listenOnHosts(const QString &prefix, const QList<int> &hosts, quint16 port) {
        for (const int host : hosts) {
            port = listen(prefix + u'.' + QString::number(host), port);
            if (port == 0)
                return 0;
        }
        return port;
    }

    void close() { m_servers.clear(); }

private:
    std::vector<std::unique_ptr<QTcpServer>> m_servers;
};
