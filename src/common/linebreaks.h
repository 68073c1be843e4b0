// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QString>
#include <QStringList>

// Splits at every line-break character (LF, VT, FF, CR, NEL, LS, PS); each one is its own split
// point, so CR LF leaves an empty piece between them.
QStringList splitAtLineBreaks(const QString &text);
