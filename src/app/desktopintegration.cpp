// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/desktopintegration.h"

#include "app/sessionbus.h"

DesktopIntegration::DesktopIntegration(QObject *parent)
    : QObject(parent)
    , m_notifier({}, tolvane::SessionBus::connection())
    , m_launcher(tolvane::SessionBus::connection())
    , m_ripInhibitor(tolvane::SessionBus::connection())
    , m_repairInhibitor(tolvane::SessionBus::connection()) {
    // A bus that answers late still gets the notices of the jobs that end after it.
    connect(&tolvane::SessionBus::instance(), &tolvane::SessionBus::answered, this, [this] {
        m_notifier.setBus(tolvane::SessionBus::connection());
        m_launcher.setBus(tolvane::SessionBus::connection());
        m_ripInhibitor.setSessionBus(tolvane::SessionBus::connection());
        m_repairInhibitor.setSessionBus(tolvane::SessionBus::connection());
    });
    // "Open folder" on a notice opens what its job wrote, as the window's button does.
    connect(&m_notifier, &tolvane::DesktopNotifier::openFolderRequested, this,
            [this](tolvane::Notification::Topic topic) {
                if (topic == tolvane::Notification::Topic::repair && m_fix)
                    m_fix->openOutputFolder();
                else if (topic != tolvane::Notification::Topic::repair && m_rip)
                    m_rip->openOutputFolder();
            });
}

void DesktopIntegration::setRipController(RipController *rip) {
    if (m_rip == rip)
        return;
    if (m_rip) {
        m_rip->disconnect(this);
        m_rip->queue()->disconnect(this);
    }
    m_rip = rip;
    inhibitWhileRipping();
    if (rip) {
        rip->folderOpener()->setBus(&tolvane::SessionBus::connection);
        connect(rip, &RipController::jobChanged, this, &DesktopIntegration::followJob);
        connect(rip, &RipController::isRunningChanged, this,
                &DesktopIntegration::inhibitWhileRipping);
        RipQueue *queue = rip->queue();
        connect(queue, &RipQueue::runningChanged, this, &DesktopIntegration::inhibitWhileRipping);
        connect(queue, &RipQueue::dataChanged, this, &DesktopIntegration::publishRipProgress);
        // Each item of a run ends quietly; the run's end speaks for all of them.
        connect(queue, &RipQueue::finished, this, [this, queue] {
            m_launcher.clear();
            m_notifier.queueEnded(queue->summary());
        });
    }
    emit ripControllerChanged();
}

void DesktopIntegration::setFixController(FixISOController *fix) {
    if (m_fix == fix)
        return;
    if (m_fix)
        m_fix->disconnect(this);
    m_fix = fix;
    m_repairInhibitor.release();
    if (fix) {
        fix->folderOpener()->setBus(&tolvane::SessionBus::connection);
        connect(fix, &FixISOController::progressChanged, this, [this, fix] {
            if (fix->isRunning())
                m_launcher.setProgress(fix->progress());
        });
        connect(fix, &FixISOController::isRunningChanged, this, [this, fix] {
            if (fix->isRunning()) {
                m_repairInhibitor.hold(tr("Repairing an image"));
            } else {
                m_repairInhibitor.release();
                m_launcher.clear();
            }
        });
        connect(fix, &FixISOController::repairEnded, this,
                [this](bool succeeded, const QString &outputPathOrError) {
                    m_notifier.repairEnded(succeeded, outputPathOrError);
                });
    }
    emit fixControllerChanged();
}

// Each job in turn: its phase and progress are what the launcher and the notices tell.
void DesktopIntegration::followJob() {
    RipJob *job = m_rip->job();
    if (!job)
        return;
    connect(job, &RipJob::phaseChanged, this, [this, job] { jobPhaseChanged(*job); });
    connect(job, &RipJob::progressChanged, this, &DesktopIntegration::publishRipProgress);
}

void DesktopIntegration::jobPhaseChanged(const RipJob &job) {
    const RipPhase::Kind kind = job.phase().kind;
    if (kind == RipPhase::Kind::starting || kind == RipPhase::Kind::ripping) {
        publishRipProgress();
        return;
    }
    if (kind == RipPhase::Kind::idle || m_rip->queue()->running())
        return;
    m_launcher.clear();
    m_notifier.ripEnded(kind, job.album() ? *job.album() : job.sourceText().displayName(),
                        job.written());
}

void DesktopIntegration::publishRipProgress() {
    const RipQueue *queue = m_rip->queue();
    const RipJob *job = m_rip->job();
    const double fraction = job ? job->progress().fraction() : 0;
    if (queue->running())
        m_launcher.setProgress(queue->runProgress(fraction));
    else if (m_rip->isRunning())
        m_launcher.setProgress(fraction);
}

// A queue run holds the machine awake from its start to its end, a single rip while it runs.
void DesktopIntegration::inhibitWhileRipping() {
    if (!m_rip) {
        m_ripInhibitor.release();
    } else if (m_rip->queue()->running()) {
        // The number of discs is the run's, taken once when it starts.
        if (!m_ripInhibitor.isHeld())
            m_ripInhibitor.hold(
                tr("Ripping a queue of %n disc(s)", nullptr, m_rip->queue()->waitingCount()));
    } else if (m_rip->isRunning() && m_rip->job()) {
        const RipJob &job = *m_rip->job();
        m_ripInhibitor.hold(
            tr("Ripping %1").arg(job.album() ? *job.album() : job.sourceText().displayName()));
    } else {
        m_ripInhibitor.release();
    }
}
