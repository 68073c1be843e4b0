// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "source/inputkind.h"

#include "common/decimal.h"
#include "common/tildeexpansion.h"
#include "common/whitespace.h"

#include <QFileInfo>

#include <optional>

namespace {

// ASCII digits with an optional leading "+", 0 to 65535.
std::optional<quint16> parsePort(QStringView text) {
    const std::optional<qint64> value = parseDecimal(text);
    if (!value || text.startsWith(u'-') || *value > 0xFFFF)
        return std::nullopt;
    return quint16(*value);
}

} // namespace

InputKind classify(const QString &text) {
    const QString trimmed = trimSpacesAndTabs(text).toString();
    if (trimmed.isEmpty())
        return InputKind::empty();
    if (trimmed.startsWith(u'/') || trimmed.startsWith(u'~'))
        return InputKind::file(QUrl::fromLocalFile(expandTilde(trimmed)));

    const qsizetype colon = trimmed.lastIndexOf(u':');
    if (colon > 0) {
        if (const std::optional<quint16> port = parsePort(QStringView(trimmed).sliced(colon + 1)))
            return InputKind::network(trimmed.first(colon), *port);
    }

    const QFileInfo relative(trimmed);
    if (relative.exists())
        return InputKind::file(QUrl::fromLocalFile(relative.absoluteFilePath()));
    return InputKind::invalid();
}

QString localPath(const QUrl &location) {
    QString path = location.toLocalFile();
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}
