/*
 * Trims horizontal white space off both ends of a text and cuts text into lines at Unicode line
 * breaks.
 */
#include "source/text.h"

#include <QRegularExpression>

bool isHorizontalWhitespace(QChar c) {
    // Unicode classes the tab as a control character, so it needs its own test.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmedHorizontally(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isHorizontalWhitespace(text[begin]))
        ++begin;
    // Stopping at begin makes an all-blank text come out empty.
    while (end > begin && isHorizontalWhitespace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

QStringList splitAtLineBreaks(const QString &text) {
    static const QRegularExpression lineBreak(QStringLiteral("[\\x{000A}-\\x{000D}\\x{0085}"
                                                             "\\x{2028}\\x{2029}]"));
    return text.split(lineBreak);
}
