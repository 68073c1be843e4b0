// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QQmlEngine>
#include <QStringList>

// What the About dialog says: the name, version and licence, the extractor in use with its
// banner line, and the keyboard shortcuts. The extractor is looked for, and asked for its banner
// without waiting, at each refresh() (the dialog's opening), never before: the window's start
// runs nothing. The banner follows when the extractor has printed it.
class AboutTolvane : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString licence READ licence CONSTANT)
    // The extractor's path, or "not found".
    Q_PROPERTY(QString extractorPath READ extractorPath NOTIFY extractorChanged)
    // The extractor's first line of output, empty until it is known or when there is none.
    Q_PROPERTY(QString extractorBanner READ extractorBanner NOTIFY extractorChanged)
    // "Ctrl+Return · Start or stop", one line per shortcut.
    Q_PROPERTY(QStringList shortcuts READ shortcuts CONSTANT)

public:
    explicit AboutTolvane(QObject *parent = nullptr);
    ~AboutTolvane() override;

    QString name() const { return QStringLiteral("Tolvane"); }
    QString version() const;
    QString licence() const;
    QString extractorPath() const;
    QString extractorBanner() const { return m_banner; }
    QStringList shortcuts() const;

    Q_INVOKABLE void refresh();

signals:
    void extractorChanged();

private:
    void takeBanner();

    QString m_path;
    QString m_banner;
    QPointer<QProcess> m_asking;
};

// The banner line of what an extractor printed: its first line that is not blank, trimmed.
QString extractorBannerLine(const QByteArray &output);
