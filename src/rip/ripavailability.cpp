// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripavailability.h"

#include <QCoreApplication>

namespace {

// The texts keep the contexts of the screens that showed them first.
QString controllerText(const char *text) {
    // The text arrives in a variable, which the translation tools cannot extract, so each caller
    // marks its literal with QT_TRANSLATE_NOOP under this same context.
    return QCoreApplication::translate("RipController", text);
}

} // namespace

// Derives every button state and its reason from the two arguments alone. A reason is empty when
// its action is allowed. Order matters: later fields read earlier ones, such as queueButtonStops
// and canStart.
RipAvailability ripAvailability(const RipActivity &activity, const RipSettings &settings) {
    const bool queueRuns = activity.queueRuns;
    const QString lockReason =
        queueRuns
            ? controllerText(QT_TRANSLATE_NOOP("RipController", "Locked while the queue runs"))
            : QString();
    // Doubles as a flag: empty means there is a source.
    const QString noSource =
        hasSource(settings) ? QString()
                            : controllerText(QT_TRANSLATE_NOOP("RipController", "Needs a source"));
    // A missing extractor is said before Start, rather than by the rip's failure.
    const QString &noExtractor = activity.missingExtractor;
    RipAvailability availability;
    availability.settingsLocked = queueRuns;
    // A running queue wins over a running rip; actionText below must test in the same order, or
    // the label and the action would differ.
    availability.action = queueRuns          ? RipAvailability::Action::stopQueue
                          : activity.ripRuns ? RipAvailability::Action::stop
                                             : RipAvailability::Action::start;
    availability.actionText =
        queueRuns          ? controllerText(QT_TRANSLATE_NOOP("RipController", "Stop Queue"))
        : activity.ripRuns ? controllerText(QT_TRANSLATE_NOOP("RipController", "Stop"))
                           : controllerText(QT_TRANSLATE_NOOP("RipController", "Start Rip"));
    // The same button stops what runs, so a missing source or extractor blocks it only when it
    // would start.
    availability.canStart =
        queueRuns || activity.ripRuns || (noSource.isEmpty() && noExtractor.isEmpty());
    // With both missing, the extractor is named first.
    availability.startReason = availability.canStart   ? QString()
                               : noExtractor.isEmpty() ? noSource
                                                       : noExtractor;
    // Asks for no source in the settings, since each queued item carries its own.
    availability.canStartQueue = noExtractor.isEmpty();
    availability.startQueueReason = noExtractor;
    availability.queueButtonStops = activity.queueStartPending;
    // A pending start keeps the button visible even with nothing waiting. Otherwise 3 waiting
    // items show "Rip all (3)" and 0 hide it.
    availability.showsQueueButton =
        !queueRuns && (availability.queueButtonStops || activity.waitingCount > 0);
    availability.queueButtonText =
        availability.queueButtonStops
            ? controllerText(QT_TRANSLATE_NOOP("RipController", "Stop queue"))
            : controllerText(QT_TRANSLATE_NOOP("RipController", "Rip all (%1)"))
                  .arg(activity.waitingCount);
    availability.canUseQueueButton = availability.queueButtonStops || availability.canStartQueue;
    // A missing extractor does not prevent queueing, only starting.
    availability.canQueueSource = !queueRuns && noSource.isEmpty();
    availability.queueSourceReason = availability.canQueueSource ? QString()
                                     : queueRuns                 ? lockReason
                                                                 : noSource;
    availability.canCheckAgain = !queueRuns && !activity.ripRuns;
    availability.canScan = availability.canCheckAgain;
    availability.scanReason =
        availability.canScan ? QString()
        : queueRuns          ? lockReason
                    : controllerText(QT_TRANSLATE_NOOP("RipController", "Not during a rip"));
    // A single rip does not block browsing, though it blocks scanning.
    availability.canBrowse = !queueRuns && !activity.scanRuns;
    availability.browseReason =
        availability.canBrowse ? QString()
        : queueRuns
            ? lockReason
            : controllerText(QT_TRANSLATE_NOOP("RipController", "Not during a network scan"));
    availability.lockReason = lockReason;
    availability.optionCount = enabledOptionsCount(settings);
    availability.dsfNoPadApplies = dsfNoPadApplies(settings);
    availability.dsfNoPadReason =
        availability.dsfNoPadApplies
            ? QString()
            : QCoreApplication::translate("OptionsCard", "Applies to DSF output only");
    availability.concatenateApplies = selectsTracks(settings);
    for (const RipOption &option : ripOptions) {
        // An option without a condition applies to any settings.
        const bool applies = !option.applies || option.applies(settings);
        availability.optionApplies << applies;
        // Tests the first character, so these texts may be empty but not null. An option that does
        // not apply says why if it can, then falls back to its explanation and last to its
        // tooltip.
        const char *says = !applies && *option.notApplying ? option.notApplying
                           : *option.explanation           ? option.explanation
                                                           : option.toolTip;
        // Both lists grow by one entry per option, so an index means the same option in each.
        availability.optionDescriptions
            << (queueRuns ? lockReason : QCoreApplication::translate("OptionsCard", says));
    }
    return availability;
}
