// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Starts `tolvane` several times and prints the median time from launch to its first
// rendered frame and the median resident memory a second after it, and the first frame again
// with a session bus that accepts connections and never answers, as
//   first_frame_ms: N
//   idle_rss_mib: N
//   first_frame_deaf_bus_ms: N
// The app reports its first frame on stderr when TOLVANE_REPORT_FIRST_FRAME is set.
//   bench_ui_startup PATH_TO_TOLVANE [RUNS]
#include "peakmemory.h"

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
    if (sample.firstFrameMs >= 0) {
        QThread::msleep(1000);
        sample.idleRssMib = residentMib(process.processId());
    }
    process.kill();
    process.waitForFinished(5000);
    return sample;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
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
    std::vector<double> frames, memory;
    for (int i = 0; i < runs; ++i) {
        const Sample sample = measureOnce(args[1], noExtractor.path());
        if (sample.firstFrameMs < 0) {
            std::fprintf(stderr, "tolvane showed no frame\n");
            return 1;
        }
        frames.push_back(sample.firstFrameMs);
        memory.push_back(sample.idleRssMib);
    }
    // The listening socket queues the app's connection; nobody ever reads from it.
    QLocalServer deafBus;
    if (!deafBus.listen(noExtractor.filePath(QStringLiteral("deaf-bus")))) {
        std::fprintf(stderr, "no socket for the deaf bus\n");
        return 1;
    }
    std::vector<double> deafFrames;
    for (int i = 0; i < runs; ++i) {
        const Sample sample = measureOnce(args[1], noExtractor.path(),
                                          QStringLiteral("unix:path=") + deafBus.fullServerName());
        if (sample.firstFrameMs < 0) {
            std::fprintf(stderr, "tolvane showed no frame with a deaf session bus\n");
            return 1;
        }
        deafFrames.push_back(sample.firstFrameMs);
    }
    std::printf("first_frame_ms: %.0f\n", median(frames));
    std::printf("idle_rss_mib: %.1f\n", median(memory));
    std::printf("first_frame_deaf_bus_ms: %.0f\n", median(deafFrames));
    return 0;
}
