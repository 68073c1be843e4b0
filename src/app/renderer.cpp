// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/renderer.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

// The renderer string of a throwaway context; empty when OpenGL cannot draw here at all.
QByteArray openGlRenderer() {
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return {};
    const auto *renderer =
        reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    QByteArray text(renderer ? renderer : "");
    context.doneCurrent();
    return text;
}

} // namespace

namespace tolvane {

bool isSoftwareRasterizer(QByteArrayView glRenderer) {
    const QByteArray renderer = glRenderer.toByteArray().toLower();
    for (const char *name : {"llvmpipe", "softpipe", "swrast"}) {
        if (renderer.contains(name))
            return true;
    }
    return false;
}

void chooseRenderer() {
    // The window is flat: nothing in it needs the depth buffer, which costs every frame a pass
    // over the whole window on a software rasterizer.
    if (!qEnvironmentVariableIsSet("QSG_NO_DEPTH_BUFFER"))
        qputenv("QSG_NO_DEPTH_BUFFER", "1");
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
        qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    const QByteArray renderer = openGlRenderer();
    if (renderer.isEmpty() || isSoftwareRasterizer(renderer))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace tolvane
