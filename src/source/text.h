#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Horizontal white space: the Unicode space separators and the tab, never a line break.
bool isHorizontalWhitespace(QChar c);
QString trimmedHorizontally(QStringView text);

// Splits at every line-break character (LF, VT, FF, CR, NEL, LS, PS); each one is its own split
// point, so CR LF leaves an empty piece between them.
QStringList splitAtLineBreaks(const QString &text);
