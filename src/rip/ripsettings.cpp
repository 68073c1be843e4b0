// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripsettings.h"

#include "common/tildeexpansion.h"
#include "common/whitespace.h"
#include "source/sourcetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

QString displayName(RipFormat format) {
    switch (format) {
    case RipFormat::dsf:
        return QStringLiteral("DSF");
    case RipFormat::dsdiff:
        return QStringLiteral("DSDIFF");
    case RipFormat::dsdiffEM:
        return QStringLiteral("DSDIFF \u00b7 Edit Master");
    case RipFormat::iso:
        return QStringLiteral("ISO");
    case RipFormat::isoPlusDSF:
        return QStringLiteral("ISO + DSF");
    case RipFormat::isoPlusDSDIFF:
        return QStringLiteral("ISO + DSDIFF");
    }
    Q_UNREACHABLE();
}

std::optional<RipFormat> ripFormatFromDisplayName(QStringView name) {
    for (RipFormat format : allRipFormats) {
        if (displayName(format) == name)
            return format;
    }
    return std::nullopt;
}

QStringList formatFlags(RipFormat format) {
    switch (format) {
    case RipFormat::dsf:
        return {QStringLiteral("-s")};
    case RipFormat::dsdiff:
        return {QStringLiteral("-p")};
    case RipFormat::dsdiffEM:
        return {QStringLiteral("-e")};
    case RipFormat::iso:
        return {QStringLiteral("-I")};
    case RipFormat::isoPlusDSF:
        return {QStringLiteral("-s"), QStringLiteral("-w")};
    case RipFormat::isoPlusDSDIFF:
        return {QStringLiteral("-p"), QStringLiteral("-w")};
    }
    Q_UNREACHABLE();
}

bool writesDsf(RipFormat format) {
    return format == RipFormat::dsf || format == RipFormat::isoPlusDSF;
}

const char *channelsText(RipChannels channels) {
    switch (channels) {
    case RipChannels::stereo:
        return QT_TRANSLATE_NOOP("RipFormatting", "2 ch");
    case RipChannels::multichannel:
        return QT_TRANSLATE_NOOP("RipFormatting", "Multichannel");
    }
    Q_UNREACHABLE();
}

QString displayName(RipChannels channels) {
    return QString::fromLatin1(channelsText(channels));
}

std::optional<RipChannels> ripChannelsFromDisplayName(QStringView name) {
    for (RipChannels channels : allRipChannels) {
        if (displayName(channels) == name)
            return channels;
    }
    return std::nullopt;
}

QString defaultOutputDirectory() {
    // Qt names ~/Downloads even where the desktop has no such folder; a rip must not create one.
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty() && QFileInfo(downloads).isDir())
        return QDir(downloads).absolutePath();
    return QDir::homePath();
}

bool hasSource(const RipSettings &settings) {
    return !SourceText(settings.inputPath).isBlank();
}

bool selectsTracks(const RipSettings &settings) {
    return !isBlank(settings.trackSelection);
}

std::optional<qint64> trackPastDisc(const QString &selection, qint64 trackCount) {
    static const QRegularExpression number(QStringLiteral("\\d{1,18}"));
    for (const QRegularExpressionMatch &match : number.globalMatch(selection)) {
        const qint64 track = match.capturedView().toLongLong();
        if (track > trackCount)
            return track;
    }
    return std::nullopt;
}

bool dsfNoPadApplies(const RipSettings &settings) {
    return writesDsf(settings.format);
}

int enabledOptionsCount(const RipSettings &settings) {
    return int(std::count_if(ripOptions.begin(), ripOptions.end(),
                             [&](const RipOption &option) { return settings.*option.field; }));
}

namespace {

// The flags of the options that are on and apply, those that go with the track selection or
// the others.
QStringList optionFlags(const RipSettings &settings, bool withTracks) {
    QStringList flags;
    for (const RipOption &option : ripOptions) {
        if (option.withTracks == withTracks && *option.flag && settings.*option.field &&
            (!option.applies || option.applies(settings)))
            flags << QString::fromLatin1(option.flag);
    }
    return flags;
}

} // namespace

QStringList buildArgs(const RipSettings &settings) {
    QStringList args;
    args << (settings.channels == RipChannels::stereo ? QStringLiteral("-2")
                                                      : QStringLiteral("-m"));
    args << formatFlags(settings.format) << optionFlags(settings, false);
    if (selectsTracks(settings))
        args << QStringLiteral("-t") << trimSpacesAndTabs(settings.trackSelection).toString();
    args << optionFlags(settings, true);
    if (!settings.outputDir.isEmpty()) {
        const QString outputDir = ripOutputDirectory(settings);
        args << QStringLiteral("-o") << outputDir << QStringLiteral("-y") << outputDir;
    }
    // The rip reads the very file or player the source check looked at.
    args << QStringLiteral("-i") << SourceText(settings.inputPath).extractorInput();
    return args;
}

QString ripOutputDirectory(const RipSettings &settings) {
    return expandTilde(settings.outputDir);
}

QString ripWrittenFolder(const RipSettings &settings) {
    const QString folder = ripOutputDirectory(settings);
    return folder.isEmpty() ? QDir::currentPath() : folder;
}
