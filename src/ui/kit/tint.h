// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The theme's color roles a look is tinted with; Theme.tint() gives a role's color.
namespace Tint {
Q_NAMESPACE
QML_ELEMENT

// `none` is a look without a tint of its own, which shows in the secondary color.
enum class Role { none, secondary, primary, tertiary, accent, red, orange, yellow, green };
Q_ENUM_NS(Role)

// The role's name as the looks gave it before roles were typed; empty for `none`.
QString name(Role role);

} // namespace Tint
