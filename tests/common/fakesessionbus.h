// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QCoreApplication>
#include <QHostAddress>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <memory>

// A session bus that goes wrong in one way, on a Unix socket or on loopback TCP. It serves on a
// thread of its own, so it answers (or not) while the caller blocks or waits on a process.
class FakeSessionBus {
public:
    enum class Transport { unixSocket, tcp };
    enum class Behaviour {
        deaf,          // accepts, never says a word
        stallsAfterOk, // accepts the authentication, then never answers Hello
        rejects,       // rejects every authentication
        answersLate,   // a whole connection, each answer `delay` late
    };

    FakeSessionBus(Transport transport, Behaviour behaviour,
                   std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
        // The server is made, served and dropped on the thread through this context.
        m_context.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_context,
            [&] {
                m_server = std::make_unique<Server>(transport, behaviour, delay);
                m_address = m_server->address;
            },
            Qt::BlockingQueuedConnection);
    }
    ~FakeSessionBus() {
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                m_server.reset();
                m_context.moveToThread(QCoreApplication::instance()->thread());
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    FakeSessionBus(const FakeSessionBus &) = delete;
    FakeSessionBus &operator=(const FakeSessionBus &) = delete;

    // The address to put in DBUS_SESSION_BUS_ADDRESS; empty when the server could not listen.
    QString address() const { return m_address; }

private:
    class Server : public QObject {
    public:
        Server(Transport transport, Behaviour behaviour, std::chrono::milliseconds delay)
            : m_behaviour(behaviour)
            , m_delay(delay) {
            if (transport == Transport::tcp) {
                if (m_tcp.listen(QHostAddress::LocalHost))
                    address = QStringLiteral("tcp:host=127.0.0.1,port=%1").arg(m_tcp.serverPort());
                QObject::connect(&m_tcp, &QTcpServer::newConnection, this,
                                 [this] { serve(m_tcp.nextPendingConnection()); });
            } else {
                const QString name = QStringLiteral("tolvane-fake-bus-%1-%2")
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(reinterpret_cast<quintptr>(this));
                QLocalServer::removeServer(name);
                if (m_local.listen(name))
                    address = QStringLiteral("unix:path=") + m_local.fullServerName();
                QObject::connect(&m_local, &QLocalServer::newConnection, this,
                                 [this] { serve(m_local.nextPendingConnection()); });
            }
        }

        QString address;

    private:
        void serve(QIODevice *socket) {
            if (m_behaviour == Behaviour::deaf)
                return;
            QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket] {
                const QByteArray said = socket->readAll();
                if (said.contains("AUTH "))
                    answer(socket, m_behaviour == Behaviour::rejects
                                       ? QByteArray("REJECTED EXTERNAL\r\n")
                                       : QByteArray("OK 0123456789abcdef0123456789abcdef\r\n"));
                // A method return with no fields and no body is the whole answer to Hello.
                if (said.contains("BEGIN") && m_behaviour == Behaviour::answersLate)
                    answer(socket, QByteArray("l\2\1\1\0\0\0\0\1\0\0\0\0\0\0\0", 16));
            });
        }

        void answer(QIODevice *socket, const QByteArray &bytes) {
            QTimer::singleShot(m_behaviour == Behaviour::answersLate ? m_delay
                                                                     : std::chrono::milliseconds(0),
                               socket, [socket, bytes] { socket->write(bytes); });
        }

        Behaviour m_behaviour;
        std::chrono::milliseconds m_delay;
        QLocalServer m_local;
        QTcpServer m_tcp;
    };

    QThread m_thread;
    QObject m_context;
    std::unique_ptr<Server> m_server;
    QString m_address;
};
