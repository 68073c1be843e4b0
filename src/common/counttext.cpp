/*
 * Makes English plurals when the translation equals the source text with its number filled in: "%n
 * file(s)" with 0 gives "0 files".
 */
#include "common/counttext.h"

#include <QCoreApplication>

QString countText(const char *context, const char *sourceText, int n) {
    const QString translated = QCoreApplication::translate(context, sourceText, nullptr, n);
    QString untranslated = QString::fromUtf8(sourceText);
    untranslated.replace(QStringLiteral("%n"), QString::number(n));
    if (translated != untranslated)
        return translated;
    return untranslated.replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}
