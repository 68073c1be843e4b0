// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// The least a Qt Quick window can be for a rip: one ProgressBar and one focused TextField in
// the Basic style, the bar fed from the "Completed: N%" lines of the simulated extractor, run
// as a child process as the app runs it. Steered by bench_ui_cpu through windowhost.h.
//   bench_ui_minimal_host SIMULATOR
#include "windowhost.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const char *windowQml = R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 1040
    height: 760
    property real percent: 0
    Column {
        anchors.centerIn: parent
        spacing: 12
        ProgressBar { width: 400; from: 0; to: 100; value: percent }
        TextField { objectName: "field"; width: 400; focus: true }
    }
}
)";

// One extractor run after another, each line of its output read as it comes.
class Extractor : public QObject {
public:
    Extractor(QString simulator, QQuickWindow *window)
        : m_simulator(std::move(simulator))
        , m_window(window) {
        connect(&m_process, &QProcess::readyReadStandardOutput, this, &Extractor::read);
        connect(&m_process, &QProcess::finished, this, [this] {
            if (--m_left > 0 && !m_stopping)
                launch();
            else if (m_ended)
                std::exchange(m_ended, {})();
        });
    }

    bool start(int runs, const QString &script, std::function<void()> ended) {
        qputenv("TOLVANE_SIM_SCRIPT", QFile::encodeName(script));
        m_left = runs;
        m_stopping = false;
        m_ended = std::move(ended);
        launch();
        return m_process.waitForStarted();
    }

    void stop(std::function<void()> ended) {
        if (m_process.state() == QProcess::NotRunning) {
            ended();
            return;
        }
        m_stopping = true;
        m_ended = std::move(ended);
        m_process.terminate();
    }

private:
    void launch() {
        m_process.start(m_simulator,
                        {QStringLiteral("-i"), m_scratch.filePath(QStringLiteral("Disc.iso")),
                         QStringLiteral("-o"), m_scratch.path()});
    }

    void read() {
        static const QRegularExpression completed(QStringLiteral("Completed: *(\\d+)%"));
        m_pending += m_process.readAllStandardOutput();
        for (qsizetype end; (end = lineEnd()) >= 0;) {
            const QRegularExpressionMatch match =
                completed.match(QString::fromUtf8(m_pending.left(end)));
            if (match.hasMatch())
                m_window->setProperty("percent", match.captured(1).toInt());
            m_pending.remove(0, end + 1);
        }
    }

    // Where the first line ends, by a CR or an LF; -1 while none has.
    qsizetype lineEnd() const {
        const qsizetype cr = m_pending.indexOf('\r');
        const qsizetype lf = m_pending.indexOf('\n');
        return cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
    }

    QString m_simulator;
    QQuickWindow *m_window;
    QTemporaryDir m_scratch;
    QProcess m_process;
    QByteArray m_pending;
    int m_left = 0;
    bool m_stopping = false;
    std::function<void()> m_ended;
};

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_ui_minimal_host SIMULATOR\n");
        return 2;
    }
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.loadData(windowQml);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    Extractor extractor(QString::fromLocal8Bit(argv[1]), window);

    WindowFeeder feeder;
    feeder.focus = [window] {
        if (auto *field = window->findChild<QQuickItem *>(QStringLiteral("field")))
            field->forceActiveFocus();
    };
    feeder.rip = [&](const QString &script) { return extractor.start(1, script, {}); };
    feeder.queue = [&](int count, const QString &script, std::function<void()> ended) {
        return extractor.start(count, script, std::move(ended));
    };
    feeder.stop = [&](std::function<void()> ended) { extractor.stop(std::move(ended)); };
    WindowHost host(window, feeder);

    window->show();
    return app.exec();
}
