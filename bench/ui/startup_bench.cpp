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
// The app reports its first frame on stderr when TOLVANE_REPORT_FIRST_FRAME is set.
//   bench_ui_startup PATH_TO_TOLVANE [RUNS]
#include "fakesessionbus.h"
#include "peakmemory.h"
#include "spread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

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

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_ui_startup PATH_TO_TOLVANE [RUNS]\n");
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
    std::vector<double> frames, memory, deafFrames;
    for (int i = 0; i < runs; ++i) {
        const Sample sample = measureOnce(args[1], noExtractor.path());
        const Sample deaf = measureOnce(args[1], noExtractor.path(),
                                        QStringLiteral("unix:path=") + deafBus.fullServerName());
        if (sample.firstFrameMs < 0 || deaf.firstFrameMs < 0) {
            std::fprintf(stderr, "tolvane showed no frame\n");
            return 1;
        }
        frames.push_back(sample.firstFrameMs);
        memory.push_back(sample.idleRssMib);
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
    std::printf("first_frame_ms: %.0f\n", median(frames));
    std::printf("idle_rss_mib: %.1f\n", median(memory));
    std::printf("first_frame_deaf_bus_ms: %.0f\n", median(deafFrames));
    for (const Contender &contender : stalled)
        printSpread(std::string(contender.name) + "_first_frame_stalled_bus_ms", contender.frames);
    return 0;
}
