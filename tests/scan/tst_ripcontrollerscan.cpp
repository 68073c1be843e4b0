// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripcontroller.h"

#include "loopbackplayers.h"
#include "scan/networkscanner.h"
#include "simulatedextractor.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Keeps the order of the results, so comparing the returned list checks sorting as well as
// content.
QStringList idsOf(const QList<ScanHit> &results) {
    QStringList ids;
    for (const ScanHit &hit : results)
        ids.append(hit.id());
    return ids;
}

QString address(const QString &host, quint16 port) {
    return host + u':' + QString::number(port);
}

SweepProgress progress(int done, int total) {
    return {done, total};
}

} // namespace

// Sweeps loopback subnets with listeners standing in for players. Tests that take the scan from a
// RipController also check what reaches its input path; the others use a bare NetworkScan. A sweep
// advances through the event loop, so its end has to be awaited with QTRY macros or qWait.
class RipControllerScanTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, because a sweep keeps many sockets open at the same time.
    void initTestCase() { NetworkScanner::raiseOpenFileLimit(); }

    // With no subnet there is nothing to wait for: start() reaches the finished state before it
    // returns, and scanning never changes on the way.
    void noSubnetFinishesAtOnce() {
        NetworkScan scan;
        scan.setTarget([] { return QStringList(); });
        QSignalSpy scanningChanges(&scan, &NetworkScan::scanningChanged);

        scan.start();

        QVERIFY(scan.finished());
        QVERIFY(scan.results().isEmpty());
        QVERIFY(!scan.scanning());
        QCOMPARE(scanningChanges.count(), 0);
    }

    // A row fills either listed or applied, or neither. A lone player goes straight to the input
    // path and leaves the list empty; several players are listed and nothing is applied.
    void sweepOutcome_data() {
        QTest::addColumn<QStringList>("subnets");
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("applied");
        QTest::newRow("no player")
            << QStringList{u"127.0.0"_qs} << QStringList() << QStringList() << QString();
        QTest::newRow("one player is used at once")
            << QStringList{u"127.0.0"_qs} << QStringList{u"127.0.0.42"_qs} << QStringList()
            << u"127.0.0.42"_qs;
        QTest::newRow("several are listed in numeric order")
            << QStringList{u"127.0.0"_qs}
            << QStringList{u"127.0.0.100"_qs, u"127.0.0.10"_qs, u"127.0.0.9"_qs}
            << QStringList{u"127.0.0.9"_qs, u"127.0.0.10"_qs, u"127.0.0.100"_qs} << QString();
        // The subnets are given in reverse too, so the expected order must come from the addresses
        // and not from the order of the sweep.
        QTest::newRow("two subnets") << QStringList{u"127.0.1"_qs, u"127.0.0"_qs}
                                     << QStringList{u"127.0.1.5"_qs, u"127.0.0.7"_qs}
                                     << QStringList{u"127.0.0.7"_qs, u"127.0.1.5"_qs} << QString();
    }

    void sweepOutcome() {
        QFETCH(QStringList, subnets);
        QFETCH(QStringList, players);
        QFETCH(QStringList, listed);
        QFETCH(QString, applied);
        LoopbackPlayers listeners(subnets, players);
        QVERIFY(listeners.port() != 0);
        // Hosts 1 to 254 of each subnet are probed: 254 for one subnet, 508 for two.
        const int total = int(subnets.size()) * 254;

        RipController controller;
        NetworkScan &scan = *controller.networkScan();
        scan.setTarget([subnets] { return subnets; }, listeners.port());
        scan.start();
        QVERIFY(scan.scanning());
        QVERIFY(!scan.finished());
        // Control has not gone back to the event loop since start(), so the total is known but no
        // host is counted as done yet.
        QCOMPARE(scan.progress(), progress(0, total));

        QTRY_VERIFY(!scan.scanning());
        QCOMPARE(scan.progress(), progress(total, total));
        QStringList listedIds;
        for (const QString &host : listed)
            listedIds.append(address(host, listeners.port()));
        QCOMPARE(idsOf(scan.results()), listedIds);
        // finished() stands for an outcome still to be shown. It is true for no player and for
        // several, but stays false when the lone player was applied.
        QCOMPARE(scan.finished(), applied.isEmpty());
        QCOMPARE(controller.inputPath(),
                 applied.isEmpty() ? QString() : address(applied, listeners.port()));
    }

    void usingOneOfSeveral() {
        const QStringList players{u"127.0.0.3"_qs, u"127.0.0.4"_qs};
        LoopbackPlayers listeners({u"127.0.0"_qs}, players);
        QVERIFY(listeners.port() != 0);
        RipController controller;
        NetworkScan &scan = *controller.networkScan();
        scan.setTarget([] { return QStringList{u"127.0.0"_qs}; }, listeners.port());
        scan.start();
        QTRY_VERIFY(scan.finished());

        // Results are sorted, so index 1 is 127.0.0.4. Taking the second one shows that the chosen
        // hit is applied and not simply the first.
        scan.useResult(scan.results().at(1));

        QCOMPARE(controller.inputPath(), address(u"127.0.0.4"_qs, listeners.port()));
        // Using a hit also ends the outcome: list and finished state are cleared together, as
        // after dismiss().
        QVERIFY(scan.results().isEmpty());
        QVERIFY(!scan.finished());
    }

    void dismissClearsTheOutcome() {
        LoopbackPlayers listeners({u"127.0.0"_qs}, {u"127.0.0.3"_qs, u"127.0.0.4"_qs});
        QVERIFY(listeners.port() != 0);
        RipController controller;
        NetworkScan &scan = *controller.networkScan();
        scan.setTarget([] { return QStringList{u"127.0.0"_qs}; }, listeners.port());
        scan.start();
        QTRY_VERIFY(scan.finished());

        // Clears the same state as useResult() but must leave the input path alone.
        scan.dismiss();

        QVERIFY(scan.results().isEmpty());
        QVERIFY(!scan.finished());
        QVERIFY(controller.inputPath().isEmpty());
    }

    // The first sweep covers two subnets with its own players; after a cancel, none of its
    // progress (total 508) or hits may show up in the second one.
    void cancelThenRestart() {
        const QStringList oldSubnets{u"127.0.0"_qs, u"127.0.1"_qs};
        LoopbackPlayers oldPlayers(oldSubnets, {u"127.0.0.5"_qs, u"127.0.1.5"_qs});
        // The hosts differ from those of the old players, so a hit left over from the first sweep
        // would show up as an extra id.
        LoopbackPlayers newPlayers({u"127.0.0"_qs}, {u"127.0.0.7"_qs, u"127.0.0.9"_qs});
        QVERIFY(oldPlayers.port() != 0 && newPlayers.port() != 0);
        NetworkScan scan;
        scan.setTarget([oldSubnets] { return oldSubnets; }, oldPlayers.port());
        scan.start();
        // Follows start() without a turn of the event loop, so the first sweep is cancelled before
        // any of its results can be handled.
        scan.cancel();
        QVERIFY(!scan.scanning());
        QVERIFY(!scan.finished());

        QList<SweepProgress> progressSeen;
        // Connected after the cancel, so the list holds just what is published from here on.
        connect(&scan, &NetworkScan::progressChanged, this,
                [&] { progressSeen.append(scan.progress()); });
        scan.setTarget([] { return QStringList{u"127.0.0"_qs}; }, newPlayers.port());
        scan.start();
        QTRY_VERIFY(scan.finished());
        QTest::qWait(100); // anything still queued from the old sweep arrives meanwhile

        QVERIFY(!progressSeen.isEmpty());
        for (const SweepProgress &seen : std::as_const(progressSeen))
            QCOMPARE(seen.total, 254);
        QCOMPARE(scan.progress(), progress(254, 254));
        QCOMPARE(idsOf(scan.results()), QStringList({address(u"127.0.0.7"_qs, newPlayers.port()),
                                                     address(u"127.0.0.9"_qs, newPlayers.port())}));
        QVERIFY(!scan.scanning());
    }

    void cancelledSweepWritesNothing() {
        LoopbackPlayers listeners({u"127.0.0"_qs}, {u"127.0.0.5"_qs});
        QVERIFY(listeners.port() != 0);
        RipController controller;
        NetworkScan &scan = *controller.networkScan();
        scan.setTarget([] { return QStringList{u"127.0.0"_qs}; }, listeners.port());
        scan.start();
        scan.cancel();
        // Created after cancel(), so signals sent by start() or cancel() themselves are not
        // counted.
        QSignalSpy progressChanges(&scan, &NetworkScan::progressChanged);

        QTest::qWait(300); // a loopback sweep is over well within this

        QCOMPARE(progressChanges.count(), 0);
        QVERIFY(!scan.finished());
        QVERIFY(scan.results().isEmpty());
        QVERIFY(controller.inputPath().isEmpty());
    }

    void startDuringARipDoesNothing() {
        SimulatedExtractor extractor;
        QVERIFY(extractor.isValid());
        // The long sleep keeps the rip running while the scan is tried.
        QVERIFY(extractor.useScript("sleep 20000\n"));

        RipController controller;
        NetworkScan &scan = *controller.networkScan();
        scan.setTarget([] { return QStringList{u"127.0.0"_qs}; });
        controller.setInputPath(extractor.path(u"disc.iso"_qs));
        controller.setOutputDir(extractor.path(u"out"_qs));
        controller.start();
        // The scan is refused only while a rip runs, so the test must not go on before the rip has
        // really started.
        QTRY_VERIFY(controller.isRunning());

        scan.start();

        QVERIFY(!scan.scanning());
        QVERIFY(!scan.finished());
        // A sweep that had begun would show a total of 254 here; 0 of 0 means that the target was
        // not even counted.
        QCOMPARE(scan.progress(), progress(0, 0));
        controller.stop();
        // Waits for the rip to end before the controller and the extractor's files are destroyed.
        QTRY_VERIFY(!controller.isRunning());
    }
};

QTEST_GUILESS_MAIN(RipControllerScanTest)
#include "tst_ripcontrollerscan.moc"
