// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Pushes 1,000,000 mixed extractor lines through the controller's output path in 4 KiB
// chunks, as they would come off the pipe, and reports the line rate and peak memory.
#include "rip/extractorrun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int totalLines = 1'000'000;
constexpr int cycleLines = 1'000;
constexpr qsizetype chunkSize = 4096;

// One thousand lines in the proportions of a real rip: mostly percentage updates.
QByteArray lineCycle() {
    QByteArray cycle;
    for (int i = 0; i < cycleLines; ++i) {
        const QByteArray n = QByteArray::number(i % 100);
        switch (i % 10) {
        case 0:
            cycle += "Processing [" + QByteArray::number(i % 12 + 1) + " - Track \xc3\xa9.dsf] (" +
                     QByteArray::number(i % 12 + 1) + "/12)\n";
            break;
        case 1:
        case 5:
            cycle += "Total: " + n + "%\r";
            break;
        case 9:
            cycle += "Writing sector block " + QByteArray::number(i * 977) + "\n";
            break;
        default:
            cycle += "Completed: " + n + "%\r";
        }
    }
    return cycle;
}

double peakRssMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    ExtractorRun rip;
    const QByteArray cycle = lineCycle();
    // Twice the cycle so that a chunk may run over its end without wrapping.
    const QByteArray doubled = cycle + cycle;

    double rssAfterFirstTenth = 0;
    QElapsedTimer clock;
    clock.start();
    qsizetype offset = 0;
    for (int round = 0; round < totalLines / cycleLines; ++round) {
        const qsizetype end = offset + cycle.size();
        while (offset < end) {
            const qsizetype size = std::min(chunkSize, end - offset);
            rip.decodeOutput(QByteArrayView(doubled).sliced(offset % cycle.size(), size));
            offset += size;
        }
        if (round == totalLines / cycleLines / 10)
            rssAfterFirstTenth = peakRssMib();
    }
    const double seconds = clock.nsecsElapsed() / 1e9;

    std::printf("lines_per_second: %.0f\n", totalLines / seconds);
    std::printf("peak_rss_mib: %.1f\n", peakRssMib());
    std::printf("rss_growth_after_first_tenth_mib: %.1f\n", peakRssMib() - rssAfterFirstTenth);
    return rip.tail().isEmpty() ? 1 : 0;
}
