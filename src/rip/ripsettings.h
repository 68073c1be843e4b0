// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>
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
    // The box's label, its tooltip and what it does for a reader where the label does not say
    // it all; untranslated, in the options grid's context "OptionsCard".
    const char *title = "";
    const char *toolTip = "";
    const char *explanation = "";
    // Why the box is disabled where the flag does not apply; empty: the tooltip says it.
    const char *notApplying = "";
};

bool dsfNoPadApplies(const RipSettings &settings);
// Whether tracks are selected, which is what "Concatenate selected" joins.
bool selectsTracks(const RipSettings &settings);

// In the order the options grid shows them and the extractor is given their flags.
inline constexpr std::array ripOptions{
    RipOption{.field = &RipSettings::convertDSTtoDSD,
              .property = "convertDSTtoDSD",
              .flag = "-c",
              .title = QT_TRANSLATE_NOOP("OptionsCard", "Convert DST → DSD")},
    RipOption{.field = &RipSettings::exportCUE,
              .property = "exportCUE",
              .flag = "-C",
              .title = QT_TRANSLATE_NOOP("OptionsCard", "Export CUE sheet")},
    RipOption{.field = &RipSettings::includePauses,
              .property = "includePauses",
              .flag = "-b",
              .title = QT_TRANSLATE_NOOP("OptionsCard", "Include pauses")},
    RipOption{.field = &RipSettings::dsfNoPad,
              .property = "dsfNoPad",
              .flag = "-z",
              .applies = dsfNoPadApplies,
              .title = QT_TRANSLATE_NOOP("OptionsCard", "DSF no-pad"),
              .notApplying = QT_TRANSLATE_NOOP("OptionsCard", "Applies to DSF output only")},
    RipOption{.field = &RipSettings::artistInFolder,
              .property = "artistInFolder",
              .flag = "-A",
              .title = QT_TRANSLATE_NOOP("OptionsCard", "Artist in folder")},
    RipOption{.field = &RipSettings::performerInFile,
              .property = "performerInFile",
              .flag = "-a",
              .title = QT_TRANSLATE_NOOP("OptionsCard", "Performer in filename")},
    RipOption{.field = &RipSettings::printOnly,
              .property = "printOnly",
              .flag = "-P",
              .title = QT_TRANSLATE_NOOP("OptionsCard", "Print only (no rip)")},
    RipOption{
        .field = &RipSettings::concatenate,
        .property = "concatenate",
        .flag = "-k",
        .applies = selectsTracks,
        .withTracks = true,
        .title = QT_TRANSLATE_NOOP("OptionsCard", "Concatenate selected"),
        .toolTip = QT_TRANSLATE_NOOP(
            "OptionsCard", "Merge selected tracks (-t) into a single file. Needs Tracks set.")},
    RipOption{
        .field = &RipSettings::writeManifest,
        .property = "writeManifest",
        .title = QT_TRANSLATE_NOOP("OptionsCard", "Write checksums"),
        .explanation = QT_TRANSLATE_NOOP(
            "OptionsCard", "After the rip, a SHA-256 list of the written files for sha256sum -c")},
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
