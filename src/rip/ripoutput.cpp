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
// The percent sign must follow the digits directly: "Completed: 45%" gives 45, while "Completed:
// 45 %" does not match at all.
const QRegularExpression reCompleted(QStringLiteral(R"(Completed:\s*(\d+)%)"),
                                     QRegularExpression::UseUnicodePropertiesOption);
const QRegularExpression reTotal(QStringLiteral(R"(Total:\s*(\d+)%)"),
                                 QRegularExpression::UseUnicodePropertiesOption);
// The capture runs up to the closing bracket, trailing blanks included, which is why
// lastElapsedText() trims it.
const QRegularExpression reElapsed(QStringLiteral(R"(\[elapsed:\s*([^\]]+)\])"),
                                   QRegularExpression::UseUnicodePropertiesOption);

// Clamps while the number is still 64 bits wide, so 5000000000 becomes 100 instead of being
// mangled by the narrowing to int.
int clampPercent(qint64 value) {
    return int(std::clamp<qint64>(value, 0, 100));
}

// The match refers to the characters of `line` without copying them, so it must not outlive that
// text. The callers here take their numbers and strings out before they return.
std::optional<QRegularExpressionMatch> matchIn(const QRegularExpression &re, QStringView line) {
    QRegularExpressionMatch match = re.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match;
}

// Null both when the pattern is absent and when parseDecimal() gives no number, and
// applyLineFacts() then leaves the old value alone. "Total: 130%" gives 100.
std::optional<int> percentIn(const QRegularExpression &re, QStringView line) {
    const std::optional<QRegularExpressionMatch> match = matchIn(re, line);
    if (!match)
        return std::nullopt;
    const std::optional<qint64> number = parseDecimal(match->capturedView(1));
    if (!number)
        return std::nullopt;
    return clampPercent(*number);
}

// All three parts or nothing: "Processing [a.dsf] (3/12)" gives file a.dsf, track 3 and count 12.
// The numbers are not checked against each other or against 0; displayProgress() copes with such
// values.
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

// Only a hint that a pattern may match; the expression still decides. Each colon is tested for the
// word that ends at it, so "Completed: 45%, Total: 12%" sets two flags, from the colons at 9 and
// 21.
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

constexpr char16_t escape = 0x1B;
constexpr char16_t bell = 0x07;

// ESC is below 0x20 and counts too, so hasControls() also finds lines whose only controls are
// escape sequences. Tab is spared because the patterns take it as white space.
bool isControl(char16_t c) {
    return c < 0x20 && c != u'\t';
}

// Where the escape sequence that starts at `start` (an ESC) ends. CSI: parameters and
// intermediates up to a final byte. OSC: up to BEL or ST (ESC \), else the end of the line.
// Others: intermediates and one final character. A sequence broken off by a character that
// cannot belong to it ends there.
qsizetype escapeSequenceEnd(QStringView line, qsizetype start) {
    const qsizetype size = line.size();
    qsizetype i = start + 1;
    const auto at = [&line](qsizetype index) { return line[index].unicode(); };
    // "[" and "]" would also pass as the final character of a short sequence, so CSI and OSC have
    // to be tested before the general case at the end.
    if (i < size && at(i) == u'[') {
        for (++i; i < size && at(i) >= 0x20 && at(i) <= 0x3F; ++i) {
        }
        // For ESC [ 3 1 m starting at 0, the loop stops at the "m" at 4 and the result is 5. A
        // character that is no final byte is not consumed: its own index is returned, and the
        // caller looks at it afresh.
        return i < size && at(i) >= 0x40 && at(i) <= 0x7E ? i + 1 : i;
    }
    if (i < size && at(i) == u']') {
        for (++i; i < size; ++i) {
            if (at(i) == bell)
                return i + 1;
            if (at(i) == escape && i + 1 < size && at(i + 1) == u'\\')
                return i + 2;
        }
        return size;
    }
    for (; i < size && at(i) >= 0x20 && at(i) <= 0x2F; ++i) {
    }
    // ESC ( B is skipped whole: "(" is an intermediate and "B" the final character. A lone ESC at
    // the end of the line gives the line's size. The result is past `start` in every branch, so
    // the loop in withoutControls() always moves on.
    return i < size && at(i) >= 0x30 && at(i) <= 0x7E ? i + 1 : i;
}

bool hasControls(QStringView line) {
    return std::any_of(line.begin(), line.end(), [](QChar c) { return isControl(c.unicode()); });
}

} // namespace

QString withoutControls(QStringView line) {
    QString kept;
    // The result is never longer than the line, so one allocation is enough. It also keeps the
    // result of a line made only of controls empty but not null, and parseLine() tells the two
    // apart.
    kept.reserve(line.size());
    for (qsizetype i = 0; i < line.size();) {
        const char16_t c = line[i].unicode();
        if (c == escape)
            i = escapeSequenceEnd(line, i);
        else if (isControl(c))
            ++i;
        else
            kept.append(line[i++]);
    }
    return kept;
}

QString boundedForDisplay(QStringView line) {
    if (line.size() <= shownLineLimit)
        return line.toString();
    // Leaves room for the ellipsis: a line of 600 characters becomes its first 499 plus "…", which
    // is 500.
    qsizetype cut = shownLineLimit - 1;
    // A cut after a high surrogate would split a character in two, so the whole pair is left out
    // and the result is one shorter.
    if (line[cut - 1].isHighSurrogate())
        --cut;
    return line.first(cut).toString() + QChar(0x2026);
}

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
    // There is no default case, so a kind added to the enum needs its own case above: running past
    // the switch is undefined behaviour.
    Q_UNREACHABLE();
}

