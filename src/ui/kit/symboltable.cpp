// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "ui/kit/symboltable.h"

#include <QFile>
#include <QRegularExpression>

namespace tolvane {

// Parses the symbol table's text into a hash and resolves symbol names against the copy embedded
// in the app's resources. symbolResourcePath() looks a name up through embeddedSymbolTable(),
// which reads and parses the resource on its first call and keeps the result until the process
// ends.
QHash<QString, QString> parseSymbolTable(const QString &text) {
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    QHash<QString, QString> table;
    for (const QString &rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(whitespace);
        // A line with more or fewer than two fields is dropped, so a file name can't contain
        // spaces. A repeated name keeps its last file, as insert() overwrites.
        if (fields.size() == 2)
            table.insert(fields[0], fields[1]);
    }
    return table;
}

const QHash<QString, QString> &embeddedSymbolTable() {
    static const QHash<QString, QString> table = [] {
        QFile file(QStringLiteral(":/tolvane/symbols/symbols.txt"));
        // A failed open is kept too: the table then stays empty and every name resolves to an
        // empty path.
        if (!file.open(QIODevice::ReadOnly))
            return QHash<QString, QString>();
        return parseSymbolTable(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

QString symbolResourcePath(const QString &name) {
    const QString file = embeddedSymbolTable().value(name);
    return file.isEmpty() ? QString() : QStringLiteral(":/tolvane/symbols/") + file;
}

} // namespace tolvane
