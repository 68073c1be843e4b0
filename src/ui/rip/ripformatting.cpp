// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "ui/rip/ripformatting.h"

#include "rip/ripjob.h"
#include "rip/ripsettings.h"
#include "ui/rip/riplooks.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tolvane {

// Turns a rip's numbers and states into the short translated texts, clipboard report and choice
// lists that the rip screen shows. The work is done by free functions in namespace tolvane that
// take plain values; the RipFormatting methods further down forward QML's calls to them and unpack
// its variants into optionals first. jobSummary() brings the parts together: it takes the phase's
// look from phaseLook(), adds the progress texts and then overrides the look where a done job has
// damaged files.
QString formatElapsed(double seconds) {
    // NaN and infinity are caught before the cast, as converting them to an integer is undefined.
    // The cast cuts towards zero, so 59.9 counts as 59.
    const qint64 whole = std::isfinite(seconds) ? std::max<qint64>(qint64(seconds), 0) : 0;
    const auto twoDigits = [](qint64 n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    // 3725 s gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so "1:02:05".
    if (whole >= 3600)
        return QString::number(whole / 3600) % u':' % twoDigits(whole / 60 % 60) % u':' %
               twoDigits(whole % 60);
    return QString::number(whole / 60) % u':' % twoDigits(whole % 60);
}

QString timeLeftText(int seconds) {
    if (seconds < 60)
        return QCoreApplication::translate("RipFormatting", "less than a minute left");
    // Adding 59 rounds up: 60 s stays 1 minute, 61 s becomes 2. From 3541 s on the result is
    // already 60, so the text moves on to hours a little before a full hour is left.
    const int minutes = (seconds + 59) / 60;
    if (minutes < 60)
        return QCoreApplication::translate("RipFormatting", "about %n min left", nullptr, minutes);
    // lupdate drops a translate() call whose count is an expression, so the count is named.
    const int hours = minutes / 60;
    // A full hour leaves out its minutes: 3600 s reads "about 1 h left", while 4741 s rounds up to
    // 80 minutes and reads "about 1 h 20 min left".
    if (minutes % 60 == 0)
        return QCoreApplication::translate("RipFormatting", "about %n h left", nullptr, hours);
    // translate() fills in a single count for %n, so a text with two numbers takes both through
    // arg().
    return QCoreApplication::translate("RipFormatting", "about %1 h %2 min left")
        .arg(hours)
        .arg(minutes % 60);
}

QString silenceText(int seconds) {
    return QCoreApplication::translate("RipFormatting", "No output from the extractor for %n s",
                                       nullptr, seconds);
}

QString foundDevicesText(int count) {
    return QCoreApplication::translate("NetworkScan", "Found %n device(s)", nullptr, count);
}

namespace {

// An argument as a POSIX shell reads it back: bare when it is plain, else in single quotes.
QString shellQuoted(const QString &argument) {
    // The + asks for at least one character, so an empty argument is not plain and comes out as ''
    // instead of vanishing from the command.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (plain.match(argument).hasMatch())
        return argument;
    QString quoted = argument;
    // Nothing can be escaped inside single quotes in a POSIX shell, so each quote closes the
    // string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

} // namespace

QString rawMessagesReport(const QStringList &arguments, const QStringList &tail) {
    QStringList words{QStringLiteral("sacd_extract")};
    for (const QString &argument : arguments)
        words << shellQuoted(argument);
    QStringList lines{QStringLiteral("Tolvane " TOLVANE_VERSION), words.join(u' '),
                      QStringLiteral("Raw messages:")};
    return (lines + tail).join(u'\n') + u'\n';
}

QString trackSelectionWarning(const QString &selection, int trackCount) {
    // Without a known track count there is nothing to compare the selection with, so
    // trackPastDisc() is not asked.
    const std::optional<qint64> past =
        trackCount > 0 ? trackPastDisc(selection, trackCount) : std::nullopt;
    return past ? QCoreApplication::translate("RipFormatting", "Track %1 is not on this disc")
                      .arg(*past)
                : QString();
}

QString ripFinishedAnnouncement(const WrittenFiles *written) {
    // The null test has to come first, as the other two read through the pointer. Files that were
    // not checked or not counted get the plain text, which claims nothing about them.
    if (!written || !written->checked || !written->counted)
        return QCoreApplication::translate("RipFormatting", "Rip finished");
    const int files = int(written->files);
    if (written->damaged.isEmpty())
        return QCoreApplication::translate("RipFormatting", "Rip finished, %n file(s) checked",
                                           nullptr, files);
    // translate() replaces %n with the file count and leaves %1 for arg(): 7 files with 1 damaged
    // put 7 and 1 in their places.
    return QCoreApplication::translate(
               "RipFormatting", "Rip finished, %n file(s) checked, %1 damaged", nullptr, files)
        .arg(written->damaged.size());
}

QString queueFinishedAnnouncement(const QString &summary) {
    return QCoreApplication::translate("RipFormatting", "Queue finished: %1").arg(summary);
}

JobSummary jobSummary(const JobState &job) {
    JobSummary summary;
    // Whether a total percentage is known decides if a ripping phase keeps its subtitle;
    // phaseLook() clears it otherwise.
    summary.look = phaseLook(job.phase, job.progress.totalPercent.has_value());
    summary.percentText = percentText(job.progress.fraction());
    if (job.progress.currentTrack && job.progress.totalTracks)
        summary.trackText = QCoreApplication::translate("RipFormatting", "Track %1 / %2")
                                .arg(*job.progress.currentTrack)
                                .arg(*job.progress.totalTracks);
    // The optional is tested, not its number, so an estimate of 0 s still shows, as "less than a
    // minute left".
    if (job.running && !job.stalled && job.remainingSeconds)
        summary.timeLeftText = timeLeftText(*job.remainingSeconds);
    // Only the failed phase sets showsFailure, so a failure line held in the state during another
    // phase is not passed on.
    if (summary.look.showsFailure)
        summary.failureLine = job.failureLine;
    // Damaged is never green: the title says so wherever the outcome shows.
    const qsizetype damaged = job.written ? job.written->damaged.size() : 0;
    // Runs after phaseLook(), whose green done look it overrides. Title, icon and both tints
    // change together, while the subtitle with the elapsed time stays. Files that are not counted
    // yet give 0 damaged and keep the plain look.
    if (summary.look.showsWrittenFiles && damaged > 0) {
        summary.look.title = QCoreApplication::translate("RipPhase", "Done \u00b7 %n damaged",
                                                         nullptr, int(damaged));
        summary.look.icon = QStringLiteral("exclamationmark.triangle.fill");
        summary.look.color = Tint::Role::orange;
        summary.look.progressTint = Tint::Role::orange;
    }
    return summary;
}

} // namespace tolvane

QString RipFormatting::formatElapsed(double seconds) const {
    return tolvane::formatElapsed(seconds);
}

QString RipFormatting::percentText(double fraction) const {
    return tolvane::percentText(fraction);
}

QString RipFormatting::timeLeftText(int seconds) const {
    return tolvane::timeLeftText(seconds);
}

QString RipFormatting::silenceText(int seconds) const {
    return tolvane::silenceText(seconds);
}

QString RipFormatting::foundDevicesText(int count) const {
    return tolvane::foundDevicesText(count);
}

// The arguments are built from the job's settings at the moment of the call. Without a job the
// clipboard keeps what it holds.
void RipFormatting::copyRawMessages(const RipJob *job) const {
    if (job)
        QGuiApplication::clipboard()->setText(
            tolvane::rawMessagesReport(buildArgs(job->settings()), job->tail()));
}

QString RipFormatting::trackSelectionWarning(const QString &selection, int trackCount) const {
    return tolvane::trackSelectionWarning(selection, trackCount);
}

namespace {

// {value, kind, <titleKey>, symbol} for every choice, in declaration order: the display name
// the controller takes, the choice itself, its text and symbol.
template<typename Choice, std::size_t N>
QVariantList choiceList(const std::array<Choice, N> &choices, KindLook (*look)(Choice),
                        const QString &titleKey) {
    // The text goes in under titleKey because the two callers name it differently: "title" for
    // formats, "label" for channels.
    QVariantList list;
    for (Choice choice : choices) {
        const KindLook shown = look(choice);
        list.append(QVariantMap{{QStringLiteral("value"), displayName(choice)},
                                {QStringLiteral("kind"), QVariant::fromValue(choice)},
                                {titleKey, shown.title},
                                {QStringLiteral("symbol"), shown.symbol}});
    }
    return list;
}

} // namespace

QVariantList RipFormatting::formats() const {
    return choiceList(allRipFormats, tolvane::formatLook, QStringLiteral("title"));
}

QVariantList RipFormatting::channelChoices() const {
    return choiceList(allRipChannels, tolvane::channelLook, QStringLiteral("label"));
}

QVariantList RipFormatting::options() const {
    QVariantList list;
    for (const RipOption &option : ripOptions) {
        // The property name also gives the box its objectName, so renaming a property in
        // ripOptions renames the box with it.
        const QString property = QString::fromLatin1(option.property);
        list.append(QVariantMap{
            {QStringLiteral("property"), property},
            {QStringLiteral("objectName"), QString(property + QStringLiteral("Box"))},
            {QStringLiteral("title"), QCoreApplication::translate("OptionsCard", option.title)},
            {QStringLiteral("toolTip"),
             QCoreApplication::translate("OptionsCard", option.toolTip)}});
    }
    return list;
}

QString RipFormatting::ripAnnouncement(const RipPhase &phase, bool running,
                                       const QVariant &written) const {
    // Told once, when the steps after the rip have said what it wrote.
    if (phase.kind != RipPhase::Kind::done || running)
        return {};
    // The type has to match exactly: null, undefined or a variant of another type gives the plain
    // "Rip finished" without a count.
    if (written.metaType() != QMetaType::fromType<WrittenFiles>())
        return tolvane::ripFinishedAnnouncement(nullptr);
    const WrittenFiles files = written.value<WrittenFiles>();
    return tolvane::ripFinishedAnnouncement(&files);
}

QString RipFormatting::queueAnnouncement(const QString &summary) const {
    // An empty summary stays silent instead of announcing "Queue finished: " with nothing behind
    // it.
    return summary.isEmpty() ? QString() : tolvane::queueFinishedAnnouncement(summary);
}

JobSummary RipFormatting::jobSummary(const RipPhase &phase, const RipProgress &progress,
                                     bool running, bool stalled, const QVariant &remainingSeconds,
                                     const QString &failureLine, const QVariant &written) const {
    std::optional<int> remaining;
    // QML's undefined arrives as an invalid variant and its null as a null one. Both leave the
    // optional empty; toInt() would make them 0, which reads as "less than a minute left".
    if (remainingSeconds.isValid() && !remainingSeconds.isNull())
        remaining = remainingSeconds.toInt();
    std::optional<WrittenFiles> files;
    if (written.metaType() == QMetaType::fromType<WrittenFiles>())
        files = written.value<WrittenFiles>();
    // The values fill JobState by position, so their order has to follow its field order; running
    // and stalled, both bool, could be swapped without an error.
    return tolvane::jobSummary({phase, progress, running, stalled, remaining, failureLine, files});
}

JobSummary RipFormatting::idleJobSummary() const {
    // A default JobState is not running and has no written files, so the time left stays empty and
    // the damaged look can't apply.
    return tolvane::jobSummary({});
}
