// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/renderer.h"

#include <QQuickWindow>
#include <QTest>

class RendererTest : public QObject {
    Q_OBJECT

private slots:
    void softwareRasterizers_data();
    void softwareRasterizers();
    void userChoiceWins();
};

// Renderer strings as Mesa and the GPU drivers give them.
void RendererTest::softwareRasterizers_data() {
    QTest::addColumn<QByteArray>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
    QTest::newRow("softpipe") << QByteArray("softpipe") << true;
    QTest::newRow("swrast") << QByteArray("Mesa swrast") << true;
    QTest::newRow("intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
    // Mesa's GPU drivers name the LLVM they compile shaders with.
    QTest::newRow("radeon") << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)")
                            << false;
    QTest::newRow("vmware") << QByteArray("SVGA3D; build: RELEASE; LLVM;") << false;
    QTest::newRow("nvidia") << QByteArray("NVIDIA GeForce GTX 1060/PCIe/SSE2") << false;
    QTest::newRow("virgl") << QByteArray("virgl (Mesa Intel(R) Xe Graphics)") << false;
}

void RendererTest::softwareRasterizers() {
    QFETCH(QByteArray, renderer);
    QFETCH(bool, software);
    QCOMPARE(tolvane::isSoftwareRasterizer(renderer), software);
}

// A backend the user names is left alone; the window never asks for a depth buffer.
void RendererTest::userChoiceWins() {
    qputenv("QT_QUICK_BACKEND", "opengl");
    qunsetenv("QSG_NO_DEPTH_BUFFER");
    const QSGRendererInterface::GraphicsApi before = QQuickWindow::graphicsApi();
    tolvane::chooseRenderer();
    QCOMPARE(QQuickWindow::graphicsApi(), before);
    QCOMPARE(qgetenv("QSG_NO_DEPTH_BUFFER"), QByteArray("1"));
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv("QSG_NO_DEPTH_BUFFER");
}

QTEST_MAIN(RendererTest)
#include "tst_renderer.moc"
