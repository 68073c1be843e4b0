// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include "common/wording.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SourceText;

// The extractor's printout of a disc, trimmed; never empty.
struct DiscInfo {
    Q_GADGET
    QML_VALUE_TYPE(discInfo)
    Q_PROPERTY(QString raw MEMBER raw)
    Q_PROPERTY(QString headline READ headline)
    Q_PROPERTY(QString preview READ preview)
    Q_PROPERTY(int trackCount READ trackCount)

public:
    QString raw;

    // The first line that is not part of the extractor's banner, or "SACD detected".
    QString headline() const;
    // The first 18 non-blank lines, indentation kept.
    QString preview() const;
    int trackCount() const;

    bool operator==(const DiscInfo &) const = default;
};

// Standard output of a print run as disc information: nothing when it is empty after trimming
// or not valid UTF-8.
std::optional<DiscInfo> discInfoFromPrintout(const QByteArray &standardOutput);

// The outcome of the source check as the status card shows it. Each case carries only its own
// payload, so the defaulted equality compares case and payload. Absent values read as null in
// QML. QML reads the case as `kindValue` and the kind of source as `sourceValue`; `kind` and
// `source` are their names.
class SourceStatus {
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(SourceStatus)
    QML_VALUE_TYPE(sourceStatus)
    Q_PROPERTY(Case kindValue READ kind)
    Q_PROPERTY(QString kind READ kindName)
    Q_PROPERTY(QString headline READ headline)
    Q_PROPERTY(QVariant detail READ detailForQml)
    Q_PROPERTY(Source sourceValue READ source)
    Q_PROPERTY(QString source READ sourceName)
    Q_PROPERTY(bool isBusy READ isBusy)
    Q_PROPERTY(bool isReady READ isReady)
    Q_PROPERTY(QVariant discInfo READ discInfoForQml)

public:
    enum class Case {
        idle,
        invalid,
        fileMissing,
        fileScanning,
        fileReady,
        netProbing,
        netUnreachable,
        netConnected,
        netReady,
        unchecked
    };
    Q_ENUM(Case)
    // What kind of source the text names.
    enum class Source { none, invalid, file, player };
    Q_ENUM(Source)

    // No source selected.
    SourceStatus()
        : m_kind(Case::idle) {}

    static SourceStatus idle() { return SourceStatus(Case::idle); }
    static SourceStatus invalid(const QString &reason);
    static SourceStatus fileMissing() { return SourceStatus(Case::fileMissing); }
    static SourceStatus fileScanning(const QUrl &location);
    static SourceStatus fileReady(const QUrl &location, const std::optional<DiscInfo> &disc);
    static SourceStatus netProbing(const QString &address);
    static SourceStatus netUnreachable(const QString &address);
    static SourceStatus netConnected(const QString &address);
    static SourceStatus netReady(const QString &address, const std::optional<DiscInfo> &disc);
    // A source a rip reads before its check could tell anything about it.
    static SourceStatus unchecked(const SourceText &text);

    Case kind() const { return m_kind; }

    QString kindName() const;
    QString headline() const;
    // The headline as what it is made of, to be kept and said again in another language.
    Wording headlineWording() const;
    std::optional<QString> detail() const;
    Source source() const;
    QString sourceName() const;
    bool isBusy() const;
    bool isReady() const;
    // Whether the source can be ripped as far as this status tells: no for a source that is
    // malformed, missing or unreachable, yes once the file or the player has been found,
    // nothing yet while idle or connecting.
    std::optional<bool> canBeRipped() const;
    // The disc the extractor printed, once the source is ready.
    const std::optional<DiscInfo> &disc() const { return m_disc; }
    // What a probe stopped during this status has established: a busy step tells nothing yet
    // about whether the source can be ripped, so its source shows as not checked.
    SourceStatus withoutBusyStep() const;

    bool operator==(const SourceStatus &) const = default;

private:
    explicit SourceStatus(Case kind)
        : m_kind(kind) {}

    static SourceStatus atLocation(Case kind, const QUrl &location);
    static SourceStatus atAddress(Case kind, const QString &address);
    QString fileName() const;
    QString readyDetail(const QString &subject, const QString &withoutTracks) const;
    QVariant detailForQml() const;
    QVariant discInfoForQml() const;

    Case m_kind;
    QString m_reason;               // invalid
    QUrl m_location;                // fileScanning, fileReady, unchecked file
    QString m_address;              // net*, unchecked otherwise
    std::optional<DiscInfo> m_disc; // fileReady, netReady
};
