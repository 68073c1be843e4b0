// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "source/sourcetext.h"

#include "common/decimal.h"
#include "common/tildeexpansion.h"
#include "common/whitespace.h"

#include <QFileInfo>

#include <optional>

namespace {

// ASCII digits with an optional leading "+", 0 to 65535.
std::optional<quint16> parsePort(QStringView text) {
    const std::optional<qint64> value = parseDecimal(text);
    // The sign is looked for in the text because, as a number, -0 equals 0.
    if (!value || text.startsWith(u'-') || *value > 0xFFFF)
        return std::nullopt;
    return quint16(*value);
}

QString readText(const QString &text) {
    const QStringView trimmed = trimSpacesAndTabs(text);
    // The file system is asked only when trimming would change a text that is not blank.
    if (trimmed.size() != text.size() && !trimmed.isEmpty() && QFileInfo::exists(expandTilde(text)))
        return text;
    return trimmed.toString();
}

InputKind classifyRead(const QString &text) {
    if (text.isEmpty())
        return InputKind::empty();
    // Tested before the port, so "/music/disc:2" stays a file.
    if (text.startsWith(u'/') || text.startsWith(u'~'))
        return InputKind::file(QUrl::fromLocalFile(expandTilde(text)));

    // The last colon splits, so "::1:2002" gives host "::1" and port 2002. An empty host, as in
    // ":2002", is no player.
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon > 0) {
        if (const std::optional<quint16> port = parsePort(QStringView(text).sliced(colon + 1)))
            return InputKind::network(text.first(colon), *port);
    }

    // Reached only without a valid port: "disc:1" is a player even if a file has that name.
    const QFileInfo relative(text);
    if (relative.exists())
        return InputKind::file(QUrl::fromLocalFile(relative.absoluteFilePath()));
    return InputKind::invalid();
}

} // namespace

InputKind classify(const QString &text) {
    return SourceText(text).kind();
}

// m_kind is computed from m_text, so m_text must stay declared first.
SourceText::SourceText(const QString &text)
    : m_text(readText(text))
    , m_kind(classifyRead(m_text)) {}

QString SourceText::localPath() const {
    // The :: reaches the free function; the member of the same name would hide it.
    return isFile() ? ::localPath(m_kind.location) : QString();
}

QString SourceText::address() const {
    return isPlayer() ? m_kind.host + u':' + QString::number(m_kind.port) : QString();
}

QString SourceText::extractorInput() const {
    if (isFile())
        return localPath();
    if (isPlayer())
        return address();
    return m_text;
}

QString SourceText::displayName() const {
    if (isPlayer())
        return address();
    const QString path = isFile() ? localPath() : m_text;
    const QString name = QFileInfo(path).fileName();
    // "/" has no file name, so the path itself is shown.
    return name.isEmpty() ? path : name;
}

QUrl SourceText::browseFolder() const {
    // Looks at the text as typed: "~/a.iso" is a file but gives no folder.
    if (!isFile() || !m_text.startsWith(u'/'))
        return {};
    return QUrl::fromLocalFile(QFileInfo(localPath()).path());
}
