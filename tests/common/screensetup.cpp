// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>

#include "app/colorscheme.h"
#include "quicktest.h"
#include "scenekit.h"

namespace {

// Switches the application between Tolvane's light and dark palettes.
class Palettes : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE void use(bool dark) { QGuiApplication::setPalette(tolvane::tolvanePalette(dark)); }
};

} // namespace

// SceneKit, which writes the sector images the tests repair, and the palettes.
void prepareQuickTest() {
    SceneKit::registerForQml();
    qmlRegisterSingletonInstance("Tolvane.Test", 1, 0, "Palettes", new Palettes(qApp));
    // The interface font size of common desktops, so layout checks see real widths.
    QFont font = QGuiApplication::font();
    font.setPointSizeF(11);
    QGuiApplication::setFont(font);
}

#include "screensetup.moc"
