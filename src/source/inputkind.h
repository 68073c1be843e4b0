// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QString>
#include <QUrl>

// What the source text names: a local file or image, a networked player, nothing, or neither.
struct InputKind {
    enum class Case { file, network, empty, invalid };

    static InputKind file(const QUrl &location) { return {Case::file, location, {}, 0}; }
    static InputKind network(const QString &host, quint16 port) {
        return {Case::network, {}, host, port};
    }
    static InputKind empty() { return {Case::empty, {}, {}, 0}; }
    static InputKind invalid() { return {Case::invalid, {}, {}, 0}; }

    bool operator==(const InputKind &) const = default;

    Case kind;
    QUrl location; // file
    QString host;  // network
    quint16 port;  // network
};

// Sorts the source text as SourceText reads it; the only outside query is whether a path names
// an existing item (an absolute or ~ path is a file whether or not it exists). Defined beside
// SourceText, so this file needs nothing of it.
InputKind classify(const QString &text);

// The local path of a file location without a trailing slash, as the extractor is given it.
QString localPath(const QUrl &location);
