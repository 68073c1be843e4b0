// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "source/sourcestatus.h"

#include "common/linebreaks.h"
#include "common/qmlnull.h"
#include "common/whitespace.h"
#include "source/inputkind.h"
#include "source/sourcetext.h"

#include <QMetaEnum>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Counts kept lines only: blank lines that preview() skips don't use it up.
constexpr qsizetype previewLineLimit = 18;

} // namespace

// The banner prefixes are matched on the trimmed line, so an indented banner line is skipped too.
// The match is case-sensitive. The returned line has lost its indentation.
QString DiscInfo::headline() const {
    for (const QString &piece : splitAtLineBreaks(raw)) {
        const QString line = trimSpacesAndTabs(piece).toString();
        if (!line.isEmpty() && !line.startsWith(QStringLiteral("Enhanced by")) &&
            !line.startsWith(QStringLiteral("sacd_extract")))
            return line;
    }
    // DiscInfo declares no translation functions, so it borrows the SourceStatus context. The
    // netReady headline has the same text there, so one translation serves both.
    return SourceStatus::tr("SACD detected");
}

// The kept lines are joined again with LF, whatever line break the printout used.
QString DiscInfo::preview() const {
    QStringList kept;
    for (const QString &piece : splitAtLineBreaks(raw)) {
        if (kept.size() == previewLineLimit)
            break;
        if (!isBlank(piece))
            kept.append(piece);
    }
    return kept.join(u'\n');
}

