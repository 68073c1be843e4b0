// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QByteArrayView>

namespace tolvane {

// Whether an OpenGL renderer string names a rasterizer that draws on the CPU (Mesa's
// llvmpipe, softpipe, swrast), as in a VM, a remote desktop or without a GPU driver.
bool isSoftwareRasterizer(QByteArrayView glRenderer);

// Chooses how Qt Quick draws the window, before the first window exists and after the
// application object: the software backend where OpenGL draws on the CPU or is missing, where
// it redraws only what changed; OpenGL where there is a GPU. A backend the user chose
// (QT_QUICK_BACKEND, QSG_RHI_BACKEND) always wins. The window needs no depth buffer.
void chooseRenderer();

} // namespace tolvane
