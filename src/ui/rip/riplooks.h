// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "rip/queueitem.h"
#include "rip/ripoutput.h"
#include "rip/ripsettings.h"
#include "source/sourcestatus.h"
#include "ui/kit/tint.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// How one kind shows: its symbol, its tint and its title, where the kind's family has them;
// the others are empty. QML reads the tint as `tintRole`; `tint` is its name.
struct KindLook {
    Q_GADGET
    QML_VALUE_TYPE(kindLook)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(Tint::Role tintRole MEMBER tint)
    Q_PROPERTY(QString tint READ tintName)
    Q_PROPERTY(QString title MEMBER title)

public:
    QString symbol;
    Tint::Role tint = Tint::Role::none;
    QString title;

    QString tintName() const { return Tint::name(tint); }

    friend bool operator==(const KindLook &, const KindLook &) = default;
};

// How the progress card shows a run phase. QML reads the colors as `colorRole` and
// `progressTintRole`; `color` and `progressTint` are their names.
struct PhaseLook {
    Q_GADGET
    QML_VALUE_TYPE(phaseLook)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(Tint::Role colorRole MEMBER color)
    Q_PROPERTY(QString color READ colorName)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariant subtitle READ subtitleForQml)
    Q_PROPERTY(Tint::Role progressTintRole MEMBER progressTint)
    Q_PROPERTY(QString progressTint READ progressTintName)
    Q_PROPERTY(bool clockRuns MEMBER clockRuns)
    Q_PROPERTY(bool showsFinalTime MEMBER showsFinalTime)
    Q_PROPERTY(bool showsFailure MEMBER showsFailure)
    Q_PROPERTY(bool showsWrittenFiles MEMBER showsWrittenFiles)
    Q_PROPERTY(bool showsExitCode MEMBER showsExitCode)

public:
    QString icon;
    Tint::Role color = Tint::Role::none;
    QString title;
    QString subtitle; // empty when the phase has none; null in QML
    Tint::Role progressTint = Tint::Role::none;
    // The time since the start counts up.
    bool clockRuns = false;
    // The extractor's own elapsed time is shown instead.
    bool showsFinalTime = false;
    // The exit code and message are shown.
    bool showsFailure = false;
    // What the rip wrote is counted and shown.
    bool showsWrittenFiles = false;
    // The exit code is shown with every failure; -1 says that no extractor ran.
    bool showsExitCode = false;

    QString colorName() const { return Tint::name(color); }
    QString progressTintName() const { return Tint::name(progressTint); }
    QVariant subtitleForQml() const;
    friend bool operator==(const PhaseLook &, const PhaseLook &) = default;
};

// What the status card shows: the check's outcome, or while no extractor can be found, that,
// whatever the source; nothing is ready to rip then.
struct StatusCardLook {
    Q_GADGET
    QML_VALUE_TYPE(statusCardLook)
    Q_PROPERTY(KindLook look MEMBER look)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(bool isReady MEMBER isReady)
    Q_PROPERTY(bool extractorMissing MEMBER extractorMissing)
    Q_PROPERTY(QString missingDetails MEMBER missingDetails)

public:
    KindLook look;
    QString headline;
    QString detail;
    bool isReady = false;
    bool extractorMissing = false;
    // Where the extractor was looked for; empty while it is found.
    QString missingDetails;

    friend bool operator==(const StatusCardLook &, const StatusCardLook &) = default;
};

namespace tolvane {

// The check's outcome as the card gets it, and the extractor check's findings.
struct StatusFacts {
    KindLook look;
    bool ready = false;
    QString headline;
    QString detail;
};
struct ExtractorFacts {
    bool found = true;
    QString missingText;
    QString advice;
    QString details;
};
StatusCardLook statusCardLook(const StatusFacts &status, const ExtractorFacts &extractor);

// The status card's symbol and tint for a check outcome.
KindLook statusLook(SourceStatus::Case kind);
// The symbol beside the source field.
KindLook sourceLook(SourceStatus::Source source);
// A rip that reports a total percentage writes an ISO and tracks at once.
PhaseLook phaseLook(const RipPhase &phase, bool reportsTotal);
// The status card while no extractor can be found: nothing can be ripped.
KindLook missingExtractorLook();
// A queue row's symbol, tint and state title; a done rip whose written files warn or are
// damaged looks as the progress card's line of them does, and one whose files a later rip
// replaced warns too.
KindLook queueLook(QueueItem::State state, std::optional<WrittenFiles::Kind> written,
                   bool overwritten);
// How the line of what a rip wrote shows.
KindLook writtenLook(WrittenFiles::Kind kind);
// A queue row's line of what its rip wrote: it warns once a later rip replaced some of them,
// unless it says of damage already.
KindLook queueWrittenLook(std::optional<WrittenFiles::Kind> kind, bool overwritten);
// How a choice shows in the format list and the channel picker.
KindLook formatLook(RipFormat format);
KindLook channelLook(RipChannels channels);

} // namespace tolvane

// How the rip screen's kinds look, for QML. Kinds come as their gadgets' enums.
class RipLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A kind out of range gets an empty look.
    Q_INVOKABLE KindLook status(SourceStatus::Case kind) const;
    Q_INVOKABLE KindLook source(SourceStatus::Source source) const;
    Q_INVOKABLE KindLook missingExtractor() const { return tolvane::missingExtractorLook(); }
    // The status card's look for a status of kind `kind` and an extractor check given as
    // {found, missingText, advice, details}; an empty one counts as found.
    Q_INVOKABLE StatusCardLook statusCard(SourceStatus::Case kind, bool ready,
                                          const QString &headline, const QString &detail,
                                          const QVariantMap &extractor) const;
    // The queue gives the state itself; one out of range gets an empty look. `writtenKind` is
    // null before the item's rip ended; `overwritten`, whether a later rip replaced its files.
    Q_INVOKABLE KindLook queueItem(QueueItem::State state, const QVariant &writtenKind,
                                   bool overwritten = false) const;
    // `kind` is null when the rip's output was not counted, which shows as a plain count.
    Q_INVOKABLE KindLook written(const QVariant &kind) const;
    // A queue row's line of what it wrote, `overwritten` as for queueItem().
    Q_INVOKABLE KindLook queueWritten(const QVariant &kind, bool overwritten) const;
    Q_INVOKABLE PhaseLook phase(const RipPhase &phase, bool reportsTotal) const;
    // The look before the first rip.
    Q_INVOKABLE PhaseLook idlePhase() const;
};
