// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QStringView>

#include <optional>

// ASCII digits with an optional leading sign and nothing else, read as a 64-bit number; no
// value for anything else (white space, other digits) or when the number does not fit.
std::optional<qint64> parseDecimal(QStringView text);
