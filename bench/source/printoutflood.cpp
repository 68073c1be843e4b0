// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// A source check against an extractor whose disc printout runs to 600 MiB: the peak memory
// the app gains, how long until the check shows the disc, and the longest hold-up of the
// event loop meanwhile.
#include "peakmemory.h"
#include "rip/ripcontroller.h"
#include "simulatedextractor.h"
#include "stallwatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

constexpr qint64 printoutBytes = 600LL * 1024 * 1024;

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    SimulatedExtractor extractor;
    const QString iso = extractor.makeFile(QStringLiteral("flood.iso"));
    const QByteArray script = "out Flood Album\\nTrack 1 One\\n\nflood " +
                              QByteArray::number(printoutBytes) +
                              " Track 2 Two of a printout without end\\n\nexit 0\n";
    if (qEnvironmentVariableIsEmpty("TOLVANE_SIMULATOR") || iso.isEmpty() || !extractor.isValid() ||
        !extractor.useScript(script)) {
        std::fprintf(stderr, "set TOLVANE_SIMULATOR to the built simulator\n");
        return 2;
    }

    RipController controller;
    SourceCheck *check = controller.sourceCheck();
    QEventLoop loop;
    QObject::connect(check, &SourceCheck::statusChanged, [&] {
        if (check->status().kindName() == u"fileReady")
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    StallWatch stalls(5);
    const qint64 peakBefore = peakResidentKiB();
    QElapsedTimer clock;
    clock.start();
    stalls.start();
    controller.setInputPath(iso);
    loop.exec();
    stalls.stop();
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (check->status().kindName() != u"fileReady") {
        std::fprintf(stderr, "the check never showed the disc\n");
        return 1;
    }
    std::printf("printout_flood_peak_rss_growth_mib: %.1f\n",
                double(peakResidentKiB() - peakBefore) / 1024.0);
    // Includes the 400 ms pause after the source text changes.
    std::printf("printout_flood_seconds_to_ready: %.2f\n", seconds);
    std::printf("printout_flood_longest_main_thread_stall_ms: %.1f\n", stalls.longestStallMs());
    return 0;
}
