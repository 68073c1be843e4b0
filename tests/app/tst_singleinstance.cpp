// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// One window per login, with real app processes: a second launch hands its file to the first
// over a private session bus and ends; without a bus that answers (none, or one that accepts
// and never speaks) each launch draws a window of its own, as soon as ever.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QProcess>
#include <QTest>

#include "privatebus.h"
#include "simulatedextractor.h"

namespace {

const QString appPath = QStringLiteral(TOLVANE_APP_PATH);
const QString serviceName = QStringLiteral("org.tolvane.Tolvane");
constexpr int generousMs = 15000;

// A launch of the real app, offscreen, on the bus at `busAddress`.
class AppProcess {
public:
    AppProcess(const QString &busAddress, const QStringList &arguments,
               const QString &workingDir = {}, bool reportFirstFrame = false) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        if (reportFirstFrame)
            env.insert(QStringLiteral("TOLVANE_REPORT_FIRST_FRAME"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(workingDir);
        process.start(appPath, arguments);
    }
    ~AppProcess() {
        process.kill();
        process.waitForFinished();
    }

    // Waits for the first frame's line on standard error.
    bool showsAFrame() {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < generousMs && !errors.contains("tolvane: first frame")) {
            process.waitForReadyRead(20);
            errors += process.readAllStandardError();
        }
        return errors.contains("tolvane: first frame");
    }

    QProcess process;
    QByteArray errors;
};

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void secondLaunchHandsItsFileOver();
    void eachLaunchIsItsOwnWindowWithoutAnAnsweringBus_data();
    void eachLaunchIsItsOwnWindowWithoutAnAnsweringBus();
};

void SingleInstanceTest::secondLaunchHandsItsFileOver() {
    PrivateSessionBus bus;
    if (!bus.start())
        QSKIP("dbus-daemon is not installed");
    SimulatedExtractor extractor(SimulatedExtractor::Launches::Logged);
    QVERIFY(extractor.isValid());
    QVERIFY(extractor.useScript(QByteArray("out Title: Handed over\\n\nexit 0\n")));
    const QString iso = extractor.makeFile(QStringLiteral("a.iso"), "disc");
    QDBusConnection watcher = QDBusConnection::connectToBus(bus.address(), QStringLiteral("w"));
    QVERIFY(watcher.isConnected());

    AppProcess first(bus.address(), {});
    QTRY_VERIFY_WITH_TIMEOUT(watcher.interface()->isServiceRegistered(serviceName), generousMs);
    QCOMPARE(extractor.launches().size(), 0);

    // Named relative to the second launch's folder, as a shell passes it.
    QElapsedTimer clock;
    clock.start();
    AppProcess second(bus.address(), {QStringLiteral("a.iso")}, extractor.path({}));
    QVERIFY(second.process.waitForFinished(generousMs));
    qInfo("the second launch ended after %lld ms", clock.elapsed());
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process.exitCode(), 0);

    // The first window took it as its source and checks it.
    QTRY_COMPARE_WITH_TIMEOUT(extractor.launches().size(), 1, generousMs);
    QVERIFY2(extractor.launches().constFirst().endsWith(QStringLiteral(" -P -i ") + iso),
             qPrintable(extractor.launches().constFirst()));
    QCOMPARE(first.process.state(), QProcess::Running);

    // A launch without files only raises the window.
    AppProcess third(bus.address(), {});
    QVERIFY(third.process.waitForFinished(generousMs));
    QCOMPARE(third.process.exitCode(), 0);
    QCOMPARE(first.process.state(), QProcess::Running);
}

void SingleInstanceTest::eachLaunchIsItsOwnWindowWithoutAnAnsweringBus_data() {
    QTest::addColumn<bool>("deaf");
    QTest::newRow("no bus") << false;
    QTest::newRow("a bus that accepts and never answers") << true;
}

void SingleInstanceTest::eachLaunchIsItsOwnWindowWithoutAnAnsweringBus() {
    QFETCH(bool, deaf);
    // The listening socket queues connections that nobody ever reads from.
    QLocalServer deafBus;
    const QString socketName =
        QStringLiteral("tolvane-deaf-bus-%1").arg(QCoreApplication::applicationPid());
    QLocalServer::removeServer(socketName);
    if (deaf)
        QVERIFY(deafBus.listen(socketName));
    const QString address = QStringLiteral("unix:path=") +
                            (deaf ? deafBus.fullServerName() : QStringLiteral("/nonexistent/bus"));

    QElapsedTimer clock;
    clock.start();
    AppProcess one(address, {}, {}, true);
    AppProcess two(address, {}, {}, true);
    QVERIFY2(one.showsAFrame(), one.errors.constData());
    QVERIFY2(two.showsAFrame(), two.errors.constData());
    qInfo("both windows drew after %lld ms", clock.elapsed());
    // Nothing is left waiting on the bus at the end either.
    QVERIFY(one.process.waitForFinished(generousMs));
    QCOMPARE(one.process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
