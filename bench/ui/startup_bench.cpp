// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Starts `tolvane` several times and prints the median time from launch to its first
// rendered frame and the median resident memory a second after it, and the first frame again
// with a session bus that accepts connections and never answers, and with the two stalled
// buses, one that accepts the authentication and never answers Hello and a deaf tcp: bus
// (min/median/max), the kinds of bus taking turns in each round, as
//   first_frame_ms: N
//   idle_rss_mib: N
//   first_frame_deaf_bus_ms: N
//   ok_then_stall_first_frame_stalled_bus_ms_min: N (and _median, _max)
//   deaf_tcp_first_frame_stalled_bus_ms_min: N (and _median, _max)
// With MINIMAL_HOST (bench_ui_minimal_host), the minimal Qt Quick window's first frame and
// idle memory in the same rounds, and the medians of the per-round ratios,
//   minimal_first_frame_ms, minimal_idle_rss_mib (min/median/max),
//   first_frame_over_minimal, idle_rss_over_minimal
// and a second launch that hands a file to the running window, against a `gdbus call` of
// Open, the two taking turns, on a session bus of its own:
//   hand_over_ms, gdbus_open_ms (min/median/max), hand_over_over_gdbus
// The app reports its first frame on stderr when TOLVANE_REPORT_FIRST_FRAME is set. Offscreen
// unless QT_QPA_PLATFORM says otherwise; the buses that never answer are offscreen only.
//   bench_ui_startup PATH_TO_TOLVANE [RUNS] [MINIMAL_HOST]
#include "fakesessionbus.h"
#include "peakmemory.h"
#include "privatebus.h"
#include "spread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Sample {
    double firstFrameMs = -1;
    double idleRssMib = -1;
};

double residentMib(qint64 pid) {
    return double(statusKiB("VmRSS", pid)) / 1024.0;
}

