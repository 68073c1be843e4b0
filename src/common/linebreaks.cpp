// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "common/linebreaks.h"

#include <QRegularExpression>

// Splits on a one-character pattern built once, so "a\n\nb" gives "a", "", "b".
QStringList splitAtLineBreaks(const QString &text) {
    static const QRegularExpression lineBreak(QStringLiteral("[\\x{000A}-\\x{000D}\\x{0085}"
                                                             "\\x{2028}\\x{2029}]"));
    return text.split(lineBreak);
}
