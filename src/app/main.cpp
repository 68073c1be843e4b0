// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

#include "app/colorscheme.h"
#include "app/startup.h"

namespace {

// With TOLVANE_REPORT_FIRST_FRAME set, the app writes "tolvane: first frame" to stderr when
// its window has shown its first frame and quits a few seconds later: the start-up benchmark
// times this line and reads the idle memory in between.
void reportFirstFrame(QQmlApplicationEngine &engine) {
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::fputs("tolvane: first frame\n", stderr);
            std::fflush(stderr);
            QTimer::singleShot(4000, qApp, &QCoreApplication::quit);
        },
        Qt::SingleShotConnection);
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tolvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tolvane.Tolvane"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/tolvane/org.tolvane.Tolvane.svg")));
    tolvane::installTranslations(QLocale::system());
    tolvane::prepareProcess();
    tolvane::ColorSchemeFollower colorScheme;

    QQmlApplicationEngine engine;
    tolvane::prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tolvane/app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    if (qEnvironmentVariableIsSet("TOLVANE_REPORT_FIRST_FRAME"))
        reportFirstFrame(engine);
    return QGuiApplication::exec();
}
