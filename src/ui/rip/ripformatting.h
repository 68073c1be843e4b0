// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "rip/ripjob.h"
#include "rip/ripoutput.h"
#include "rip/writtenfiles.h"
#include "ui/kit/kittext.h"
#include "ui/rip/riplooks.h"

#include <optional>

// One job at a glance, for the progress card and the job line alike: how its phase looks and
// the short texts of its progress.
struct JobSummary {
    Q_GADGET
    QML_VALUE_TYPE(jobSummary)
    Q_PROPERTY(PhaseLook look MEMBER look)
    Q_PROPERTY(QString percentText MEMBER percentText)
    Q_PROPERTY(QString trackText MEMBER trackText)
    Q_PROPERTY(QString timeLeftText MEMBER timeLeftText)
    Q_PROPERTY(QString failureLine MEMBER failureLine)

public:
    PhaseLook look;
    QString percentText;
    // "Track 3 / 7"; empty until the extractor has said both.
    QString trackText;
    // "about 4 min left" while the job runs and has an estimate and its extractor is not
    // silent (a silent one says nothing about the time left); empty otherwise.
    QString timeLeftText;
    // The first line of a failure's message; empty unless the job failed.
    QString failureLine;

    friend bool operator==(const JobSummary &, const JobSummary &) = default;
};

namespace tolvane {

// A clock text for a duration: "m:ss", or "h:mm:ss" from one hour on. Fractions of a second
// are cut off and negative durations read 0:00.
QString formatElapsed(double seconds);

// "less than a minute left" under a minute, "about 4 min left" in whole minutes rounded up
// below an hour, "about 1 h 20 min left" from there on.
QString timeLeftText(int seconds);

// "No output from the extractor for 31 s".
QString silenceText(int seconds);

// "Found 1 device", "Found 3 devices".
QString foundDevicesText(int count);

// "Track 9 is not on this disc" for a selection that names a track past the disc's count;
// empty when it names none or the count is not known (0).
QString trackSelectionWarning(const QString &selection, int trackCount);

struct JobState {
    RipPhase phase;
    RipProgress progress;
    bool running = false;
    bool stalled = false;
    std::optional<int> remainingSeconds;
    // The line that tells why a failed rip failed.
    QString failureLine = {};
    // What a done job wrote; nothing until counted.
    std::optional<WrittenFiles> written = {};
};
// A done job whose files came out damaged says so in its title ("Done · 1 damaged") and warns.
JobSummary jobSummary(const JobState &job);

// What the raw messages' Copy puts on the clipboard for a bug report: the app and its version,
// the extractor's arguments as a shell would take them, and the messages. In English, for
// whoever reads the report.
QString rawMessagesReport(const QStringList &arguments, const QStringList &tail);
// What a reader is told once a rip is done: "Rip finished, 7 files checked", with the damaged
// count where there are any; "Rip finished" where the files were not all checked.
QString ripFinishedAnnouncement(const WrittenFiles *written);
// "Queue finished: 18 ripped, 1 damaged" for the summary "18 ripped, 1 damaged".
QString queueFinishedAnnouncement(const QString &summary);

} // namespace tolvane

// The rip screen's texts and choice lists, for QML.
class RipFormatting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString formatElapsed(double seconds) const;
    Q_INVOKABLE QString percentText(double fraction) const;
    Q_INVOKABLE QString timeLeftText(int seconds) const;
    Q_INVOKABLE QString silenceText(int seconds) const;
    Q_INVOKABLE QString foundDevicesText(int count) const;
    // Puts the report of the job's arguments and raw messages on the clipboard.
    Q_INVOKABLE void copyRawMessages(const RipJob *job) const;
    Q_INVOKABLE QString trackSelectionWarning(const QString &selection, int trackCount) const;
    // Takes the job's values one by one, so that a binding follows each of them.
    // `remainingSeconds` is null while there is no estimate; `written` (the job's) while
    // nothing was counted.
    Q_INVOKABLE JobSummary jobSummary(const RipPhase &phase, const RipProgress &progress,
                                      bool running, bool stalled, const QVariant &remainingSeconds,
                                      const QString &failureLine,
                                      const QVariant &written = {}) const;
    // The summary before the first Start.
    Q_INVOKABLE JobSummary idleJobSummary() const;
    // {value, kind, title, symbol} per format and {value, kind, label, symbol} per channel
    // choice, in order; `value` is the display name, `kind` the RipChoice enum value.
    Q_INVOKABLE QVariantList formats() const;
    Q_INVOKABLE QVariantList channelChoices() const;
    // {property, objectName, title, toolTip} per option of ripOptions, in the grid's order:
    // `property` names the RipController property the box edits.
    Q_INVOKABLE QVariantList options() const;
    // The announcements, empty while there is nothing to tell: a phase other than done, a job
    // still at its steps after the rip, an empty summary. `written` is the job's WrittenFiles
    // or null.
    Q_INVOKABLE QString ripAnnouncement(const RipPhase &phase, bool running,
                                        const QVariant &written) const;
    Q_INVOKABLE QString queueAnnouncement(const QString &summary) const;
};
