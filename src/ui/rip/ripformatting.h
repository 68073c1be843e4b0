// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "ui/kit/kittext.h"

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

// What the raw messages' Copy puts on the clipboard for a bug report: the app and its version,
// the extractor's arguments as a shell would take them, and the messages. In English, for
// whoever reads the report.
QString rawMessagesReport(const QStringList &arguments, const QStringList &tail);

} // namespace tolvane

class RipJob;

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
    // {value, title, symbol} per format and {value, label, symbol} per channel choice, in order.
    Q_INVOKABLE QVariantList formats() const;
    Q_INVOKABLE QVariantList channelChoices() const;
};
