// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "common/wording.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Turns a Wording into a sentence in the current language, and into JSON and back. text()
// translates the source and then fills in the arguments, while toJson() and fromJson() carry the
// parts untranslated. An argument that is itself a Wording makes all three recurse, so a nested
// reason follows the same rules.
bool isWholeNumber(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

QString Wording::text() const {
    if (context.isEmpty())
        return source;
    // A count of -1 tells translate() that there is no number to pick a plural form by.
    QString text = QCoreApplication::translate(
        context.toUtf8().constData(), source.toUtf8().constData(), nullptr, count.value_or(-1));
    // Each arg() call fills the lowest-numbered marker left, so the order of args decides what
    // goes where. Whole numbers are passed as integers because %L1 has no effect on a string.
    for (const QVariant &arg : args) {
        if (arg.metaType() == QMetaType::fromType<Wording>())
            text = text.arg(arg.value<Wording>().text());
        else
            text = isWholeNumber(arg) ? text.arg(arg.toLongLong()) : text.arg(arg.toString());
    }
    return text;
}

QJsonValue Wording::toJson() const {
    QJsonArray jsonArgs;
    for (const QVariant &arg : args) {
        jsonArgs.append(arg.metaType() == QMetaType::fromType<Wording>()
                            ? arg.value<Wording>().toJson()
                            : QJsonValue::fromVariant(arg));
    }
    QJsonObject object{{QStringLiteral("context"), context},
                       {QStringLiteral("source"), source},
                       {QStringLiteral("args"), jsonArgs}};
    // The key is left out when there is no count, so fromJson() leaves it unset too.
    if (count)
        object.insert(QStringLiteral("count"), *count);
    return object;
}

Wording Wording::fromJson(const QJsonValue &value) {
    // A plain string becomes a Wording with an empty context, which text() returns untranslated.
    if (!value.isObject())
        return value.toString();
    const QJsonObject object = value.toObject();
    Wording wording(object.value(QStringLiteral("context")).toString(),
                    object.value(QStringLiteral("source")).toString());
    if (const QJsonValue count = object.value(QStringLiteral("count")); count.isDouble())
        wording.count = count.toInt();
    for (const QJsonValue &arg : object.value(QStringLiteral("args")).toArray()) {
        // JSON keeps every number as a double; the arguments are whole numbers, texts or
        // wordings of their own (a reason within a sentence).
        if (arg.isObject())
            wording.args << QVariant::fromValue(fromJson(arg));
        else
            wording.args << (arg.isDouble() ? QVariant(qint64(arg.toDouble())) : arg.toVariant());
    }
    return wording;
}
