// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "ui/kit/symbolimageprovider.h"

#include "ui/kit/symboltable.h"

#include <QColor>
#include <QPainter>
#include <QSvgRenderer>

namespace tolvane {

namespace {

// Used for each dimension that the request leaves at zero or below.
constexpr int defaultSide = 16;

QColor colorFromId(const QString &hex) {
    // The id carries the color without its "#", which in a URL would start the fragment. An empty
    // or malformed color becomes black.
    const QColor color(QLatin1Char('#') + hex);
    return color.isValid() ? color : QColor(Qt::black);
}

} // namespace

SymbolImageProvider::SymbolImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

// An id is a name with an optional color: "play/ff0000" draws "play" in red, "play" alone in
// black.
QImage SymbolImageProvider::requestImage(const QString &id, QSize *size,
                                         const QSize &requestedSize) {
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    // Without a slash the index is -1, for which left() returns the whole id.
    const QString name = id.left(slash);
    const QColor color = colorFromId(slash < 0 ? QString() : id.mid(slash + 1));

    QSvgRenderer renderer(symbolResourcePath(name));
    const QSize side(requestedSize.width() > 0 ? requestedSize.width() : defaultSide,
                     requestedSize.height() > 0 ? requestedSize.height() : defaultSide);
    QImage image(side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialized pixels, and leftover alpha would be tinted below.
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter);
        // The pictures are drawn in one color, so the rendered alpha is the shape to tint.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // SourceIn keeps the alpha already drawn, so the fill colors the shape and not the whole
        // square.
        painter.fillRect(image.rect(), color);
    } else {
        // The caller still gets a transparent image of the full size.
        qWarning("No picture for the symbol \"%s\"", qPrintable(name));
    }
    if (size)
        *size = image.size();
    return image;
}

} // namespace tolvane
