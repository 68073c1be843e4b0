// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "ui/rip/riplooks.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <array>
#include <optional>

namespace {

// One row of a look table; a family leaves the fields it has no use for empty. Titles are
// translated in `context`, the family's own.
struct LookRow {
    // Read with fromLatin1() in lookOf(), so a symbol name has to stay within Latin-1.
    const char *symbol;
    Tint::Role tint = Tint::Role::none;
    // Empty rather than null when a family has no title, because lookOf() reads the first
    // character to find out.
    const char *title = "";
};

// Each table holds one row per kind, in the order the kind's enum declares them.
constexpr std::array statusRows = {
    LookRow{"tray", Tint::Role::secondary},                           // idle
    LookRow{"exclamationmark.triangle", Tint::Role::red},             // invalid
    LookRow{"exclamationmark.triangle", Tint::Role::red},             // fileMissing
    LookRow{"doc.text.magnifyingglass", Tint::Role::yellow},          // fileScanning
    LookRow{"opticaldisc", Tint::Role::green},                        // fileReady
    LookRow{"antenna.radiowaves.left.and.right", Tint::Role::yellow}, // netProbing
    LookRow{"wifi.exclamationmark", Tint::Role::red},                 // netUnreachable
    LookRow{"network", Tint::Role::yellow},                           // netConnected
    LookRow{"opticaldisc.fill", Tint::Role::green},                   // netReady
    LookRow{"info.circle", Tint::Role::secondary},                    // unchecked
};
// Ten rows match the last case, unchecked, at index 9. The assertion catches a case added before
// it without a row, but not two rows in the wrong order, nor a case added after it: the last
// enumerator has to be the one named here.
static_assert(statusRows.size() == std::size_t(SourceStatus::Case::unchecked) + 1);

// These rows give a symbol alone, so sourceLook() returns no tint and no title.
constexpr std::array sourceRows = {
    LookRow{"arrow.down.doc"},           // none
    LookRow{"exclamationmark.triangle"}, // invalid
    LookRow{"doc"},                      // file
    LookRow{"network"},                  // player
};
static_assert(sourceRows.size() == std::size_t(SourceStatus::Source::player) + 1);

// A phase also tints the progress bar and says a line under its title.
struct PhaseRow {
    LookRow look;
    // Differs from the look's own tint only when idle, where the look is secondary and the bar
    // accent.
    Tint::Role progressTint;
    // Source text, translated by phaseLook(), which clears it for some rips and replaces it for a
    // done one with a known elapsed time.
    const char *subtitle;
};

// QT_TRANSLATE_NOOP marks a text for lupdate and leaves the bare literal, which lets the table be
// constexpr. The lookup happens later, in lookOf() and phaseLook(), and their context has to be
// the one marked here or no translation is found.
constexpr std::array phaseRows = {
    PhaseRow{{"pause.circle", Tint::Role::secondary, QT_TRANSLATE_NOOP("RipPhase", "Idle")},
             Tint::Role::accent,
             QT_TRANSLATE_NOOP("RipPhase", "Configure source and press Start")},
    PhaseRow{{"hourglass", Tint::Role::accent, QT_TRANSLATE_NOOP("RipPhase", "Starting…")},
             Tint::Role::accent,
             QT_TRANSLATE_NOOP("RipPhase", "Waking the ripper…")},
    // Only a rip that writes an ISO and tracks at once says so.
    PhaseRow{{"waveform", Tint::Role::accent, QT_TRANSLATE_NOOP("RipPhase", "Ripping")},
             Tint::Role::accent,
             QT_TRANSLATE_NOOP("RipPhase", "Concurrent ISO + track output")},
    // With the extractor's elapsed time, "Finished in %1".
    PhaseRow{{"checkmark.seal.fill", Tint::Role::green, QT_TRANSLATE_NOOP("RipPhase", "Done")},
             Tint::Role::green,
             QT_TRANSLATE_NOOP("RipPhase", "Finished")},
    PhaseRow{{"xmark.octagon.fill", Tint::Role::red, QT_TRANSLATE_NOOP("RipPhase", "Failed")},
             Tint::Role::red,
             QT_TRANSLATE_NOOP("RipPhase", "Check details below")},
    PhaseRow{{"stop.circle.fill", Tint::Role::orange, QT_TRANSLATE_NOOP("RipPhase", "Cancelled")},
             Tint::Role::orange,
             QT_TRANSLATE_NOOP("RipPhase", "Stopped by user")},
};
static_assert(phaseRows.size() == std::size_t(RipPhase::Kind::cancelled) + 1);

// The done row's symbol and tint are a starting point: queueLook() replaces them when the written
// files warn or are damaged, and keeps the title.
constexpr std::array queueRows = {
    LookRow{"circle", Tint::Role::secondary, QT_TRANSLATE_NOOP("QueueItem", "Waiting")},
    LookRow{"waveform", Tint::Role::accent, QT_TRANSLATE_NOOP("QueueItem", "Ripping")},
    LookRow{"checkmark.circle.fill", Tint::Role::green, QT_TRANSLATE_NOOP("QueueItem", "Done")},
    LookRow{"xmark.octagon.fill", Tint::Role::red, QT_TRANSLATE_NOOP("QueueItem", "Failed")},
    LookRow{"stop.circle.fill", Tint::Role::orange, QT_TRANSLATE_NOOP("QueueItem", "Cancelled")},
    LookRow{"exclamationmark.triangle.fill", Tint::Role::yellow,
            QT_TRANSLATE_NOOP("QueueItem", "Skipped")},
};
static_assert(queueRows.size() == std::size_t(QueueItem::State::skipped) + 1);

// What a rip wrote: a done rip that wrote nothing, or whole files with a surprise, warn; a
// damaged file is an error.
constexpr std::array writtenRows = {
    LookRow{"doc", Tint::Role::secondary},                        // files
    LookRow{"exclamationmark.triangle.fill", Tint::Role::orange}, // nothing
    LookRow{"xmark.octagon.fill", Tint::Role::red},               // damaged
    LookRow{"exclamationmark.triangle.fill", Tint::Role::orange}, // warning
    LookRow{"doc", Tint::Role::secondary},                        // uncounted
};
static_assert(writtenRows.size() == std::size_t(WrittenFiles::Kind::uncounted) + 1);

// A format's title is the name the controller takes.
constexpr std::array formatRows = {
    LookRow{"waveform"},           // dsf
    LookRow{"waveform.path"},      // dsdiff
    LookRow{"waveform.path.ecg"},  // dsdiffEM
    LookRow{"opticaldisc"},        // iso
    LookRow{"square.stack.3d.up"}, // isoPlusDSF
    LookRow{"square.stack.3d.up"}, // isoPlusDSDIFF
};
// Only the number of rows is compared. Rows are picked by the enum's value, so their order has to
// follow RipFormat itself.
static_assert(formatRows.size() == allRipFormats.size());

// The titles are the display names, translated.
constexpr std::array channelRows = {
    LookRow{"speaker.wave.2"}, // stereo
    LookRow{"hifispeaker.2"},  // multichannel
};
static_assert(channelRows.size() == allRipChannels.size());

// The kind's value is the row's index. Q_ASSERT is compiled out of release builds, so the kind has
// to be in range on arrival; status(), source() and queueItem() of RipLooks check theirs first.
// The returned reference points into a constant table and stays valid.
template<typename Row, std::size_t size, typename Kind>
const Row &rowOf(const std::array<Row, size> &rows, Kind kind) {
    const auto index = std::size_t(kind);
    Q_ASSERT(index < size);
    return rows[index];
}

// The context has to be the one the row's title was marked with. A row without a title skips the
// lookup, so the context given for such a family has no effect.
KindLook lookOf(const LookRow &row, const char *context) {
    return {QString::fromLatin1(row.symbol), row.tint,
            *row.title ? QCoreApplication::translate(context, row.title) : QString()};
}

// Finds an enumerator by its name, as QML passes written kinds. An unknown name gives nullopt, and
// so does the empty string that a null variant turns into; each caller decides what that means.
template<typename Kind> std::optional<Kind> kindNamed(const QString &name) {
    bool known = false;
    // keyToValue() returns -1 for an unknown name, which alone could not be told from an
    // enumerator of that value; `known` settles it.
    const int value = QMetaEnum::fromType<Kind>().keyToValue(name.toLatin1().constData(), &known);
    return known ? std::optional(Kind(value)) : std::nullopt;
}

} // namespace

