// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace tolvane {

// The whole percent of a fraction clamped to 0…1, cut off rather than rounded (0.999 is 99%).
QString percentText(double fraction);

} // namespace tolvane

// Texts that every screen writes the same way, for QML.
class KitText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString percentText(double fraction) const;
};
