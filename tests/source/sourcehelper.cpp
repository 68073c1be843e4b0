// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Helper of the direct-connect test, run inside the namespace it made:
//   sourcehelper PLAYER PROXY PROXYPORT
// listens as a player on PLAYER:2002 and as a stand-in for a proxy on PROXY:PROXYPORT, checks
// PLAYER:2002 as the source of a RipController with the environment it was given, and prints
// "status: ...", "player: ..." and "proxy: ..." lines once the check has settled.
#include "rip/ripcontroller.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

namespace {

// Counts the connections it accepts and the bytes they bring; it never answers.
class CountingListener : public QTcpServer {
public:
    bool listenOn(const QString &address, quint16 port) {
        setProxy(QNetworkProxy::NoProxy);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *peer = nextPendingConnection()) {
                ++m_connections;
                connect(peer, &QTcpSocket::readyRead, peer,
                        [this, peer] { m_bytes += peer->readAll().size(); });
            }
        });
        return listen(QHostAddress(address), port);
    }
    QString counts() const {
        return QStringLiteral("%1 connections, %2 bytes").arg(m_connections).arg(m_bytes);
    }

private:
    int m_connections = 0;
    qint64 m_bytes = 0;
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "usage: sourcehelper PLAYER PROXY PROXYPORT" << Qt::endl;
        return 2;
    }
    CountingListener player;
    CountingListener proxy;
    if (!player.listenOn(args[1], 2002) || !proxy.listenOn(args[2], quint16(args[3].toUInt()))) {
        QTextStream(stderr) << "cannot listen" << Qt::endl;
        return 1;
    }

    RipController controller;
    QTextStream out(stdout);
    // A late connection or byte still counts: the outcome is printed a moment after the check.
    QObject::connect(controller.sourceCheck(), &SourceCheck::statusChanged, &controller, [&] {
        const SourceStatus status = controller.sourceCheck()->status();
        if (status.isBusy())
            return;
        QTimer::singleShot(500, &controller, [&, status] {
            out << "status: " << status.kindName() << Qt::endl;
            out << "player: " << player.counts() << Qt::endl;
            out << "proxy: " << proxy.counts() << Qt::endl;
            QCoreApplication::exit(0);
        });
    });
    QTimer::singleShot(20000, &controller, [] {
        QTextStream(stderr) << "the check did not settle" << Qt::endl;
        QCoreApplication::exit(1);
    });
    controller.setInputPath(args[1] + QStringLiteral(":2002"));
    return QCoreApplication::exec();
}
