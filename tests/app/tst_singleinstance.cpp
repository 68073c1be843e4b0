// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// One window per login, with real app processes: a second launch hands its file to the first
// over a private session bus and ends, also on a machine with every core busy; without a bus
// that answers (none, one that accepts and never speaks, one that stalls after the
// authentication) each launch draws a window of its own, as soon as ever.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

#include <unistd.h>

#include "app/singleinstance.h"
#include "fakesessionbus.h"
#include "privatebus.h"
#include "simulatedextractor.h"

namespace {

const QString appPath = QStringLiteral(TOLVANE_APP_PATH);
const QString serviceName = QStringLiteral("org.tolvane.Tolvane");
constexpr int generousMs = 15000;

// A launch of the real app, offscreen, on the bus at `busAddress`; with `platform` set, on that
// window system plugin instead.
class AppProcess {
public:
    AppProcess(const QString &busAddress, const QStringList &arguments,
               const QString &workingDir = {}, bool reportFirstFrame = false,
               const QString &platform = QStringLiteral("offscreen")) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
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

    // Waits for the launch to end; false when it did not, or not with success.
    bool endsWell() {
        const bool ended = process.waitForFinished(generousMs);
        errors += process.readAllStandardError();
        return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QProcess process;
    QByteArray errors;
};

// A busy loop on every core for as long as it lives, each a process in a session of its own,
// as a build in another terminal is: the scheduler then shares the machine between sessions,
// and the test, its bus and its app processes get one share among many.
class CpuLoad {
public:
    CpuLoad() {
        for (int core = 0; core < QThread::idealThreadCount(); ++core) {
            auto process = std::make_unique<QProcess>();
            process->setChildProcessModifier([] { ::setsid(); });
            process->start(QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            m_loops.push_back(std::move(process));
        }
    }
    ~CpuLoad() {
        for (auto &process : m_loops) {
            process->kill();
            process->waitForFinished();
        }
    }
    CpuLoad(const CpuLoad &) = delete;
    CpuLoad &operator=(const CpuLoad &) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> m_loops;
};

// A connection of the test's own to `bus`, to see who owns the name; one per bus.
QDBusConnection watch(const PrivateSessionBus &bus) {
    static int watchers = 0;
    return QDBusConnection::connectToBus(bus.address(),
                                         QStringLiteral("watcher-%1").arg(++watchers));
}

bool probed(const SimulatedExtractor &extractor, const QString &path) {
    const QStringList launches = extractor.launches();
    return std::any_of(launches.begin(), launches.end(), [&path](const QString &launch) {
        return launch.endsWith(QStringLiteral(" -P -i ") + path);
    });
}

} // namespace

Q_DECLARE_METATYPE(FakeSessionBus::Transport)
Q_DECLARE_METATYPE(FakeSessionBus::Behaviour)

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void secondLaunchHandsItsFileOver_data();
    void secondLaunchHandsItsFileOver();
    void handOversUnderLoadNeverOpenASecondWindowNorLoseAFile();
    void aLateClaimTakesTheNameWithoutWaiting();
    void eachLaunchIsItsOwnWindowWithoutAnAnsweringBus_data();
    void eachLaunchIsItsOwnWindowWithoutAnAnsweringBus();
};

void SingleInstanceTest::secondLaunchHandsItsFileOver_data() {
    QTest::addColumn<QString>("deadAddresses");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("the bus's own address") << QString() << QStringList{QStringLiteral("a.iso")};
    // libdbus goes on to the next entry when one cannot be connected to; so does the check.
    QTest::newRow("a dead first address, a live second")
        << QStringLiteral("unix:path=/nonexistent/bus;unix:abstract=tolvane-nonexistent-bus;")
        << QStringList{QStringLiteral("a.iso")};
    // The file that is there goes over; the window names the missing one.
    QTest::newRow("one of two files missing")
        << QString() << QStringList{QStringLiteral("missing.iso"), QStringLiteral("a.iso")};
}

void SingleInstanceTest::secondLaunchHandsItsFileOver() {
    QFETCH(QString, deadAddresses);
    QFETCH(QStringList, arguments);
    PrivateSessionBus bus;
    if (!bus.start())
        QSKIP("dbus-daemon is not installed");
    SimulatedExtractor extractor(SimulatedExtractor::Launches::Logged);
    QVERIFY(extractor.isValid());
    QVERIFY(extractor.useScript(QByteArray("out Title: Handed over\\n\nexit 0\n")));
    const QString iso = extractor.makeFile(QStringLiteral("a.iso"), "disc");
    QDBusConnection watcher = watch(bus);
    QVERIFY(watcher.isConnected());

    const QString address = deadAddresses + bus.address();
    AppProcess first(address, {});
    QTRY_VERIFY_WITH_TIMEOUT(watcher.interface()->isServiceRegistered(serviceName), generousMs);
    QCOMPARE(extractor.launches().size(), 0);

    // Named relative to the second launch's folder, as a shell passes it. The hand-over makes
    // nothing of a GUI: it needs no window system at all.
    const QString noWindowSystem = QStringLiteral("tolvane-no-window-system");
    QElapsedTimer clock;
    clock.start();
    AppProcess second(address, arguments, extractor.path({}), true, noWindowSystem);
    QVERIFY2(second.endsWell(), second.errors.constData());
    qInfo("the second launch ended after %lld ms", clock.elapsed());
    QVERIFY2(!second.errors.contains("first frame"), "the second launch drew a window");

    // The first window took it as its source and checks it.
    QTRY_COMPARE_WITH_TIMEOUT(extractor.launches().size(), 1, generousMs);
    QVERIFY2(extractor.launches().constFirst().endsWith(QStringLiteral(" -P -i ") + iso),
             qPrintable(extractor.launches().constFirst()));
    QCOMPARE(first.process.state(), QProcess::Running);

    // A launch without files only raises the window.
    AppProcess third(address, {}, {}, false, noWindowSystem);
    QVERIFY(third.process.waitForFinished(generousMs));
    QCOMPARE(third.process.exitCode(), 0);
    QCOMPARE(first.process.state(), QProcess::Running);
}

// Twenty launches in a row, each with a file of its own, while a busy loop runs on every core:
// each hands its file to the first window and ends without a window, and the first window
// checks every one of the files.
void SingleInstanceTest::handOversUnderLoadNeverOpenASecondWindowNorLoseAFile() {
    PrivateSessionBus bus;
    if (!bus.start())
        QSKIP("dbus-daemon is not installed");
    SimulatedExtractor extractor(SimulatedExtractor::Launches::Logged);
    QVERIFY(extractor.isValid());
    QVERIFY(extractor.useScript(QByteArray("out Title: Handed over\\n\nexit 0\n")));
    QDBusConnection watcher = watch(bus);
    AppProcess first(bus.address(), {});
    QTRY_VERIFY_WITH_TIMEOUT(watcher.interface()->isServiceRegistered(serviceName), generousMs);

    const CpuLoad load;
    constexpr int launches = 20;
    QStringList secondWindows;
    QStringList lost;
    for (int i = 0; i < launches; ++i) {
        const QString file = extractor.makeFile(QStringLiteral("disc-%1.iso").arg(i), "disc");
        AppProcess launch(bus.address(), {file}, {}, true);
        const bool endedWell = launch.endsWell();
        if (launch.errors.contains("tolvane: first frame"))
            secondWindows << file;
        QVERIFY2(endedWell, launch.errors.constData());
        // The window checks its new source after the typing pause.
        if (!QTest::qWaitFor([&] { return probed(extractor, file); }, generousMs))
            lost << file;
    }
    QCOMPARE(secondWindows, QStringList());
    QCOMPARE(lost, QStringList());
    QCOMPARE(first.process.state(), QProcess::Running);
}

// A window whose bus answered late asks for the name without waiting for the answer; of two
// such windows the first keeps it and the second serves nothing.
void SingleInstanceTest::aLateClaimTakesTheNameWithoutWaiting() {
    PrivateSessionBus bus;
    if (!bus.start())
        QSKIP("dbus-daemon is not installed");
    QDBusConnection watcher = watch(bus);
    QDBusConnection firstBus = watch(bus);
    QDBusConnection secondBus = watch(bus);
    tolvane::ApplicationService first;
    tolvane::ApplicationService second;
    first.claimInPassing(firstBus);
    QTRY_VERIFY(watcher.interface()->isServiceRegistered(serviceName));
    second.claimInPassing(secondBus);
    QTRY_VERIFY(secondBus.objectRegisteredAt(QStringLiteral("/org/tolvane/Tolvane")) == nullptr);
    QCOMPARE(watcher.interface()->serviceOwner(serviceName).value(), firstBus.baseService());
    QVERIFY(firstBus.objectRegisteredAt(QStringLiteral("/org/tolvane/Tolvane")) == &first);
}

void SingleInstanceTest::eachLaunchIsItsOwnWindowWithoutAnAnsweringBus_data() {
    using Transport = FakeSessionBus::Transport;
    using Behaviour = FakeSessionBus::Behaviour;
    QTest::addColumn<bool>("anyBus");
    QTest::addColumn<Transport>("transport");
    QTest::addColumn<Behaviour>("behaviour");
    QTest::newRow("no bus") << false << Transport::unixSocket << Behaviour::deaf;
    QTest::newRow("a bus that accepts and never answers")
        << true << Transport::unixSocket << Behaviour::deaf;
    QTest::newRow("a bus that answers OK and stalls")
        << true << Transport::unixSocket << Behaviour::stallsAfterOk;
    QTest::newRow("a deaf tcp: bus") << true << Transport::tcp << Behaviour::deaf;
}

void SingleInstanceTest::eachLaunchIsItsOwnWindowWithoutAnAnsweringBus() {
    QFETCH(bool, anyBus);
    QFETCH(FakeSessionBus::Transport, transport);
    QFETCH(FakeSessionBus::Behaviour, behaviour);
    const FakeSessionBus fakeBus(transport, behaviour);
    QVERIFY(!fakeBus.address().isEmpty());
    const QString address =
        anyBus ? fakeBus.address() : QStringLiteral("unix:path=/nonexistent/bus");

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
