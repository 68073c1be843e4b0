// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "rip/ripsettings.h"

#include "common/tildeexpansion.h"
#include "common/whitespace.h"
#include "source/sourcetext.h"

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

QString displayName(RipChannels channels) {
    switch (channels) {
    case RipChannels::stereo:
        return QStringLiteral("2 ch");
    case RipChannels::multichannel:
        return QStringLiteral("Multichannel");
    }
    Q_UNREACHABLE();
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

int enabledOptionsCount(const RipSettings &settings) {
    const bool flags[] = {
        settings.convertDSTtoDSD, settings.exportCUE,      settings.includePauses,
        settings.dsfNoPad,        settings.artistInFolder, settings.performerInFile,
        settings.printOnly,       settings.concatenate,    settings.writeManifest};
    return int(std::count(std::begin(flags), std::end(flags), true));
}

QStringList buildArgs(const RipSettings &settings) {
    QStringList args;
    args << (settings.channels == RipChannels::stereo ? QStringLiteral("-2")
                                                      : QStringLiteral("-m"));
    args << formatFlags(settings.format);
    if (settings.convertDSTtoDSD)
        args << QStringLiteral("-c");
    if (settings.exportCUE)
        args << QStringLiteral("-C");
    if (settings.includePauses)
        args << QStringLiteral("-b");
    if (settings.dsfNoPad && writesDsf(settings.format))
        args << QStringLiteral("-z");
    if (settings.artistInFolder)
        args << QStringLiteral("-A");
    if (settings.performerInFile)
        args << QStringLiteral("-a");
    if (settings.printOnly)
        args << QStringLiteral("-P");
    if (selectsTracks(settings)) {
        args << QStringLiteral("-t") << trimSpacesAndTabs(settings.trackSelection).toString();
        if (settings.concatenate)
            args << QStringLiteral("-k");
    }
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
