// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "rip/ripoutput.h"
#include "rip/writtenfiles.h"

namespace tolvane {

// What a desktop notification says about a job that ended. Texts are translatable.
class Notification {
    Q_DECLARE_TR_FUNCTIONS(Notification)

public:
    // Notifications of one topic replace each other on the desktop.
    enum class Topic { rip, queue, repair };

    Topic topic = Topic::rip;
    QString summary;
    QString body;
    // Whether the notice offers "Open folder": there is a folder with the job's files.
    bool opensFolder = false;

    // "Rip finished" or "Rip failed" with the name as shown on screen, "Rip finished with 1
    // damaged file" (or replaced files) when what it wrote says so; none for a rip that was
    // cancelled or has not ended.
    static std::optional<Notification> forRip(RipPhase::Kind kind, const QString &albumOrFileName,
                                              const std::optional<WrittenFiles> &written = {});
    // "Queue finished" with the queue's summary ("3 ripped, 1 failed").
    static Notification forQueue(const QString &summary);
    // "ISO repaired" with the output's file name, or "ISO repair failed" with the error text.
    static Notification forRepair(bool ok, const QString &outputPathOrError);
};

// Tells the desktop (org.freedesktop.Notifications) that a job ended while the user looked
// elsewhere: it sends only while windowIsActive() is false. Where the desktop shows actions, a
// notice about files offers "Open folder". Calls are asynchronous and never wait; without a
// session bus, or when the desktop has no notification service, it does nothing.
class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    // Without windowIsActive, the application counts as active while one of its windows has
    // the focus.
    explicit DesktopNotifier(std::function<bool()> windowIsActive = {},
                             const QDBusConnection &bus = QDBusConnection::sessionBus(),
                             QObject *parent = nullptr);

    // A rip ended in `kind`: notifies for done and failed, not for cancelled.
    void ripEnded(RipPhase::Kind kind, const QString &albumOrFileName,
                  const std::optional<WrittenFiles> &written = {});
    // A queue run ended with `summary`.
    void queueEnded(const QString &summary);
    // A repair ended: ok with the output's path, else with the error text.
    void repairEnded(bool ok, const QString &outputPathOrError);
    // The bus to send on from now on.
    void setBus(const QDBusConnection &bus);
    // Sends `notification` unless the window is active.
    void notify(const Notification &notification);

signals:
    // The user chose "Open folder" on the last notice of `topic`.
    void openFolderRequested(tolvane::Notification::Topic topic);

private slots:
    void actionInvoked(uint id, const QString &action);

private:
    // Asks the desktop whether it shows actions, and listens for the chosen ones.
    void followServer();

    std::function<bool()> m_windowIsActive;
    QDBusConnection m_bus;
    // The desktop's id of the last notification per topic, 0 before the first has been shown.
    std::array<uint, 3> m_shownIds{};
    bool m_serverShowsActions = false;
};

} // namespace tolvane
