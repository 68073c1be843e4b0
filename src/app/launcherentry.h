// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace tolvane {

// Shows a job's progress on the app's icon in docks and task managers, through the
// com.canonical.Unity.LauncherEntry Update signal. At most five updates a second, each a
// change of at least 1 %; the newest value always follows. Silent without a session bus.
class LauncherEntry : public QObject {
    Q_OBJECT

public:
    explicit LauncherEntry(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                           QObject *parent = nullptr);
    // Hides the progress if it still shows.
    ~LauncherEntry() override;

    // The bus to publish on from now on.
    void setBus(const QDBusConnection &bus) { m_bus = bus; }
    // Shows `progress` (0…1, clamped) while a job runs.
    void setProgress(double progress);
    // Hides the progress when the job has ended.
    void clear();

private:
    void publishPending();
    void publish(const QVariantMap &properties);

    QDBusConnection m_bus;
    bool m_visible = false;
    double m_published = 0;
    double m_pending = 0;
    QElapsedTimer m_sincePublished;
    QTimer m_pendingTimer;
};

} // namespace tolvane
