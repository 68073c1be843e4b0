// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// The app's own window, Main.qml, steered by bench_ui_cpu through the commands of windowhost.h:
// its rips go through RipController's start() and its queue, on a disc image that exists, with
// the simulator in place of the extractor. A rip that prints nothing for 2 s counts as stalled
// (30 s in the app), so a stall is reached within a short benchmark.
//   bench_ui_tolvane_host SIMULATOR
#include "appwindow.h"
#include "rip/ripcontroller.h"
#include "rip/ripqueue.h"
#include "simulatedextractor.h"
#include "windowhost.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <memory>

namespace {

// Calls back once the controller has handled the end of its run; at once when none runs.
void whenEnded(RipController &rip, QObject *context, std::function<void()> ended) {
    if (!rip.isRunning()) {
        ended();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&rip, &RipController::isRunningChanged, context, [=, &rip] {
        if (rip.isRunning())
            return;
        QObject::disconnect(*connection);
        ended();
    });
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_ui_tolvane_host SIMULATOR\n");
        return 2;
    }
    SimulatedExtractor extractor(QString::fromLocal8Bit(argv[1]));
    if (!extractor.isValid())
        return 2;
    QStringList discs;
    const QString disc = extractor.makeFile(QStringLiteral("Disc.iso"), "image");

    QQmlApplicationEngine engine;
    QQuickWindow *window = loadAppWindow(engine);
    if (!window)
        return 1;
    RipController &rip = *window->property("ripController").value<RipController *>();
    RipQueue &queue = *rip.queue();
    rip.setStallThreshold(std::chrono::seconds(2));
    rip.setInputPath(disc);
    rip.setOutputDir(extractor.path(QStringLiteral("out")));

    WindowFeeder feeder;
    feeder.focus = [window] {
        if (auto *field = window->findChild<QQuickItem *>(QStringLiteral("sourceField")))
            field->forceActiveFocus();
    };
    feeder.rip = [&](const QString &script) {
        qputenv("TOLVANE_SIM_SCRIPT", QFile::encodeName(script));
        rip.start();
        return rip.isRunning();
    };
    feeder.queue = [&](int count, const QString &script, std::function<void()> ended) {
        qputenv("TOLVANE_SIM_SCRIPT", QFile::encodeName(script));
        queue.clearFinished();
        for (int i = discs.size(); i < count; ++i)
            discs << extractor.makeFile(QStringLiteral("Disc %1.iso").arg(i, 4, 10, QChar(u'0')),
                                        "image");
        queue.add(discs.mid(0, count));
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(&queue, &RipQueue::finished, window, [=] {
            QObject::disconnect(*connection);
            ended();
        });
        queue.start();
        return queue.running();
    };
    feeder.stop = [&](std::function<void()> ended) {
        rip.stop();
        whenEnded(rip, window, std::move(ended));
    };
    feeder.showDetails = [window](bool open) {
        if (auto *card = window->findChild<QQuickItem *>(QStringLiteral("progressCard")))
            card->setProperty("showDetails", open);
    };
    WindowHost host(window, feeder);

    window->resize(1040, 760);
    window->show();
    return app.exec();
}
