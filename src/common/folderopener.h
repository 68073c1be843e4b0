// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <functional>

// Shows what a job wrote in the file manager: org.freedesktop.FileManager1.ShowItems with the
// files selected, else `xdg-open` on their folder. When neither answers it says so, with the
// folder, so the user can still go there.
class FolderOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each controller has its own")

    // "No file manager answered; the files are in PATH", or empty.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    using Bus = std::function<QDBusConnection()>;

    explicit FolderOpener(QObject *parent = nullptr);

    // The session bus to ask; by default Qt's, taken when a folder is shown.
    void setBus(Bus bus) { m_bus = std::move(bus); }
    // The program that opens a folder without a file manager's bus service.
    void setFallbackProgram(const QString &program) { m_fallbackProgram = program; }

    // Shows `items` (files or folders) selected in their folder `folder`; with no items, the
    // folder itself.
    void show(const QStringList &items, const QString &folder);
    const QString &notice() const { return m_notice; }

signals:
    void noticeChanged();

private:
    void openWithFallback(const QString &folder);
    void setNotice(const QString &notice);

    Bus m_bus;
    QString m_fallbackProgram = QStringLiteral("xdg-open");
    QString m_notice;
    // Counts the requests, so only the newest one's outcome is said.
    quint64 m_request = 0;
};
