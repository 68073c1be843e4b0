// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// How the app's real window keeps up with a flooding extractor. Each row plays one simulator
// script through a bare RipController and through the RipController of Main.qml's window,
// alternating which goes first, with the event loop running and the window asked for a frame
// every 16 ms as an animation would. For each row it prints
//   ROW_controller_seconds_{min,median,max}, ROW_window_seconds_{min,median,max},
//   ROW_window_over_controller (median of the per-round ratios),
//   ROW_longest_frame_gap_ms (the longest time between two frames of the window),
//   ROW_peak_rss_growth_mib (the window's peak resident memory above where the run began)
// and ROW_window_unfinished when the window missed the time limit. The window's run ends with
// the frame it draws at once after the rip ended, so the last state is on screen.
//   bench_ui_window SIMULATOR [ROUNDS] [LIMIT_SECONDS]

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "appwindow.h"
#include "peakmemory.h"
#include "rip/ripcontroller.h"
#include "simulatedextractor.h"
#include "spread.h"

namespace {

struct Row {
    const char *name;
    QByteArray script;
};

// 5,000 completed lines of changing percentages in one write, a new track every thousand.
QByteArray burstScript() {
    QByteArray text;
    for (int i = 0; i < 5000; ++i) {
        if (i % 1000 == 0)
            text += QByteArray("Processing [0") + QByteArray::number(i / 1000 + 1) +
                    " - Track.dsf] (" + QByteArray::number(i / 1000 + 1) + "/5)\\n";
        text += "Completed: " + QByteArray::number(i % 100) + "%\\n";
    }
    return "out " + text + "\nexit 0\n";
}

// 200,000 progress updates each ended by a bare CR, as the extractor rewrites its line.
QByteArray carriageReturnScript() {
    QByteArray text;
    for (int i = 0; i < 200000; ++i) {
        if (i % 10000 == 0)
            text += "Processing [Track " + QByteArray::number(i / 10000 + 1) + ".dsf] (" +
                    QByteArray::number(i / 10000 + 1) + "/20)\\r";
        text += "Completed: " + QByteArray::number(i % 100) + "%\\r";
    }
    return "out " + text + "\nexit 0\n";
}

const std::vector<Row> rows{
    {"burst_completed", burstScript()},
    {"cr_updates", carriageReturnScript()},
    {"short_lines", "repeat 1000000 decoding frame\\n\nexit 0\n"},
    // One line of 50 MB without a line end, then a failure: its text is the failure message.
    {"long_line", "flood 50000000 0123456789abcdefghijklmnopqrstuvwxyz\nexit 1\n"},
};

struct RunFigures {
    double seconds = 0;
    bool finished = true;
    double longestFrameGapMs = 0;
    double rssGrowthMiB = 0;
};

// One rip through a controller; a window given is drawn every 16 ms and its frame gaps timed.
RunFigures runOnce(RipController &rip, QQuickWindow *window, double limitSeconds) {
    RunFigures figures;
    QEventLoop loop;
    bool ended = false;
    QElapsedTimer sinceFrame;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setInterval(16);
    QList<QMetaObject::Connection> watches;
    watches << QObject::connect(&rip, &RipController::isRunningChanged, [&] {
        if (rip.isRunning())
            return;
        ended = true;
        if (window)
            window->update(); // the last state, drawn without waiting for the frame timer
        else
            loop.quit();
    });
    if (window) {
        QObject::connect(&frames, &QTimer::timeout, window, &QQuickWindow::update);
        watches << QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            figures.longestFrameGapMs =
                std::max(figures.longestFrameGapMs, sinceFrame.nsecsElapsed() / 1e6);
            sinceFrame.restart();
            if (ended)
                loop.quit();
        });
    }
    QTimer limit;
    limit.setSingleShot(true);
    watches << QObject::connect(&limit, &QTimer::timeout, [&] {
        figures.finished = false;
        loop.quit();
    });

    restartPeakResident();
    const qint64 residentBefore = statusKiB("VmRSS");
    QElapsedTimer clock;
    clock.start();
    sinceFrame.start();
    frames.start();
    limit.start(int(limitSeconds * 1000));
    rip.start();
    if (rip.isRunning())
        loop.exec();
    figures.seconds = clock.nsecsElapsed() / 1e9;
    figures.rssGrowthMiB = double(statusKiB("VmHWM") - residentBefore) / 1024.0;
    limit.stop();
    if (!figures.finished && rip.isRunning()) {
        rip.stop();
        QEventLoop drain;
        QObject::connect(&rip, &RipController::isRunningChanged, &drain, &QEventLoop::quit);
        if (rip.isRunning())
            drain.exec();
    }
    frames.stop();
    for (const QMetaObject::Connection &watch : watches)
        QObject::disconnect(watch);
    return figures;
}

void prepare(RipController &rip, const SimulatedExtractor &extractor) {
    // A source that does not exist: the check finds no file and never runs the extractor.
    rip.setInputPath(extractor.path(QStringLiteral("no-such-disc.iso")));
    rip.setOutputDir(extractor.path(QStringLiteral("out")));
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_ui_window SIMULATOR [ROUNDS] [LIMIT_SECONDS]\n");
        return 2;
    }
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const double limitSeconds = argc > 3 ? std::max(1.0, std::atof(argv[3])) : 120.0;
    SimulatedExtractor extractor(QString::fromLocal8Bit(argv[1]));
    if (!extractor.isValid())
        return 2;

    QQmlApplicationEngine engine;
    QQuickWindow *window = loadAppWindow(engine);
    if (!window)
        return 1;
    RipController &shown = *window->property("ripController").value<RipController *>();
    RipController bare;
    prepare(shown, extractor);
    prepare(bare, extractor);
    std::printf("window_rss_mib_before: %.1f\n", statusKiB("VmRSS") / 1024.0);

    int status = 0;
    for (const Row &row : rows) {
        if (!extractor.useScript(row.script))
            return 2;
        std::vector<double> controller, windowed, ratios, gaps, growth;
        bool unfinished = false;
        for (int round = 0; round < rounds; ++round) {
            const auto runBare = [&] { controller.push_back(runOnce(bare, nullptr, 1e6).seconds); };
            if (round % 2 == 0)
                runBare();
            const RunFigures run = runOnce(shown, window, limitSeconds);
            if (round % 2 != 0)
                runBare();
            unfinished = unfinished || !run.finished;
            windowed.push_back(run.seconds);
            ratios.push_back(run.seconds / controller.back());
            gaps.push_back(run.longestFrameGapMs);
            growth.push_back(run.rssGrowthMiB);
        }
        const std::string name = row.name;
        printSpread(name + "_controller_seconds", controller);
        printSpread(name + "_window_seconds", windowed);
        std::printf("%s_window_over_controller: %.2f\n", row.name, median(ratios));
        std::printf("%s_longest_frame_gap_ms: %.1f\n", row.name, largest(gaps));
        std::printf("%s_peak_rss_growth_mib: %.1f\n", row.name, largest(growth));
        if (unfinished) {
            std::printf("%s_window_unfinished: after %.0f s\n", row.name, limitSeconds);
            status = 1;
        }
        std::fflush(stdout);
    }
    return status;
}
