// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/launcherentry.h"

#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

// Sends job progress as D-Bus signals at a limited rate. setProgress() stores the newest value and
// publishes it at once or leaves it to a single-shot timer, whose timeout runs publishPending().
// m_visible records whether progress was last sent as shown, and clear() uses it to send the
// hiding signal just once.
const QString launcherEntryPath = QStringLiteral("/org/tolvane/Tolvane/LauncherEntry");
const QString launcherEntryInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString appUri = QStringLiteral("application://org.tolvane.Tolvane.desktop");
const QString progressKey = QStringLiteral("progress");
const QString progressVisibleKey = QStringLiteral("progress-visible");
constexpr qint64 minimumIntervalMs = 200;
constexpr double minimumStep = 0.01;

} // namespace

LauncherEntry::LauncherEntry(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus) {
    m_pendingTimer.setSingleShot(true);
    connect(&m_pendingTimer, &QTimer::timeout, this, &LauncherEntry::publishPending);
}

LauncherEntry::~LauncherEntry() {
    clear();
}

void LauncherEntry::setProgress(double progress) {
    if (!m_bus.isConnected())
        return;
    m_pending = std::clamp(progress, 0.0, 1.0);
    // The running timer will pick up the value just stored.
    if (m_pendingTimer.isActive())
        return;
    // With 120 ms gone since the last update, the timer waits 80 ms; the first value of a job goes
    // out at once.
    const qint64 wait = m_visible ? minimumIntervalMs - m_sincePublished.elapsed() : 0;
    if (wait > 0)
        m_pendingTimer.start(static_cast<int>(wait));
    else
        publishPending();
}

void LauncherEntry::clear() {
    // A timer left running would show the progress again after it was hidden.
    m_pendingTimer.stop();
    if (!m_visible)
        return;
    m_visible = false;
    publish({{progressVisibleKey, false}});
}

void LauncherEntry::publishPending() {
    // After 0.500, a value of 0.505 is not sent.
    if (m_visible && std::abs(m_pending - m_published) < minimumStep)
        return;
    m_visible = true;
    m_published = m_pending;
    m_sincePublished.start();
    publish({{progressKey, m_published}, {progressVisibleKey, true}});
}

void LauncherEntry::publish(const QVariantMap &properties) {
    QDBusMessage update = QDBusMessage::createSignal(launcherEntryPath, launcherEntryInterface,
                                                     QStringLiteral("Update"));
    update << appUri << properties;
    m_bus.send(update);
}

} // namespace tolvane