QVariant PhaseLook::subtitleForQml() const {
    // A variant holding nullptr reaches QML as null, so a binding can tell a missing subtitle from
    // a text.
    return subtitle.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(subtitle);
}

namespace tolvane {

KindLook statusLook(SourceStatus::Case kind) {
    return lookOf(rowOf(statusRows, kind), "SourceStatus");
}

// Has no row in the tables, since a missing extractor is not a case of SourceStatus;
// statusCardLook() puts it in place of the status look.
KindLook missingExtractorLook() {
    return {QStringLiteral("exclamationmark.triangle.fill"), Tint::Role::red, {}};
}

KindLook sourceLook(SourceStatus::Source source) {
    return lookOf(rowOf(sourceRows, source), "SourceStatus");
}

PhaseLook phaseLook(const RipPhase &phase, bool reportsTotal) {
    using Kind = RipPhase::Kind;
    const PhaseRow &row = rowOf(phaseRows, phase.kind);
    const KindLook look = lookOf(row.look, "RipPhase");
    // An elapsed time that is present but empty counts as missing, or the subtitle would read
    // "Finished in" with nothing after it.
    const bool hasElapsed = phase.elapsed && !phase.elapsed->isEmpty();
    QString subtitle = QCoreApplication::translate("RipPhase", row.subtitle);
    // The ripping row's subtitle speaks of concurrent output, which holds only when a total is
    // reported, so it is cleared for other rips.
    if (phase.kind == Kind::ripping && !reportsTotal)
        subtitle.clear();
    else if (phase.kind == Kind::done && hasElapsed)
        subtitle = QCoreApplication::translate("RipPhase", "Finished in %1").arg(*phase.elapsed);
    // Fills the first five fields by position, in PhaseLook's order. The flags start out false and
    // are set one by one below.
    PhaseLook shown{look.symbol, look.tint, look.title, subtitle, row.progressTint};
    shown.clockRuns = phase.kind == Kind::starting || phase.kind == Kind::ripping;
    // Uses the same test as the subtitle, so the final time and "Finished in" come and go
    // together.
    shown.showsFinalTime = phase.kind == Kind::done && hasElapsed;
    shown.showsFailure = phase.kind == Kind::failed;
    shown.showsWrittenFiles = phase.kind == Kind::done;
    // Also before a launch, where -1 says that no child ran.
    shown.showsExitCode = phase.kind == Kind::failed;
    return shown;
}

KindLook queueLook(QueueItem::State state, std::optional<WrittenFiles::Kind> written,
                   bool overwritten) {
    KindLook look = lookOf(rowOf(queueRows, state), "QueueItem");
    // The written files count only for a done item; a failed or cancelled one keeps its own look
    // whatever it wrote.
    if (state != QueueItem::State::done)
        return look;
    // The tint decides: files and uncounted are secondary and keep the green check mark, while
    // nothing and warning turn the row orange and damaged turns it red. A done item with damaged
    // files thus shows the red octagon under the title "Done".
    const KindLook writtenFiles = queueWrittenLook(written, overwritten);
    // A count the folder's size left unknown says nothing against the rip.
    if (writtenFiles.tint != Tint::Role::secondary) {
        look.symbol = writtenFiles.symbol;
        look.tint = writtenFiles.tint;
    }
    return look;
}

KindLook writtenLook(WrittenFiles::Kind kind) {
    return lookOf(rowOf(writtenRows, kind), "WrittenFiles");
}

KindLook queueWrittenLook(std::optional<WrittenFiles::Kind> kind, bool overwritten) {
    // A kind that is not known counts as plain files, so a done row without one keeps its green
    // look unless it was overwritten.
    const WrittenFiles::Kind shown = kind.value_or(WrittenFiles::Kind::files);
    // Damage outranks the overwritten warning, so a damaged rip stays red after a later rip
    // replaced its files. Any other kind, an unknown one included, becomes the orange warning.
    if (overwritten && shown != WrittenFiles::Kind::damaged)
        return writtenLook(WrittenFiles::Kind::warning);
    return writtenLook(shown);
}

KindLook formatLook(RipFormat format) {
    KindLook look = lookOf(rowOf(formatRows, format), "RipFormatting");
    // The rows hold no title, so it is set here, and untranslated: the display name is also the
    // value the controller takes.
    look.title = displayName(format);
    return look;
}

KindLook channelLook(RipChannels channels) {
    KindLook look = lookOf(rowOf(channelRows, channels), "RipFormatting");
    // Unlike a format's title, a channel's is translated, in the "RipFormatting" context.
    look.title = QCoreApplication::translate("RipFormatting", channelsText(channels));
    return look;
}

StatusCardLook statusCardLook(const StatusFacts &status, const ExtractorFacts &extractor) {
    // A missing extractor wins over the source's status: its texts take the headline and detail,
    // and isReady is false even when the source itself is ready.
    if (!extractor.found)
        return {missingExtractorLook(), extractor.missingText, extractor.advice, false, true,
                extractor.details};
    return {status.look, status.headline, status.detail, status.ready, false, {}};
}

} // namespace tolvane

