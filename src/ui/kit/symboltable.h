// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QHash>
#include <QString>

namespace tolvane {

// Symbol name -> SVG file name, read from the "name  file.svg" lines of the symbol table
// (blank lines and lines starting with # are skipped).
QHash<QString, QString> parseSymbolTable(const QString &text);

// The table embedded into the app, as the symbol provider uses it.
const QHash<QString, QString> &embeddedSymbolTable();

// Resource path of a symbol's embedded SVG; empty for an unknown name.
QString symbolResourcePath(const QString &name);

} // namespace tolvane
