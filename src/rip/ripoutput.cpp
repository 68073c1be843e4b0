// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripoutput.h"

#include "common/decimal.h"
#include "common/qmlnull.h"
#include "common/whitespace.h"
#include "rip/ripsettings.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The extractor's line shapes, compiled once. Unicode properties make \s and \d mean what
// they mean in the extractor's own regular expression syntax.
const QRegularExpression
    reProcessing(QStringLiteral(R"(Processing\s+\[([^\]]+)\]\s+\((\d+)/(\d+)\))"),
                 QRegularExpression::UseUnicodePropertiesOption);
const QRegularExpression reCompleted(QStringLiteral(R"(Completed:\s*(\d+)%)"),
                                     QRegularExpression::UseUnicodePropertiesOption);
const QRegularExpression reTotal(QStringLiteral(R"(Total:\s*(\d+)%)"),
                                 QRegularExpression::UseUnicodePropertiesOption);
const QRegularExpression reElapsed(QStringLiteral(R"(\[elapsed:\s*([^\]]+)\])"),
                                   QRegularExpression::UseUnicodePropertiesOption);

int clampPercent(qint64 value) {
    return int(std::clamp<qint64>(value, 0, 100));
}

std::optional<QRegularExpressionMatch> matchIn(const QRegularExpression &re, QStringView line) {
    QRegularExpressionMatch match = re.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match;
}

std::optional<int> percentIn(const QRegularExpression &re, QStringView line) {
    const std::optional<QRegularExpressionMatch> match = matchIn(re, line);
    if (!match)
        return std::nullopt;
    const std::optional<qint64> number = parseDecimal(match->capturedView(1));
    if (!number)
        return std::nullopt;
    return clampPercent(*number);
}

std::optional<LineFacts::Processing> processingIn(QStringView line) {
    const std::optional<QRegularExpressionMatch> match = matchIn(reProcessing, line);
    if (!match)
        return std::nullopt;
    const std::optional<qint64> track = parseDecimal(match->capturedView(2));
    const std::optional<qint64> trackCount = parseDecimal(match->capturedView(3));
    if (!track || !trackCount)
        return std::nullopt;
    return LineFacts::Processing{match->captured(1), *track, *trackCount};
}

// The fixed words of the patterns that a line holds. A match is only tried where its word
// occurs: almost every line is a progress line holding one word, and finding the words by
// their colon or bracket is far cheaper than running every expression.
struct PatternWords {
    bool processing = false;
    bool completed = false;
    bool total = false;
};

PatternWords patternWordsIn(QStringView line) {
    PatternWords words;
    words.processing = line.contains(u'[') && line.contains(u"Processing");
    for (qsizetype colon = line.indexOf(u':'); colon >= 0; colon = line.indexOf(u':', colon + 1)) {
        const QStringView upToColon = line.first(colon + 1);
        words.completed = words.completed || upToColon.endsWith(u"Completed:");
        words.total = words.total || upToColon.endsWith(u"Total:");
    }
    return words;
}

} // namespace

QString kindName(RipPhase::Kind kind) {
    switch (kind) {
    case RipPhase::Kind::idle:
        return QStringLiteral("idle");
    case RipPhase::Kind::starting:
        return QStringLiteral("starting");
    case RipPhase::Kind::ripping:
        return QStringLiteral("ripping");
    case RipPhase::Kind::done:
        return QStringLiteral("done");
    case RipPhase::Kind::failed:
        return QStringLiteral("failed");
    case RipPhase::Kind::cancelled:
        return QStringLiteral("cancelled");
    }
    Q_UNREACHABLE();
}

