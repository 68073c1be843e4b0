// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/ripsettings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// What the rip screen's controls may do now and, where they may not, why: one value, so that
// every caller meets the same rules and a screen only binds.
struct RipAvailability {
    Q_GADGET
    QML_VALUE_TYPE(ripAvailability)
    Q_PROPERTY(bool settingsLocked MEMBER settingsLocked)
    Q_PROPERTY(Action action MEMBER action)
    Q_PROPERTY(bool actionStops READ actionStops)
    Q_PROPERTY(QString actionText MEMBER actionText)
    Q_PROPERTY(bool canStart MEMBER canStart)
    Q_PROPERTY(QString startReason MEMBER startReason)
    Q_PROPERTY(bool showsQueueButton MEMBER showsQueueButton)
    Q_PROPERTY(bool queueButtonStops MEMBER queueButtonStops)
    Q_PROPERTY(QString queueButtonText MEMBER queueButtonText)
    Q_PROPERTY(bool canUseQueueButton MEMBER canUseQueueButton)
    Q_PROPERTY(bool canStartQueue MEMBER canStartQueue)
    Q_PROPERTY(QString startQueueReason MEMBER startQueueReason)
    Q_PROPERTY(bool canQueueSource MEMBER canQueueSource)
    Q_PROPERTY(QString queueSourceReason MEMBER queueSourceReason)
    Q_PROPERTY(bool canCheckAgain MEMBER canCheckAgain)
    Q_PROPERTY(bool canScan MEMBER canScan)
    Q_PROPERTY(QString scanReason MEMBER scanReason)
    Q_PROPERTY(bool canBrowse MEMBER canBrowse)
    Q_PROPERTY(QString browseReason MEMBER browseReason)
    Q_PROPERTY(QString lockReason MEMBER lockReason)
    Q_PROPERTY(int optionCount MEMBER optionCount)
    Q_PROPERTY(bool dsfNoPadApplies MEMBER dsfNoPadApplies)
    Q_PROPERTY(QString dsfNoPadReason MEMBER dsfNoPadReason)
    Q_PROPERTY(bool concatenateApplies MEMBER concatenateApplies)
    Q_PROPERTY(QList<bool> optionApplies MEMBER optionApplies)
    Q_PROPERTY(QStringList optionDescriptions MEMBER optionDescriptions)

public:
    // What the action button does: it starts a rip, stops the rip, or during a queue run stops
    // the queue.
    enum class Action { start, stop, stopQueue };
    Q_ENUM(Action)

    // The settings and the source hold still during a queue run, so every disc of it gets the
    // same; a single rip leaves them free for the next.
    bool settingsLocked = false;
    // The action button acts: it starts a rip with a source, and always stops a running one.
    bool canStart = false;
    Action action = Action::start;
    // "Start Rip", "Stop" or "Stop Queue".
    QString actionText;
    // Why it cannot; empty when it can.
    QString startReason;
    // "Rip all (N)" shows while discs wait and no queue runs; a start that waits for a single
    // rip turns it into "Stop queue", which calls that start off.
    bool showsQueueButton = false;
    bool queueButtonStops = false;
    QString queueButtonText;
    bool canUseQueueButton = false;
    // Rip all starts the queue: an extractor is there to rip it.
    bool canStartQueue = false;
    QString startQueueReason;
    // The source can join the queue: there is one, and the queue is not running.
    bool canQueueSource = false;
    QString queueSourceReason;
    // The re-scan button and the network scan start only while nothing rips.
    bool canCheckAgain = false;
    bool canScan = false;
    QString scanReason;
    // Browse for an image: not while the settings are locked, nor during a network scan.
    bool canBrowse = false;
    QString browseReason;
    // Why the settings are locked, for the locked controls' readers; empty when they are not.
    QString lockReason;
    // How many of the eight options are switched on, whether or not their boxes are enabled.
    int optionCount = 0;
    bool dsfNoPadApplies = false;
    // Why "DSF no-pad" does not apply; empty when it does.
    QString dsfNoPadReason;
    // Concatenating means something only for a track selection.
    bool concatenateApplies = false;
    // Per option of ripOptions, in its order: whether its box is enabled, and what the box
    // tells a reader: why it is locked or does not apply, else what it does.
    QList<bool> optionApplies;
    QStringList optionDescriptions;

    bool actionStops() const { return action != Action::start; }
    friend bool operator==(const RipAvailability &, const RipAvailability &) = default;
};

// What the rip screen is doing, from which its availability follows.
struct RipActivity {
    bool queueRuns = false;
    // A single rip, or the queue's current one, runs.
    bool ripRuns = false;
    // Why no extractor can be started; empty when one can.
    QString missingExtractor;
    bool scanRuns = false;
    // A queue start waits for the single rip to end.
    bool queueStartPending = false;
    int waitingCount = 0;
};

RipAvailability ripAvailability(const RipActivity &activity, const RipSettings &settings);
