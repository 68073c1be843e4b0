// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// Time from the last change of the source text to the published fileReady, against an
// extractor that prints at once; the figure is what the user waits beyond the 400 ms pause.
#include "rip/ripcontroller.h"
#include "simulatedextractor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int runs = 50;
constexpr double debounceMs = 400;

bool prepare(SimulatedExtractor &extractor) {
    for (const char *name : {"a.iso", "b.iso"}) {
        if (extractor.makeFile(QString::fromLatin1(name)).isEmpty())
            return false;
    }
    return extractor.isValid() && extractor.useScript("out Album\\nTrack 1 One\\nTrack 2 Two\\n\n");
}

// Milliseconds from setInputPath to fileReady for that path, or a negative value on timeout.
double timeOneProbe(RipController &controller, const QString &path) {
    QEventLoop loop;
    QElapsedTimer clock;
    double elapsed = -1;
    SourceCheck *check = controller.sourceCheck();
    const auto connection = QObject::connect(check, &SourceCheck::statusChanged, [&] {
        const SourceStatus &status = check->status();
        if (status.kindName() == u"fileReady" &&
            status.detail().value_or(QString()).startsWith(path.section(u'/', -1))) {
            elapsed = clock.nsecsElapsed() / 1e6;
            loop.quit();
        }
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    clock.start();
    controller.setInputPath(path);
    loop.exec();
    QObject::disconnect(connection);
    return elapsed;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    SimulatedExtractor extractor;
    if (qEnvironmentVariableIsEmpty("TOLVANE_SIMULATOR") || !prepare(extractor)) {
        std::fprintf(stderr, "set TOLVANE_SIMULATOR to the built simulator\n");
        return 2;
    }

    RipController controller;
    const QString paths[] = {extractor.path(QStringLiteral("a.iso")),
                             extractor.path(QStringLiteral("b.iso"))};
    timeOneProbe(controller, paths[1]); // warm-up: first launch, page cache
    std::vector<double> overDebounce;
    for (int run = 0; run < runs; ++run) {
        const double elapsed = timeOneProbe(controller, paths[run % 2]);
        if (elapsed < 0) {
            std::fprintf(stderr, "probe %d never became ready\n", run);
            return 1;
        }
        overDebounce.push_back(elapsed - debounceMs);
    }
    std::sort(overDebounce.begin(), overDebounce.end());
    const double median = (overDebounce[runs / 2 - 1] + overDebounce[runs / 2]) / 2;
    std::printf("probe_latency_over_debounce_ms_median: %.1f\n", median);
    std::printf("probe_latency_over_debounce_ms_max: %.1f\n", overDebounce.back());
    return 0;
}
