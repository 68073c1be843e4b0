// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/queueitem.h"

#include "common/qmlnull.h"
#include "source/sourcetext.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

// The outcomes the summary names, in its order.
struct Outcome {
    const char *text;
    // A plain function pointer is enough because the lambdas in the table capture nothing, and it
    // lets the whole table be constexpr.
    bool (*counts)(const QueueItem &);
};

// Every test needs a finished state, so waiting and ripping items count nowhere. The array's order
// is the order of the parts in queueSummary().
constexpr std::array outcomes = {
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n ripped"),
            [](const QueueItem &item) {
                // A done item whose files have not been counted yet lands here: without `written`,
                // wroteNothing() is false and damaged() is empty.
                return item.state == QueueItem::State::done && !item.wroteNothing() &&
                       item.damaged().isEmpty() && item.overwritten.isEmpty();
            }},
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n damaged"),
            [](const QueueItem &item) {
                return item.state == QueueItem::State::done && !item.damaged().isEmpty();
            }},
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n overwritten"),
            [](const QueueItem &item) {
                // Damage outranks replacement: a done item with one damaged and two overwritten
                // files is counted as damaged and not here.
                return item.state == QueueItem::State::done && item.damaged().isEmpty() &&
                       !item.overwritten.isEmpty();
            }},
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n wrote nothing"),
            [](const QueueItem &item) { return item.wroteNothing(); }},
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n failed"),
            [](const QueueItem &item) { return item.state == QueueItem::State::failed; }},
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n cancelled"),
            [](const QueueItem &item) { return item.state == QueueItem::State::cancelled; }},
    Outcome{QT_TRANSLATE_N_NOOP("RipQueue", "%n skipped"),
            [](const QueueItem &item) { return item.state == QueueItem::State::skipped; }},
};

} // namespace

QueueItem QueueItem::waitingFor(const QString &source) {
    // All but the source stays at its default. QueueRun::jobEnded() relies on this to drop the
    // format and album that jobStarted() had put on a stopped item.
    QueueItem item;
    item.source = source;
    return item;
}

QString QueueItem::stateName() const {
    // The text is the enumerator's own spelling, taken from the Q_ENUM data, so renaming an
    // enumerator changes what callers read.
    return QString::fromLatin1(QMetaEnum::fromType<State>().valueToKey(int(state)));
}

QString sourceName(const QString &source) {
    return SourceText(source).displayName();
}

QString QueueItem::name() const {
    return sourceName(source);
}

bool QueueItem::wroteNothing() const {
    // An absent `written` means not known yet rather than nothing written, so it gives false.
    return state == State::done && written && written->wroteNothing();
}

bool QueueItem::canRetry() const {
    return state == State::failed || state == State::cancelled || state == State::skipped ||
           wroteNothing();
}

QStringList QueueItem::damaged() const {
    return written ? written->damagedPaths() : QStringList();
}

void QueueItem::finish(const RipOutcome &outcome) {
    const RipPhase &phase = outcome.phase;
    // Whatever the phase, the item leaves here in a finished state: any kind other than done or
    // cancelled becomes failed.
    switch (phase.kind) {
    case RipPhase::Kind::done:
        state = State::done;
        break;
    case RipPhase::Kind::cancelled:
        state = State::cancelled;
        break;
    default:
        state = State::failed;
        break;
    }
    // A row has room for the one telling line of a failure.
    message = phase.kind == RipPhase::Kind::failed ? outcome.failureLine : phase.message;
    exitCode = phase.exitCode;
    elapsed = phase.elapsed;
    written = outcome.written;
    // Earlier notes speak of files from a previous outcome. The paths and the title are cleared
    // together, since overwrittenText() joins them in one sentence.
    overwritten.clear();
    overwrittenBy.reset();
    format = outcome.format;
    album = outcome.album;
}

// The result tells QueueRun::noteReplaced() whether the row changed and has to be sent out again.
bool QueueItem::noteReplaced(const QStringList &replaced, const QString &by) {
    if (!written)
        return false;
    // The later rip names what it replaced as the window shows names.
    QSet<QString> own;
    for (const WrittenPath &path : written->paths)
        own.insert(shownPath(path.path));
    bool noted = false;
    for (const QString &path : replaced) {
        // Skipping paths already noted keeps the list free of duplicates. With "a" noted and "a"
        // and "b" replaced, only "b" is added; with "a" alone nothing changes and the earlier
        // title stays.
        if (own.contains(path) && !overwritten.contains(path)) {
            overwritten << path;
            noted = true;
        }
    }
    if (!noted)
        return false;
    overwritten.sort();
    // One title is kept for the whole list, so the latest rip stands for all of them, even for
    // paths an earlier one replaced.
    overwrittenBy = by;
    return true;
}

QString QueueItem::overwrittenText() const {
    if (overwritten.isEmpty() || !written)
        return {};
    // The count passed as n fills %n and picks the plural form. Both other values go into a single
    // arg() call, so a title that itself contains "%1" is not substituted again.
    return QCoreApplication::translate("QueueItem", "%1 of %n file(s) were replaced later by %2",
                                       nullptr, int(written->files))
        .arg(QString::number(overwritten.size()), overwrittenBy.value_or(QString()));
}

QVariant QueueItem::messageForQml() const {
    // A null pointer value reads as null in QML, whereas an invalid QVariant would read as
    // undefined.
    return message ? QVariant(message->text()) : QVariant::fromValue(nullptr);
}
QVariant QueueItem::exitCodeForQml() const {
    return orNull(exitCode);
}
QVariant QueueItem::elapsedForQml() const {
    return orNull(elapsed);
}
// A folder too big to walk leaves the count unknown: null, as before any count.
QVariant QueueItem::filesWrittenForQml() const {
    return written && written->counted ? QVariant(written->files) : QVariant::fromValue(nullptr);
}
QVariant QueueItem::bytesWrittenForQml() const {
    // Tied to the same flag as the file count, so the two are null together.
    return written && written->counted ? QVariant(written->bytes) : QVariant::fromValue(nullptr);
}
QVariant QueueItem::writtenTextForQml() const {
    if (!written)
        return QVariant::fromValue(nullptr);
    // A plain count says "written" in the progress card only, where it stands alone.
    return written->kind() == WrittenFiles::Kind::files && !written->checked ? written->countText()
                                                                             : written->text();
}
QVariant QueueItem::writtenKindForQml() const {
    return written ? QVariant(written->kindName()) : QVariant::fromValue(nullptr);
}
QVariant QueueItem::replacedTextForQml() const {
    // No text and no outcome both become null, which leaves QML a single case to test.
    const QString text = written ? written->replacedText() : QString();
    return text.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(text);
}
QVariant QueueItem::overwrittenTextForQml() const {
    const QString text = overwrittenText();
    return text.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(text);
}
QVariant QueueItem::formatForQml() const {
    return orNull(format);
}
QVariant QueueItem::albumForQml() const {
    return orNull(album);
}

QString queueSummary(const QList<QueueItem> &items) {
    QStringList parts;
    for (const Outcome &outcome : outcomes) {
        const int n = int(std::count_if(items.begin(), items.end(), outcome.counts));
        // Outcomes with no items are left out: two ripped and one failed give "2 ripped, 1 failed"
        // before translation.
        if (n > 0)
            parts << QCoreApplication::translate("RipQueue", outcome.text, nullptr, n);
    }
    return parts.join(QStringLiteral(", "));
}