KindLook RipLooks::status(SourceStatus::Case kind) const {
    // A negative value wraps to a huge one in the cast, so one comparison covers both ends of the
    // range. The check has to come before rowOf(), which relies on it.
    return std::size_t(kind) < statusRows.size() ? tolvane::statusLook(kind) : KindLook{};
}

KindLook RipLooks::source(SourceStatus::Source source) const {
    return std::size_t(source) < sourceRows.size() ? tolvane::sourceLook(source) : KindLook{};
}

KindLook RipLooks::queueItem(QueueItem::State state, const QVariant &writtenKind,
                             bool overwritten) const {
    if (std::size_t(state) >= queueRows.size())
        return {};
    // A null kind becomes an empty string and then nullopt, which queueLook() treats as plain
    // files.
    return tolvane::queueLook(state, kindNamed<WrittenFiles::Kind>(writtenKind.toString()),
                              overwritten);
}

KindLook RipLooks::queueWritten(const QVariant &kind, bool overwritten) const {
    return tolvane::queueWrittenLook(kindNamed<WrittenFiles::Kind>(kind.toString()), overwritten);
}

KindLook RipLooks::written(const QVariant &kind) const {
    // Null is told apart from an unknown name here: null shows as plain files, an unknown name
    // gets an empty look. queueWritten() shows both as plain files.
    if (kind.isNull())
        return tolvane::writtenLook(WrittenFiles::Kind::files);
    const auto known = kindNamed<WrittenFiles::Kind>(kind.toString());
    return known ? tolvane::writtenLook(*known) : KindLook{};
}

PhaseLook RipLooks::phase(const RipPhase &phase, bool reportsTotal) const {
    return tolvane::phaseLook(phase, reportsTotal);
}

PhaseLook RipLooks::idlePhase() const {
    // The look follows RipPhase's default kind, as idleJobSummary() does, so changing that default
    // changes both.
    return tolvane::phaseLook(RipPhase{}, false);
}

StatusCardLook RipLooks::statusCard(SourceStatus::Case kind, bool ready, const QString &headline,
                                    const QString &detail, const QVariantMap &extractor) const {
    // Only "found" has a default of its own, true, so an empty map leaves the source's status
    // showing; the texts default to empty strings.
    const tolvane::ExtractorFacts facts{extractor.value(QStringLiteral("found"), true).toBool(),
                                        extractor.value(QStringLiteral("missingText")).toString(),
                                        extractor.value(QStringLiteral("advice")).toString(),
                                        extractor.value(QStringLiteral("details")).toString()};
    // Goes through the checked status(), so a kind out of range gives an empty look while the
    // headline and detail still show.
    return tolvane::statusCardLook({status(kind), ready, headline, detail}, facts);
}
