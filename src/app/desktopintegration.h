// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include "app/desktopnotifier.h"
#include "app/launcherentry.h"
#include "app/workinhibitor.h"
#include "isofix/fixisocontroller.h"
#include "rip/ripcontroller.h"

// Tells the desktop about the window's work: a notification when a rip, a queue run or a
// repair ends while the window is inactive, the running job's progress on the launcher, and
// that the machine must stay awake while a rip, a queue run or a repair works.
class DesktopIntegration : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(RipController *ripController READ ripController WRITE setRipController NOTIFY
                   ripControllerChanged)
    Q_PROPERTY(FixISOController *fixController READ fixController WRITE setFixController NOTIFY
                   fixControllerChanged)

public:
    explicit DesktopIntegration(QObject *parent = nullptr);

    RipController *ripController() const { return m_rip; }
    void setRipController(RipController *rip);
    FixISOController *fixController() const { return m_fix; }
    void setFixController(FixISOController *fix);

signals:
    void ripControllerChanged();
    void fixControllerChanged();

private:
    void followJob();
    void jobPhaseChanged(const RipJob &job);
    void publishRipProgress();
    void inhibitWhileRipping();

    tolvane::DesktopNotifier m_notifier;
    tolvane::LauncherEntry m_launcher;
    tolvane::WorkInhibitor m_ripInhibitor;
    tolvane::WorkInhibitor m_repairInhibitor;
    QPointer<RipController> m_rip;
    QPointer<FixISOController> m_fix;
};
