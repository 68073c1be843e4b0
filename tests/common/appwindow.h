// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

#include "app/renderer.h"
#include "app/startup.h"

// The app's own window, Main.qml, set up and loaded as the app does it; null, with a message,
// when it did not load; drawn by the renderer the app would choose here. For targets that link
// tolvane_core.
inline QQuickWindow *loadAppWindow(QQmlApplicationEngine &engine) {
    tolvane::prepareProcess();
    tolvane::chooseRenderer();
    tolvane::prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tolvane/app/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        std::fprintf(stderr, "no window\n");
    return window;
}
