// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Helper of the namespace test, run inside the namespaces it made:
//   scanhelper listen PORT ADDRESS...   a player on each address: accepts and closes connects
//   scanhelper scan                     a real network scan of a RipController, printed as
//                                       "subnets: ...", "listed: ..." and "source: ..." lines
#include "rip/ripcontroller.h"
#include "scan/networkscanner.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

int listen(quint16 port, const QStringList &addresses) {
    std::vector<std::unique_ptr<QTcpServer>> servers;
    for (const QString &address : addresses) {
        auto server = std::make_unique<QTcpServer>();
        if (!server->listen(QHostAddress(address), port)) {
            QTextStream(stderr) << "cannot listen on " << address << ": " << server->errorString()
                                << Qt::endl;
            return 1;
        }
        QTcpServer *raw = server.get();
        QObject::connect(raw, &QTcpServer::newConnection, raw, [raw] {
            while (QTcpSocket *connection = raw->nextPendingConnection()) {
                connection->close();
                connection->deleteLater();
            }
        });
        servers.push_back(std::move(server));
    }
    QTextStream(stdout) << "listening" << Qt::endl;
    return QCoreApplication::exec();
}

int scan() {
    QTextStream out(stdout);
    out << "subnets: " << NetworkScanner::localIPv4Subnets().join(u' ') << Qt::endl;

    RipController controller;
    NetworkScan &scan = *controller.networkScan();
    const auto printOutcome = [&] {
        QStringList listed;
        for (const ScanHit &hit : scan.results())
            listed.append(hit.id());
        out << "listed: " << listed.join(u' ') << Qt::endl;
        out << "source: " << controller.inputPath() << Qt::endl;
        QCoreApplication::exit(0);
    };
    // Printed once the end of the sweep, a single hit's use included, has been handled.
    QObject::connect(&scan, &NetworkScan::scanningChanged, &controller, [&] {
        if (!scan.scanning())
            QTimer::singleShot(0, &controller, printOutcome);
    });
    QTimer::singleShot(30000, &controller, [] {
        QTextStream(stderr) << "the scan did not end" << Qt::endl;
        QCoreApplication::exit(1);
    });
    scan.start();
    if (!scan.scanning()) {
        out << "listed: (no scan)" << Qt::endl;
        return 0;
    }
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    NetworkScanner::raiseOpenFileLimit();
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == u"listen")
        return listen(quint16(args[2].toUInt()), args.mid(3));
    if (args.size() == 2 && args[1] == u"scan")
        return scan();
    QTextStream(stderr) << "usage: scanhelper listen PORT ADDRESS... | scanhelper scan" << Qt::endl;
    return 2;
}
