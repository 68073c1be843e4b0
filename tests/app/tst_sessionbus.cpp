// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// The session bus check: which entries of an address list it tries, and that a bus counts as
// answering only after a whole connection, on buses that go wrong in one way each.
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/sessionbus.h"
#include "fakesessionbus.h"
#include "privatebus.h"

using tolvane::BusAddress;
using tolvane::SessionBus;
using Transport = FakeSessionBus::Transport;
using Behaviour = FakeSessionBus::Behaviour;
using namespace std::chrono_literals;

// Checks how an address list is read and when a session bus counts as answering. The first test is
// plain parsing; the others pass an address to probe() and let waitForAnswer() run briefly, after
// which state() tells a bus still being tried from one given up or one that answered.
// FakeSessionBus plays the stalling, refusing and late buses, while a real dbus-daemon can stand
// behind the others. The types are declared here as metatypes for the data columns.
Q_DECLARE_METATYPE(QList<BusAddress>)
Q_DECLARE_METATYPE(FakeSessionBus::Transport)
Q_DECLARE_METATYPE(FakeSessionBus::Behaviour)
Q_DECLARE_METATYPE(SessionBus::State)

namespace {

BusAddress unixPath(const QString &path) {
    return {BusAddress::Transport::unixPath, path};
}

} // namespace

