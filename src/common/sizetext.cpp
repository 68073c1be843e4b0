// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "common/sizetext.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

// Writes a byte count as a translated text: a plural form below 1000 bytes, else a scaled number
// in the locale's format.
QString decimalSizeText(qint64 bytes, const QLocale &locale) {
    if (bytes < 1000)
        return QCoreApplication::translate("SizeText", "%n byte(s)", nullptr, int(bytes));
    static const std::array units = {
        QT_TRANSLATE_NOOP("SizeText", "kB"), QT_TRANSLATE_NOOP("SizeText", "MB"),
        QT_TRANSLATE_NOOP("SizeText", "GB"), QT_TRANSLATE_NOOP("SizeText", "TB"),
        QT_TRANSLATE_NOOP("SizeText", "PB"), QT_TRANSLATE_NOOP("SizeText", "EB")};
    double value = double(bytes) / 1000;
    std::size_t unit = 0;
    // Tests the value as one decimal will show it: 999960 bytes are 999.96 kB, times 10 rounds to
    // 10000, so the text is "1.0 MB" and not "1000.0 kB".
    while (std::round(value * 10) >= 10000 && unit + 1 < units.size()) {
        value /= 1000;
        ++unit;
    }
    return locale.toString(value, 'f', 1) + u' ' +
           QCoreApplication::translate("SizeText", units[unit]);
}