QString RipPhase::kindText() const {
    return kindName(kind);
}

QVariant RipPhase::elapsedForQml() const {
    return orNull(elapsed);
}

// The reported total wins. Without it the share is worked out from the tracks, each counted as
// equally long: track 3 of 12 at 50% gives (0.5 + 3 - 1) / 12, about 0.21. With no usable track
// count, 0 included, the current file's percentage stands in, which also avoids dividing by zero.
double displayProgress(const RipProgress &progress) {
    if (progress.totalPercent)
        return *progress.totalPercent / 100.0;
    if (progress.currentTrack && progress.totalTracks && *progress.totalTracks >= 1) {
        const double fraction =
            (progress.filePercent / 100.0 + double(*progress.currentTrack) - 1) /
            double(*progress.totalTracks);
        // A track number beyond the count would overshoot: track 13 of 12 at 50% gives 12.5 / 12.
        return std::min(fraction, 1.0);
    }
    return progress.filePercent / 100.0;
}

double RipProgress::fraction() const {
    // The lower bound matters for track 0: 0 of 10 at 0% comes out as -0.1.
    return std::clamp(displayProgress(*this), 0.0, 1.0);
}

QVariant RipProgress::totalPercentForQml() const {
    return orNull(totalPercent);
}
QVariant RipProgress::currentTrackForQml() const {
    return orNull(currentTrack);
}
QVariant RipProgress::totalTracksForQml() const {
    return orNull(totalTracks);
}
QVariant RipProgress::currentFileForQml() const {
    return orNull(currentFile);
}

LineFacts parseLine(QStringView rawLine) {
    // Almost every line is plain text and is matched as it stands.
    const QString cleaned = hasControls(rawLine) ? withoutControls(rawLine) : QString();
    // A null `cleaned` means there was nothing to clean. `line` may point into that local string,
    // so the facts hold numbers and a copied file name, never a view.
    const QStringView line = cleaned.isNull() ? rawLine : QStringView(cleaned);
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

// A fact the line does not hold leaves its field as it was, so the total survives the change to a
// new file.
void applyLineFacts(RipProgress &progress, const LineFacts &facts) {
    if (facts.processing) {
        progress.currentFile = facts.processing->file;
        progress.currentTrack = facts.processing->track;
        progress.totalTracks = facts.processing->trackCount;
        // A new file starts at 0. This has to come before the completed percentage is applied, so
        // that a line holding both, such as track 2 of 9 and 30%, ends at 30.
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
    // Controls go before the trimming, since blanks may stand behind an escape sequence and would
    // otherwise survive. `shown` is a view into `cleaned`, which must live until the append has
    // copied it.
    const QString cleaned = hasControls(line) ? withoutControls(line) : line;
    const QStringView shown = trimSpacesAndTabs(cleaned);
    if (shown.isEmpty())
        return;
    tail.append(boundedForDisplay(shown));
    // At 81 lines the oldest 21 go at once.
    if (tail.size() >= trimAt)
        tail.remove(0, tail.size() - keepAfterTrim);
}

RipPhase phaseAfterExit(qint32 exitCode, const QStringList &tail, ExitContext context) {
    // The order of the tests matters: a requested stop outranks even exit code 0, and the stop
    // statuses count only together with `bySignal`, so a plain exit with 2 falls through to
    // failed.
    if (context.stopRequested)
        return RipPhase::cancelled();
    if (exitCode == 0 && !context.bySignal)
        return RipPhase::done(lastElapsedText(tail));
    const bool stopStatus = exitCode == 2 || exitCode == 15 || exitCode == -15;
    if (stopStatus && context.bySignal)
        return RipPhase::cancelled();
    constexpr qsizetype messageLines = 6;
    QStringList shown;
    // Ten lines start at 4 and give the last six; with four lines the start would be -2, so it is
    // held at 0.
    for (const QString &line : tail.mid(std::max<qsizetype>(0, tail.size() - messageLines)))
        shown.append(boundedForDisplay(line));
    const QString lastLines = shown.join(QLatin1Char('\n'));
    // With nothing in the log the message has to come from the status itself, so a failed phase
    // made here never has an empty message.
    if (!lastLines.isEmpty())
        return RipPhase::failed(lastLines, exitCode);
    const QString message = context.bySignal ? RipPhase::tr("sacd_extract was killed by signal %1")
                                             : RipPhase::tr("sacd_extract exited with code %1");
    return RipPhase::failed(message.arg(exitCode), exitCode);
}

bool isBannerLine(QStringView line) {
    constexpr QStringView program = u"sacd_extract";
    if (line.startsWith(u"Enhanced by"))
        return true;
    // A line that is just the program's name is a banner too, as nothing follows it.
    // "sacd_extract: cannot open" is an error and is not.
    return line.startsWith(program) && !line.sliced(program.size()).startsWith(u':');
}

QString failureLine(const RipPhase &phase, const QStringList &tail) {
    if (phase.kind != RipPhase::Kind::failed)
        return {};
    // Splitting an empty message still gives one empty string, so taking the first or last element
    // below is valid.
    const QStringList messageLines = phase.message.split(QLatin1Char('\n'));
    if (phase.exitCode == -1)
        return messageLines.constFirst();
    // Searches from the newest line backwards. When the log is empty or holds only banner lines,
    // the last line of the message is used instead.
    const auto telling = std::find_if(tail.crbegin(), tail.crend(),
                                      [](const QString &line) { return !isBannerLine(line); });
    return telling != tail.crend() ? *telling : messageLines.constLast();
}