class SessionBusTest : public QObject {
    Q_OBJECT

private slots:
    void addressList_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QList<BusAddress>>("addresses");
        // %20 is decoded to a space, and the guid is left out of the result.
        QTest::newRow("a path, escaped, with its guid")
            << QStringLiteral("unix:path=/run/user/1000/my%20bus,guid=0123abcd")
            << QList{unixPath(QStringLiteral("/run/user/1000/my bus"))};
        QTest::newRow("an abstract name, then a path")
            << QStringLiteral("unix:abstract=/tmp/dbus-XYZ,guid=1;unix:path=/b")
            << QList{
                   BusAddress{BusAddress::Transport::unixAbstract, QStringLiteral("/tmp/dbus-XYZ")},
                   unixPath(QStringLiteral("/b"))};
        // tmpdir tells a server where to create its socket and gives a client nothing to connect
        // to, so the entry is passed over and the list goes on; the unknown transport below ends
        // it instead.
        QTest::newRow("a listening-only entry skipped, then tcp")
            << QStringLiteral("unix:tmpdir=/tmp;tcp:host=127.0.0.1,port=4711,family=ipv4")
            << QList{BusAddress{BusAddress::Transport::tcp, QStringLiteral("127.0.0.1"), 4711,
                                QAbstractSocket::IPv4Protocol}};
        QTest::newRow("tcp without a host is local")
            << QStringLiteral("tcp:port=4711")
            << QList{BusAddress{BusAddress::Transport::tcp, QStringLiteral("localhost"), 4711}};
        // Past a transport it cannot speak the check cannot know what libdbus would do.
        QTest::newRow("ends before an unknown transport")
            << QStringLiteral("unix:path=/a;nonce-tcp:host=127.0.0.1,port=1;unix:path=/b")
            << QList{unixPath(QStringLiteral("/a"))};
        QTest::newRow("empty") << QString() << QList<BusAddress>();
    }
    void addressList() {
        QFETCH(QString, list);
        QFETCH(QList<BusAddress>, addresses);
        QCOMPARE(tolvane::connectableBusAddresses(list), addresses);
    }

    // The wait ends on its own on every bus that would hold up QtDBus.
    void answersOnlyAfterAWholeConnection_data() {
        QTest::addColumn<Transport>("transport");
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<SessionBus::State>("settlesAs");
        // In the first three rows no refusal arrives, so the state is still probing after the
        // wait; a refusal settles it as absent.
        QTest::newRow("answers OK and stalls")
            << Transport::unixSocket << Behaviour::stallsAfterOk << SessionBus::State::probing;
        QTest::newRow("a deaf tcp bus")
            << Transport::tcp << Behaviour::deaf << SessionBus::State::probing;
        QTest::newRow("a tcp bus that stalls after OK")
            << Transport::tcp << Behaviour::stallsAfterOk << SessionBus::State::probing;
        QTest::newRow("rejects every authentication")
            << Transport::unixSocket << Behaviour::rejects << SessionBus::State::absent;
    }
    void answersOnlyAfterAWholeConnection() {
        QFETCH(Transport, transport);
        QFETCH(Behaviour, behaviour);
        QFETCH(SessionBus::State, settlesAs);
        const FakeSessionBus fake(transport, behaviour);
        SessionBus bus;
        bus.probe(fake.address());
        // A false result alone does not tell a silent bus from one that refused, which is why the
        // state is compared too.
        QVERIFY(!bus.waitForAnswer(200ms, QDeadlineTimer(10s)));
        QCOMPARE(bus.state(), settlesAs);
    }

    // libdbus goes on past an entry it cannot connect to; the check does too.
    void aDeadFirstAddressLeadsToTheLiveSecond() {
        PrivateSessionBus live;
        if (!live.start())
            QSKIP("dbus-daemon is not installed");
        SessionBus bus;
        // Neither of the first two entries has a listener, so the wait succeeds only if the check
        // carries on to the third.
        bus.probe(QStringLiteral("unix:path=/nonexistent/bus;unix:abstract=tolvane-none;") +
                  live.address());
        QVERIFY(bus.waitForAnswer(200ms, QDeadlineTimer(10s)));
        QCOMPARE(bus.state(), SessionBus::State::answering);
    }

    // A tcp: bus cannot see who connects, so it lets anyone in; the check goes on to that.
    void aTcpBusTakesAnAnonymousConnection() {
        QTemporaryDir folder;
        QFile config(folder.filePath(QStringLiteral("tcp-bus.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // Port 0 lets the system choose a free port; the real one is read from the address the
        // daemon prints.
        config.write("<busconfig><type>session</type>"
                     "<listen>tcp:host=127.0.0.1,port=0,family=ipv4</listen>"
                     "<auth>ANONYMOUS</auth><allow_anonymous/>"
                     "<policy context=\"default\"><allow send_destination=\"*\"/>"
                     "<allow receive_sender=\"*\"/>"
                     "<allow own=\"*\"/></policy></busconfig>");
        // The daemon reads this file from disk, so the buffered text has to be written out before
        // it starts.
        config.close();
        QProcess daemon;
        // --nofork keeps the daemon as this QProcess's own child, so kill() below ends the bus
        // itself. --print-address=1 writes the address to standard output.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--config-file=") + config.fileName(),
                      QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted(5000))
            QSKIP("dbus-daemon is not installed");
        QVERIFY(daemon.waitForReadyRead(5000));
        const QString address = QString::fromUtf8(daemon.readLine().trimmed());
        QVERIFY2(address.startsWith(u"tcp:"), qPrintable(address));

        SessionBus bus;
        bus.probe(address);
        QVERIFY(bus.waitForAnswer(200ms, QDeadlineTimer(10s)));
        // Ended and waited for here, as destroying a QProcess that is still running prints a
        // warning.
        daemon.kill();
        daemon.waitForFinished();
    }

    // A bus slower than the wait is taken up when it answers.
    void aLateBusIsAnnouncedWhenItAnswers() {
        const FakeSessionBus fake(Transport::unixSocket, Behaviour::answersLate, 400ms);
        SessionBus bus;
        QSignalSpy answered(&bus, &SessionBus::answered);
        bus.probe(fake.address());
        // The bus answers after 400 ms and this wait ends after 100 ms, so it returns false. The
        // probe keeps going, and answered() follows once the event loop runs, within the 5 s
        // allowed below.
        QVERIFY(!bus.waitForAnswer(100ms, QDeadlineTimer(10s)));
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 5000);
        QCOMPARE(bus.state(), SessionBus::State::answering);
    }
};

QTEST_GUILESS_MAIN(SessionBusTest)
#include "tst_sessionbus.moc"