// Counts lines, not distinct numbers: a printout that lists "Track 1" twice gives 2. Case is
// ignored and digits must follow the word, so "  track 07" counts and "Track list" does not.
int DiscInfo::trackCount() const {
    // (*ANY) lets ^ follow every line break, not only LF; Unicode properties give \s and \d
    // their full meaning.
    static const QRegularExpression trackLine(QStringLiteral("(*ANY)(?im)^\\s*Track\\s+\\d+"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    int count = 0;
    // next() moves the iterator on; without it the loop would not end. The match it returns is not
    // needed.
    for (auto matches = trackLine.globalMatch(raw); matches.hasNext(); matches.next())
        ++count;
    return count;
}

std::optional<DiscInfo> discInfoFromPrintout(const QByteArray &standardOutput) {
    // A stateless decoder treats a character cut off at the end as an error instead of waiting for
    // more bytes, so such a printout is dropped whole.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(standardOutput);
    // decode() does its work when its result becomes a QString, so the error can only be asked for
    // after that conversion.
    if (decoder.hasError())
        return std::nullopt;
    const QString trimmed = text.trimmed();
    // Upholds the rule that DiscInfo::raw is never empty.
    if (trimmed.isEmpty())
        return std::nullopt;
    return DiscInfo{trimmed};
}

SourceStatus SourceStatus::invalid(const QString &reason) {
    SourceStatus status(Case::invalid);
    status.m_reason = reason;
    return status;
}

// The caller must pass a kind that carries a location; nothing here checks it.
SourceStatus SourceStatus::atLocation(Case kind, const QUrl &location) {
    SourceStatus status(kind);
    status.m_location = location;
    return status;
}

SourceStatus SourceStatus::fileScanning(const QUrl &location) {
    return atLocation(Case::fileScanning, location);
}

// The disc may be absent. The status is still ready, and headline and detail then fall back to the
// file's name and path.
SourceStatus SourceStatus::fileReady(const QUrl &location, const std::optional<DiscInfo> &disc) {
    SourceStatus status(Case::fileReady);
    status.m_location = location;
    status.m_disc = disc;
    return status;
}

SourceStatus SourceStatus::atAddress(Case kind, const QString &address) {
    SourceStatus status(kind);
    status.m_address = address;
    return status;
}

SourceStatus SourceStatus::netProbing(const QString &address) {
    return atAddress(Case::netProbing, address);
}

SourceStatus SourceStatus::netUnreachable(const QString &address) {
    return atAddress(Case::netUnreachable, address);
}

SourceStatus SourceStatus::netConnected(const QString &address) {
    return atAddress(Case::netConnected, address);
}

SourceStatus SourceStatus::netReady(const QString &address, const std::optional<DiscInfo> &disc) {
    SourceStatus status(Case::netReady);
    status.m_address = address;
    status.m_disc = disc;
    return status;
}

// The payload filled here is what later tells a file from a player: an unchecked status with an
// empty location is read as a player.
SourceStatus SourceStatus::unchecked(const SourceText &text) {
    return text.isFile() ? atLocation(Case::unchecked, text.kind().location)
                         : atAddress(Case::unchecked, text.displayName());
}

// The string is the enumerator's own spelling, so renaming a Case changes what QML reads as
// `kind`.
QString SourceStatus::kindName() const {
    return QString::fromLatin1(QMetaEnum::fromType<Case>().valueToKey(int(m_kind)));
}

// "/music/a.iso" gives "a.iso". The root is returned as it is, since nothing follows its only
// slash.
QString SourceStatus::fileName() const {
    const QString path = localPath(m_location);
    return path == u"/" ? path : path.mid(path.lastIndexOf(u'/') + 1);
}

QString SourceStatus::headline() const {
    return headlineWording().text();
}

Wording SourceStatus::headlineWording() const {
    // QT_TRANSLATE_NOOP only marks a text for extraction and leaves it untranslated. The context
    // passed here must equal the one in the macros, or the lookup finds nothing.
    const auto wording = [](const char *source, QVariantList args = {}) {
        return Wording(QStringLiteral("SourceStatus"), QString::fromUtf8(source), {},
                       std::move(args));
    };
    switch (m_kind) {
    case Case::idle:
        return wording(QT_TRANSLATE_NOOP("SourceStatus", "No source selected"));
    case Case::invalid:
        return wording(QT_TRANSLATE_NOOP("SourceStatus", "Invalid input · %1"), {m_reason});
    case Case::fileMissing:
        return wording(QT_TRANSLATE_NOOP("SourceStatus", "File not found"));
    case Case::fileScanning:
        return wording(QT_TRANSLATE_NOOP("SourceStatus", "Scanning %1…"), {fileName()});
    case Case::fileReady:
        return m_disc ? m_disc->headline() : fileName();
    case Case::netProbing:
        return wording(QT_TRANSLATE_NOOP("SourceStatus", "Connecting to %1…"), {m_address});
    case Case::netUnreachable:
        return wording(QT_TRANSLATE_NOOP("SourceStatus", "Cannot reach %1"), {m_address});
    case Case::netConnected:
        return wording(QT_TRANSLATE_NOOP("SourceStatus", "Connected to %1 · looking for disc…"),
                       {m_address});
    case Case::netReady:
        return m_disc ? Wording(m_disc->headline())
                      : wording(QT_TRANSLATE_NOOP("SourceStatus", "SACD detected"));
    case Case::unchecked:
        return m_location.isEmpty() ? m_address : fileName();
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a Case is added.
    Q_UNREACHABLE();
    return {};
}

// A ready status names its tracks when the printout lists any; the word stays plural for one.
QString SourceStatus::readyDetail(const QString &subject, const QString &withoutTracks) const {
    // Zero stands both for no disc and for a printout without track lines; either way the caller's
    // fallback text is used.
    const int tracks = m_disc ? m_disc->trackCount() : 0;
    if (tracks < 1)
        return withoutTracks;
    return tr("%1 · %2 tracks · ready to rip").arg(subject).arg(tracks);
}

// Cases under default have no second line, which QML sees as null through detailForQml().
std::optional<QString> SourceStatus::detail() const {
    switch (m_kind) {
    case Case::fileScanning:
        return localPath(m_location);
    case Case::fileReady:
        // With 12 tracks the line starts with the bare name, as in "a.iso · 12 tracks"; without
        // tracks it is the full path.
        return readyDetail(fileName(), localPath(m_location));
    case Case::netConnected:
        return m_address;
    case Case::netReady:
        return readyDetail(m_address, tr("%1 · ready to rip").arg(m_address));
    case Case::unchecked:
        return tr("Not checked · the rip reads the source itself");
    default:
        return std::nullopt;
    }
}

// Tells what the text names, not how the check went: a missing file is still a file and an
// unreachable player still a player.
SourceStatus::Source SourceStatus::source() const {
    switch (m_kind) {
    case Case::idle:
        return Source::none;
    case Case::invalid:
        return Source::invalid;
    case Case::fileMissing:
    case Case::fileScanning:
    case Case::fileReady:
        return Source::file;
    case Case::netProbing:
    case Case::netUnreachable:
    case Case::netConnected:
    case Case::netReady:
        return Source::player;
    case Case::unchecked:
        return m_location.isEmpty() ? Source::player : Source::file;
    }
    Q_UNREACHABLE();
    return Source::none;
}

QString SourceStatus::sourceName() const {
    return QString::fromLatin1(QMetaEnum::fromType<Source>().valueToKey(int(source())));
}

// withoutBusyStep() turns these same cases into unchecked. A new busy case belongs in both, or a
// cancelled probe would leave its status busy.
bool SourceStatus::isBusy() const {
    return m_kind == Case::fileScanning || m_kind == Case::netProbing ||
           m_kind == Case::netConnected;
}

bool SourceStatus::isReady() const {
    return m_kind == Case::fileReady || m_kind == Case::netReady;
}

// A status that is not busy comes back unchanged, so this can be applied to any status. A
// connected player also becomes unchecked, and canBeRipped() goes from yes back to unknown.
SourceStatus SourceStatus::withoutBusyStep() const {
    switch (m_kind) {
    case Case::fileScanning:
        return atLocation(Case::unchecked, m_location);
    case Case::netProbing:
    case Case::netConnected:
        return atAddress(Case::unchecked, m_address);
    default:
        return *this;
    }
}

QVariant SourceStatus::detailForQml() const {
    return orNull(detail());
}

QVariant SourceStatus::discInfoForQml() const {
    return orNull(m_disc);
}

// An optional that holds false is itself true in a condition, so callers must look at the value
// and not only at its presence.
std::optional<bool> SourceStatus::canBeRipped() const {
    switch (m_kind) {
    case Case::idle:
    case Case::netProbing:
    case Case::unchecked:
        return std::nullopt;
    case Case::invalid:
    case Case::fileMissing:
    case Case::netUnreachable:
        return false;
    case Case::fileScanning:
    case Case::fileReady:
    case Case::netConnected:
    case Case::netReady:
        return true;
    }
    return std::nullopt;
}
