// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <optional>

// The output format and the channel choice, as they cross into QML; the texts are looked up
// from them.
namespace RipChoice {
Q_NAMESPACE
QML_ELEMENT

enum class Format { dsf, dsdiff, dsdiffEM, iso, isoPlusDSF, isoPlusDSDIFF };
Q_ENUM_NS(Format)
enum class Channels { stereo, multichannel };
Q_ENUM_NS(Channels)

} // namespace RipChoice

// The output format. Its display name is the text the screen shows, and the identity where
// the format travels as a string (the controller's `format`, the queue file).
using RipFormat = RipChoice::Format;

inline constexpr std::array allRipFormats{RipFormat::dsf,        RipFormat::dsdiff,
                                          RipFormat::dsdiffEM,   RipFormat::iso,
                                          RipFormat::isoPlusDSF, RipFormat::isoPlusDSDIFF};

QString displayName(RipFormat format);
std::optional<RipFormat> ripFormatFromDisplayName(QStringView name);
// The extractor arguments that select the format.
QStringList formatFlags(RipFormat format);
// Whether the format writes DSF files, the only ones "DSF no-pad" changes.
bool writesDsf(RipFormat format);

using RipChannels = RipChoice::Channels;

inline constexpr std::array allRipChannels{RipChannels::stereo, RipChannels::multichannel};

// The channel choice's display name, also its identity; the picker shows it translated, in
// the RipFormatting context.
const char *channelsText(RipChannels channels);
QString displayName(RipChannels channels);
std::optional<RipChannels> ripChannelsFromDisplayName(QStringView name);

// The user's Downloads folder, else the home folder, as an absolute path.
QString defaultOutputDirectory();

// Everything the screen edits for a rip; texts are kept exactly as typed.
struct RipSettings {
    QString inputPath;
    QString outputDir = defaultOutputDirectory();
    RipFormat format = RipFormat::dsf;
    RipChannels channels = RipChannels::stereo;
    bool convertDSTtoDSD = true;
    bool exportCUE = false;
    bool includePauses = false;
    bool dsfNoPad = false;
    bool artistInFolder = false;
    bool performerInFile = false;
    bool printOnly = false;
    bool concatenate = false;
    // After a done rip, a sha256sum manifest of what it wrote.
    bool writeManifest = false;
    QString trackSelection;
};

// Whether a source is set; a rip without one is refused.
bool hasSource(const RipSettings &settings);
// The first track a selection names ("1,9", "2-9") that a disc of `trackCount` tracks does not
// have, or nothing; the extractor itself reads what the selection's other parts mean.
std::optional<qint64> trackPastDisc(const QString &selection, qint64 trackCount);

// One of the nine rip options, the extractor's eight and the manifest: the switch in the
// settings, the controller property that edits it, and the extractor flag it adds where it
// applies. A new option is one row of ripOptions.
struct RipOption {
    bool RipSettings::*field;
    // The name of the RipController property the options grid binds.
    const char *property;
    // Empty for the manifest, which Tolvane writes itself.
    const char *flag = "";
    // Whether the flag means something for these settings; null when it always does.
    bool (*applies)(const RipSettings &) = nullptr;
    // The flag goes after the track selection it works on.
    bool withTracks = false;
};

bool dsfNoPadApplies(const RipSettings &settings);
// Whether tracks are selected, which is what "Concatenate selected" joins.
bool selectsTracks(const RipSettings &settings);

// In the order the options grid shows them and the extractor is given their flags.
inline constexpr std::array ripOptions{
    RipOption{&RipSettings::convertDSTtoDSD, "convertDSTtoDSD", "-c"},
    RipOption{&RipSettings::exportCUE, "exportCUE", "-C"},
    RipOption{&RipSettings::includePauses, "includePauses", "-b"},
    RipOption{&RipSettings::dsfNoPad, "dsfNoPad", "-z", dsfNoPadApplies},
    RipOption{&RipSettings::artistInFolder, "artistInFolder", "-A"},
    RipOption{&RipSettings::performerInFile, "performerInFile", "-a"},
    RipOption{&RipSettings::printOnly, "printOnly", "-P"},
    RipOption{&RipSettings::concatenate, "concatenate", "-k", selectsTracks, true},
    RipOption{&RipSettings::writeManifest, "writeManifest"},
};

// How many of the rip options are switched on, whether or not they apply to the format.
int enabledOptionsCount(const RipSettings &settings);

// The extractor's argument list for a rip with these settings; it always ends with -i SOURCE.
// A leading ~ in the source and the output folder is expanded; nothing else is resolved.
QStringList buildArgs(const RipSettings &settings);

// The output folder the extractor writes into: as typed, with a leading ~ expanded.
QString ripOutputDirectory(const RipSettings &settings);
// The folder the extractor's files land in: without an output folder, the working folder it
// inherits.
QString ripWrittenFolder(const RipSettings &settings);
