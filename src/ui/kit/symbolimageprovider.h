// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QQuickImageProvider>

namespace tolvane {

// Serves "image://symbol/<name>/<color>" (color as hex without '#', "rrggbb" or
// "aarrggbb"): the symbol's embedded SVG rendered at the requested size in that color.
class SymbolImageProvider : public QQuickImageProvider {
public:
    SymbolImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace tolvane
