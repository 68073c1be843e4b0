// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantList>

#include <optional>
#include <utility>

// A text the window says, kept as what it is made of rather than as a sentence: its source
// text in a translation context, the count that picks its plural form, and its arguments. It is
// made in the window's language each time it is shown, so a kept one follows the language.
struct Wording {
    Wording() = default;
    // A text that is only known as a sentence, such as one an older file kept.
    Wording(const QString &said) // NOLINT(google-explicit-constructor): a sentence is a wording
        : source(said) {}
    Wording(QString context, QString source, std::optional<int> count = {}, QVariantList args = {})
        : context(std::move(context))
        , source(std::move(source))
        , count(count)
        , args(std::move(args)) {}

    // The catalogue context; empty for a text kept as it was once said, shown as it is.
    QString context;
    QString source;
    std::optional<int> count;
    // Filled into %1, %2, … in order; a whole number is written in the window's locale where
    // the text asks for it (%L1), and a Wording (a reason within a sentence) is made into text
    // in its turn.
    QVariantList args;

    QString text() const;
    QJsonValue toJson() const;
    // Takes what toJson() wrote, or an older file's sentence.
    static Wording fromJson(const QJsonValue &value);

    friend bool operator==(const Wording &, const Wording &) = default;
};
