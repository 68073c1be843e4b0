// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "common/whitespace.h"

// Space characters are the Unicode space separators (U+0020, U+00A0, U+3000 …).
static bool isSpaceOrTab(QChar c) {
    if (c == u' ' || c == u'\t')
        return true;
    return c.unicode() >= 0x80 && c.category() == QChar::Separator_Space;
}

QStringView trimSpacesAndTabs(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrTab(text[begin]))
        ++begin;
    while (end > begin && isSpaceOrTab(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool isBlank(QStringView text) {
    return trimSpacesAndTabs(text).isEmpty();
}