namespace {

// The icon, texts and colors of a phase.
PhaseLook lookOfKind(const RipPhase &phase, bool reportsTotal) {
    using Kind = RipPhase::Kind;
    const std::optional<QString> &elapsed = phase.elapsed;
    switch (phase.kind) {
    case Kind::idle:
        return {QStringLiteral("pause.circle"), QStringLiteral("secondary"), RipPhase::tr("Idle"),
                RipPhase::tr("Configure source and press Start"), QStringLiteral("accent")};
    case Kind::starting:
        return {QStringLiteral("hourglass"), QStringLiteral("accent"), RipPhase::tr("Starting…"),
                RipPhase::tr("Waking the ripper…"), QStringLiteral("accent")};
    case Kind::ripping:
        return {QStringLiteral("waveform"), QStringLiteral("accent"), RipPhase::tr("Ripping"),
                reportsTotal ? RipPhase::tr("Concurrent ISO + track output") : QString(),
                QStringLiteral("accent")};
    case Kind::done:
        return {QStringLiteral("checkmark.seal.fill"), QStringLiteral("green"),
                RipPhase::tr("Done"),
                elapsed && !elapsed->isEmpty() ? RipPhase::tr("Finished in %1").arg(*elapsed)
                                               : RipPhase::tr("Finished"),
                QStringLiteral("green")};
    case Kind::failed:
        return {QStringLiteral("xmark.octagon.fill"), QStringLiteral("red"), RipPhase::tr("Failed"),
                RipPhase::tr("Check details below"), QStringLiteral("red")};
    case Kind::cancelled:
        return {QStringLiteral("stop.circle.fill"), QStringLiteral("orange"),
                RipPhase::tr("Cancelled"), RipPhase::tr("Stopped by user"),
                QStringLiteral("orange")};
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace

QString RipPhase::kindText() const {
    return kindName(kind);
}

QVariant RipPhase::elapsedForQml() const {
    return orNull(elapsed);
}

PhaseLook RipPhase::look(bool reportsTotal) const {
    PhaseLook look = lookOfKind(*this, reportsTotal);
    look.clockRuns = kind == Kind::starting || kind == Kind::ripping;
    look.showsFinalTime = kind == Kind::done && elapsed && !elapsed->isEmpty();
    look.showsFailure = kind == Kind::failed;
    look.showsWrittenFiles = kind == Kind::done;
    return look;
}

QVariant PhaseLook::subtitleForQml() const {
    return subtitle.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(subtitle);
}

double displayProgress(const RipProgress &progress) {
    if (progress.totalPercent)
        return *progress.totalPercent / 100.0;
    if (progress.currentTrack && progress.totalTracks && *progress.totalTracks >= 1) {
        const double fraction =
            (progress.filePercent / 100.0 + double(*progress.currentTrack) - 1) /
            double(*progress.totalTracks);
        return std::min(fraction, 1.0);
    }
    return progress.filePercent / 100.0;
}

LineFacts parseLine(QStringView line) {
    const PatternWords words = patternWordsIn(line);
    LineFacts facts;
    if (words.processing)
        facts.processing = processingIn(line);
    if (words.completed)
        facts.completedPercent = percentIn(reCompleted, line);
    if (words.total)
        facts.totalPercent = percentIn(reTotal, line);
    return facts;
}

void applyLineFacts(RipProgress &progress, const LineFacts &facts) {
    if (facts.processing) {
        progress.currentFile = facts.processing->file;
        progress.currentTrack = facts.processing->track;
        progress.totalTracks = facts.processing->trackCount;
        progress.filePercent = 0;
    }
    if (facts.completedPercent)
        progress.filePercent = *facts.completedPercent;
    if (facts.totalPercent)
        progress.totalPercent = facts.totalPercent;
}

std::optional<QString> lastElapsedText(const QStringList &tail) {
    for (auto line = tail.crbegin(); line != tail.crend(); ++line) {
        const QRegularExpressionMatch match = reElapsed.match(*line);
        if (match.hasMatch())
            return trimSpacesAndTabs(match.capturedView(1)).toString();
    }
    return std::nullopt;
}

void appendTail(QStringList &tail, const QString &line) {
    constexpr qsizetype trimAt = 81;
    constexpr qsizetype keepAfterTrim = 60;
    tail.append(line);
    if (tail.size() >= trimAt)
        tail.remove(0, tail.size() - keepAfterTrim);
}

RipPhase phaseAfterExit(qint32 exitCode, const QStringList &tail, ExitContext context) {
    if (exitCode == 0 && !context.bySignal)
        return RipPhase::done(lastElapsedText(tail));
    const bool stopStatus = exitCode == 2 || exitCode == 15 || exitCode == -15;
    if ((stopStatus && (context.bySignal || context.stopRequested)) ||
        (context.bySignal && context.stopRequested))
        return RipPhase::cancelled();
    constexpr qsizetype messageLines = 6;
    const QString lastLines =
        tail.mid(std::max<qsizetype>(0, tail.size() - messageLines)).join(QLatin1Char('\n'));
    if (!lastLines.isEmpty())
        return RipPhase::failed(lastLines, exitCode);
    const QString message = context.bySignal ? RipPhase::tr("sacd_extract was killed by signal %1")
                                             : RipPhase::tr("sacd_extract exited with code %1");
    return RipPhase::failed(message.arg(exitCode), exitCode);
}
