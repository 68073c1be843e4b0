// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Runs the simulator flooding 200 MB of progress lines through a real RipController while a
// 5 ms timer on the GUI thread records the longest gap between its ticks.
#include "rip/ripcontroller.h"
#include "simulatedextractor.h"
#include "stallwatch.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SIMULATOR\n", argv[0]);
        return 2;
    }
    SimulatedExtractor extractor(QString::fromLocal8Bit(argv[1]));
    // The doubled backslash puts a backslash and an r into the script text, not a carriage return.
    // Exit code 0 lets the run end as a success.
    if (!extractor.isValid() || !extractor.useScript("flood 200000000 Completed: 42%\\r\nexit 0\n"))
        return 2;

    RipController rip;
    rip.setInputPath(QStringLiteral("/discs/flood.iso"));
    rip.setOutputDir(extractor.path(QStringLiteral("out")));

    StallWatch stalls(5);

    QElapsedTimer run;
    // Connected before the start so that the end of even a very short run is seen.
    QObject::connect(&rip, &RipController::isRunningChanged, [&] {
        if (!rip.isRunning())
            app.quit();
    });
    // The zero timer fires only once app.exec() is running. A quit() called before that would have
    // no effect, and the loop would then wait forever.
    QTimer::singleShot(0, [&] {
        run.start();
        stalls.start();
        rip.start();
        // If the start is refused, no later change of isRunning can be counted on to end the loop.
        if (!rip.isRunning())
            app.quit();
    });
    app.exec();
    const double seconds = run.nsecsElapsed() / 1e9;

    const QString kind = rip.job()->phase().kindText();
    std::printf("longest_main_thread_stall_ms: %.1f\n", stalls.longestStallMs());
    std::printf("flood_seconds: %.2f\n", seconds);
    // 200e6 bytes are about 190.7 MiB, so a 2-second run prints 95.
    std::printf("flood_mib_per_second: %.0f\n", 200e6 / (1024 * 1024) / seconds);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB. It is the peak of the whole process, Qt's start included.
    std::printf("flood_peak_rss_mib: %.1f\n", usage.ru_maxrss / 1024.0);
    // The flooded lines all say 42%, so 100 cannot come from one of them. The figures above are
    // printed even when this test fails, and the exit code tells the two cases apart.
    if (kind != QStringLiteral("done") || rip.job()->progress().filePercent != 100) {
        std::fprintf(stderr, "flood run ended as %s\n", qPrintable(kind));
        return 1;
    }
    return 0;
}
