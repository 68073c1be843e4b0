// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>

// The URL of a file named on the command line, relative to `currentFolder`. A name that is not
// valid UTF-8 keeps its bytes, %-escaped, so that the window can say why it refuses it.
QUrl commandLineUrl(const QByteArray &argument, const QByteArray &currentFolder);

// Files named at launch or handed over by a later launch (a command line, or Open from the
// desktop): the local files and folders among them go on to the rip, and the window says which
// of the others could not be opened and why.
class FileHandOver : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // "2 files could not be opened: missing.iso (not found), …"; empty when all were taken.
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)

public:
    using QObject::QObject;

    // The local paths among `urls` that can be opened; the rest make up the refusal.
    Q_INVOKABLE QStringList take(const QList<QUrl> &urls);
    Q_INVOKABLE void dismiss();
    QString refusal() const { return m_refusal; }

signals:
    void refusalChanged();

private:
    void setRefusal(const QString &refusal);

    QString m_refusal;
};