Sample measureOnce(const QString &app, const QString &noExtractorDir,
                   const QString &busAddress = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!busAddress.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    env.insert(QStringLiteral("TOLVANE_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    env.insert(QStringLiteral("TOLVANE_RESOURCE_DIR"), noExtractorDir);
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);

    Sample sample;
    QElapsedTimer clock;
    clock.start();
    process.start(app, {});
    QByteArray stderrText;
    while (process.state() != QProcess::NotRunning && clock.elapsed() < 15000) {
        process.waitForReadyRead(5);
        stderrText += process.readAllStandardError();
        if (stderrText.contains("tolvane: first frame")) {
            sample.firstFrameMs = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    // Idle memory is read on the app's own session bus only.
    if (sample.firstFrameMs >= 0 && busAddress.isEmpty()) {
        QThread::msleep(1000);
        sample.idleRssMib = residentMib(process.processId());
    }
    process.kill();
    process.waitForFinished(5000);
    return sample;
}

// The minimal window says "ready" on its standard output after its first frame.
Sample measureMinimal(const QString &host) {
    QProcess process;
    Sample sample;
    QElapsedTimer clock;
    clock.start();
    process.start(host, {QStringLiteral("/bin/true")});
    while (process.state() != QProcess::NotRunning && clock.elapsed() < 15000) {
        process.waitForReadyRead(5);
        if (process.canReadLine() && process.readLine().trimmed() == "ready") {
            sample.firstFrameMs = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    if (sample.firstFrameMs >= 0) {
        QThread::msleep(1000);
        sample.idleRssMib = residentMib(process.processId());
    }
    process.kill();
    process.waitForFinished(5000);
    return sample;
}

// Milliseconds from the start of the command to its exit; -1 when it failed or took 10 s.
double timeCommand(const QString &program, const QStringList &args,
                   const QProcessEnvironment &env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? ms : -1;
}

QStringList gdbusCall(const QString &method, const QStringList &args) {
    const QString application = QStringLiteral("org.freedesktop.Application.");
    const bool bus = method == u"NameHasOwner";
    return QStringList{QStringLiteral("call"),
                       QStringLiteral("--session"),
                       QStringLiteral("--dest"),
                       bus ? QStringLiteral("org.freedesktop.DBus")
                           : QStringLiteral("org.tolvane.Tolvane"),
                       QStringLiteral("--object-path"),
                       bus ? QStringLiteral("/org/freedesktop/DBus")
                           : QStringLiteral("/org/tolvane/Tolvane"),
                       QStringLiteral("--method"),
                       (bus ? QStringLiteral("org.freedesktop.DBus.") : application) + method} +
           args;
}

// A running window on a bus of its own, then launches that hand it a file, each followed by a
// gdbus call of Open with the same file.
bool measureHandOver(const QString &app, const QString &noExtractorDir, int runs) {
    PrivateSessionBus bus;
    if (!bus.start() || bus.address().isEmpty()) {
        std::fprintf(stderr, "hand-over: no dbus-daemon\n");
        return false;
    }
    QTemporaryDir scratch;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QStringLiteral("TOLVANE_RESOURCE_DIR"), noExtractorDir);
    env.insert(QStringLiteral("XDG_STATE_HOME"), scratch.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString disc = scratch.filePath(QStringLiteral("Disc.iso"));
    QFile image(disc);
    if (!image.open(QIODevice::WriteOnly) || image.write("image") != 5)
        return false;
    image.close();

    QProcess window;
    window.setProcessEnvironment(env);
    window.start(app, {});
    QElapsedTimer clock;
    clock.start();
    QProcess owner;
    owner.setProcessEnvironment(env);
    for (bool owned = false; !owned; QThread::msleep(50)) {
        if (clock.elapsed() > 15000 || window.state() == QProcess::NotRunning) {
            std::fprintf(stderr, "hand-over: the window never took its name\n");
            return false;
        }
        owner.start(QStringLiteral("gdbus"), gdbusCall(QStringLiteral("NameHasOwner"),
                                                       {QStringLiteral("org.tolvane.Tolvane")}));
        owner.waitForFinished(5000);
        owned = owner.readAllStandardOutput().contains("true");
    }
    const QString uri = QUrl::fromLocalFile(disc).toString(QUrl::FullyEncoded);
    std::vector<double> handOvers, calls, ratios;
    for (int i = 0; i < runs; ++i) {
        const double handOver = timeCommand(app, {disc}, env);
        const double call =
            timeCommand(QStringLiteral("gdbus"),
                        gdbusCall(QStringLiteral("Open"),
                                  {QStringLiteral("['%1']").arg(uri), QStringLiteral("{}")}),
                        env);
        if (handOver < 0 || call < 0) {
            std::fprintf(stderr, "hand-over: a launch or a call failed\n");
            return false;
        }
        handOvers.push_back(handOver);
        calls.push_back(call);
        ratios.push_back(handOver / call);
    }
    window.kill();
    window.waitForFinished(5000);
    printSpread("hand_over_ms", handOvers);
    printSpread("gdbus_open_ms", calls);
    std::printf("hand_over_over_gdbus: %.2f\n", median(ratios));
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_ui_startup PATH_TO_TOLVANE [RUNS] [MINIMAL_HOST]\n");
        return 2;
    }
    const int runs = args.size() > 2 ? args[2].toInt() : 5;
    QTemporaryDir noExtractor;
    // The listening socket queues the app's connection; nobody ever reads from it.
    QLocalServer deafBus;
    if (!deafBus.listen(noExtractor.filePath(QStringLiteral("deaf-bus")))) {
        std::fprintf(stderr, "no socket for the deaf bus\n");
        return 1;
    }
    const FakeSessionBus stallsAfterOk(FakeSessionBus::Transport::unixSocket,
                                       FakeSessionBus::Behaviour::stallsAfterOk);
    const FakeSessionBus deafTcp(FakeSessionBus::Transport::tcp, FakeSessionBus::Behaviour::deaf);
    struct Contender {
        const char *name;
        QString busAddress;
        std::vector<double> frames;
    };
    std::vector<Contender> stalled{{"ok_then_stall", stallsAfterOk.address(), {}},
                                   {"deaf_tcp", deafTcp.address(), {}}};
    const QString minimalHost = args.value(3);
    // On a display, Qt itself asks the session bus (the accessibility bridge, the desktop's
    // theme) and waits without end on a deaf one: the buses that never answer are offscreen only.
    const bool offscreen = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")) ==
                           QLatin1String("offscreen");
    std::vector<double> frames, memory, deafFrames, minimalFrames, minimalMemory, frameRatios,
        memoryRatios;
    for (int i = 0; i < runs; ++i) {
        const Sample sample = measureOnce(args[1], noExtractor.path());
        if (!minimalHost.isEmpty()) {
            const Sample minimal = measureMinimal(minimalHost);
            if (minimal.firstFrameMs < 0) {
                std::fprintf(stderr, "the minimal window showed no frame\n");
                return 1;
            }
            minimalFrames.push_back(minimal.firstFrameMs);
            minimalMemory.push_back(minimal.idleRssMib);
            frameRatios.push_back(sample.firstFrameMs / minimal.firstFrameMs);
            memoryRatios.push_back(sample.idleRssMib / minimal.idleRssMib);
        }
        if (sample.firstFrameMs < 0) {
            std::fprintf(stderr, "tolvane showed no frame\n");
            return 1;
        }
        frames.push_back(sample.firstFrameMs);
        memory.push_back(sample.idleRssMib);
        if (!offscreen)
            continue;
        const Sample deaf = measureOnce(args[1], noExtractor.path(),
                                        QStringLiteral("unix:path=") + deafBus.fullServerName());
        if (deaf.firstFrameMs < 0) {
            std::fprintf(stderr, "tolvane showed no frame with a deaf bus\n");
            return 1;
        }
        deafFrames.push_back(deaf.firstFrameMs);
        for (Contender &contender : stalled) {
            const Sample stalledSample =
                measureOnce(args[1], noExtractor.path(), contender.busAddress);
            if (stalledSample.firstFrameMs < 0) {
                std::fprintf(stderr, "tolvane showed no frame with the %s bus\n", contender.name);
                return 1;
            }
            contender.frames.push_back(stalledSample.firstFrameMs);
        }
    }
    printSpread("first_frame_ms", frames);
    printSpread("idle_rss_mib", memory);
    if (!minimalHost.isEmpty()) {
        printSpread("minimal_first_frame_ms", minimalFrames);
        printSpread("minimal_idle_rss_mib", minimalMemory);
        std::printf("first_frame_over_minimal: %.2f\n", median(frameRatios));
        std::printf("idle_rss_over_minimal: %.2f\n", median(memoryRatios));
    }
    if (offscreen) {
        std::printf("first_frame_deaf_bus_ms: %.0f\n", median(deafFrames));
        for (const Contender &contender : stalled)
            printSpread(std::string(contender.name) + "_first_frame_stalled_bus_ms",
                        contender.frames);
    }
    return measureHandOver(args[1], noExtractor.path(), runs) ? 0 : 1;
}
