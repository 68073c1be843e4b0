// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QLocale>
#include <QString>

// A size as desktop file managers show it, in decimal units with one decimal: "1.2 GB",
// "999 bytes". The unit steps up before the number would round to 1000.
QString decimalSizeText(qint64 bytes, const QLocale &locale = QLocale());
