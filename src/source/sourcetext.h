// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "source/inputkind.h"

#include <QString>
#include <QUrl>

// What the user put into the source field, read the one way the check, the rip, the queue and
// the file dialogs all share.
//
// Typed text is trimmed of spaces and tabs at its ends. A path that names an existing item as
// given, as a drop, a dialog or the command line gives it, is taken unchanged, so a file whose
// name ends in a space stays that file.
class SourceText {
public:
    explicit SourceText(const QString &text);

    // The text after the trimming rule.
    const QString &text() const { return m_text; }
    const InputKind &kind() const { return m_kind; }
    bool isBlank() const { return m_kind.kind == InputKind::Case::empty; }
    bool isFile() const { return m_kind.kind == InputKind::Case::file; }
    bool isPlayer() const { return m_kind.kind == InputKind::Case::network; }

    // A file's local path: ~ expanded, a relative path made absolute, no trailing slash.
    QString localPath() const;
    // A player's address as "host:port", the port in plain decimal.
    QString address() const;
    // What the extractor reads: the local path, the address, or otherwise the text itself.
    QString extractorInput() const;
    // The name a list or a notification shows: a file's name, a player's address.
    QString displayName() const;
    // The folder a file dialog opens in: the folder of an absolute file path, otherwise none.
    QUrl browseFolder() const;

private:
    QString m_text;
    InputKind m_kind;
};
