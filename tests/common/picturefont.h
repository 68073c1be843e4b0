// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

// The interface font of the pictures: Cantarell, a common desktop font whose digits differ in
// width, at 10.5 pt; the platform's font at that size where Cantarell is missing. Tests that
// compare widths with the pictures use it too.
inline void usePictureFont() {
    const QString family = QStringLiteral("Cantarell");
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : QGuiApplication::font();
    font.setPointSizeF(10.5);
    QGuiApplication::setFont(font);
}
