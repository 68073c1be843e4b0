// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QVariant>

#include <optional>

// QML sees a missing value as null rather than undefined.
template<typename T> QVariant orNull(const std::optional<T> &value) {
    return value ? QVariant::fromValue(*value) : QVariant::fromValue(nullptr);
}
