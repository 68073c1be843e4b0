// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// A shelf in the queue of the real window, offscreen: 1,000 sources added in one call, then
// each of them changed once, as the queue skips every one (none of the files exists). Prints
//   queue_add_ms: N                 the add() call on the GUI thread
//   queue_add_to_frame_ms: N        from the call to the next frame shown
//   queue_state_change_ms: min/median/max   each item's change, handled on the GUI thread
//   queue_longest_stall_ms: N       the longest the event loop was held up during the changes
//   queue_rss_growth_mib: N         resident memory after the changes over before the add
//   bench_ui_queue [ITEMS] [CHANGES]   (CHANGES: how many of the items' changes to measure)
#include "app/startup.h"
#include "peakmemory.h"
#include "picturefont.h"
#include "rip/ripcontroller.h"
#include "stallwatch.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double residentMib() {
    return double(statusKiB("VmRSS")) / 1024.0;
}

template<typename Condition> bool spinUntil(Condition done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Runs the event loop until the window has shown one more frame.
bool nextFrame(QQuickWindow *window) {
    bool swapped = false;
    const QMetaObject::Connection connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; });
    window->requestUpdate();
    const bool shown = spinUntil([&] { return swapped; }, 10000);
    QObject::disconnect(connection);
    return shown;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int itemCount = args.size() > 1 ? args[1].toInt() : 1000;
    const int measured = args.size() > 2 ? args[2].toInt() : itemCount;
    usePictureFont();
    // No extractor: every source is a missing file, found so before any would run.
    QTemporaryDir scratch;
    qputenv("TOLVANE_RESOURCE_DIR", scratch.filePath(QStringLiteral("none")).toUtf8());
    tolvane::prepareProcess();

    QQmlApplicationEngine engine;
    tolvane::prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tolvane/app/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    window->resize(1040, 760);
    window->show();
    auto *rip = window->property("ripController").value<RipController *>();
    if (!rip || !nextFrame(window))
        return 1;
    RipQueue *queue = rip->queue();

    QStringList sources;
    for (int i = 0; i < itemCount; ++i)
        sources << scratch.filePath(QStringLiteral("shelf/Disc %1.iso").arg(i, 4, 10, QChar(u'0')));
    const double rssBefore = residentMib();
    QElapsedTimer clock;
    clock.start();
    queue->add(sources);
    const double addMs = clock.nsecsElapsed() / 1e6;
    nextFrame(window);
    const double addToFrameMs = clock.nsecsElapsed() / 1e6;

    // The queue takes each verdict between these two, so the time between is its own handling
    // of one item's change, the window's bindings on it included.
    std::vector<double> changes;
    SourceCheck *check = rip->sourceCheck();
    QueueRun *run = queue->run();
    QObject::disconnect(check, &SourceCheck::verdictReached, run, &QueueRun::sourceChecked);
    QElapsedTimer change;
    QObject::connect(check, &SourceCheck::verdictReached, queue, [&change] { change.start(); });
    QObject::connect(check, &SourceCheck::verdictReached, run, &QueueRun::sourceChecked);
    QObject::connect(check, &SourceCheck::verdictReached, queue, [&] {
        changes.push_back(change.nsecsElapsed() / 1e6);
        if (int(changes.size()) >= measured)
            queue->stop();
    });
    StallWatch stalls(5);
    stalls.start();
    queue->start();
    spinUntil([&] { return !queue->running(); }, 3600 * 1000);
    nextFrame(window);
    stalls.stop();
    const double rssAfter = residentMib();

    std::sort(changes.begin(), changes.end());
    std::printf("queue_add_ms: %.1f\n", addMs);
    std::printf("queue_add_to_frame_ms: %.1f\n", addToFrameMs);
    if (!changes.empty())
        std::printf("queue_state_change_ms: %.2f/%.2f/%.2f (%zu changes)\n", changes.front(),
                    changes[changes.size() / 2], changes.back(), changes.size());
    std::printf("queue_longest_stall_ms: %.1f\n", stalls.longestStallMs());
    std::printf("queue_rss_growth_mib: %.1f\n", rssAfter - rssBefore);
    return 0;
}
