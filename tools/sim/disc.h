// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// A made-up disc: what -P prints after the banner, and the tracks a rip writes.
struct Disc {
    std::string title;
    // Empty when the description names none.
    std::string artist;
    std::vector<std::string> listing;
    std::vector<std::string> trackTitles;
};

// The first line of a text file that describes a disc; the lines after it are the listing.
inline constexpr std::string_view discDescriptionMark = "#tolvane-sim-disc";

// Reads a disc description ("#tolvane-sim-disc", then listing lines with "Title: ...",
// "Artist: ..." and "Track N: ..." lines); nothing when the text is not one.
std::optional<Disc> parseDiscDescription(std::string_view text);

// A disc with a handful of tracks, always the same for the same title.
Disc inventDisc(std::string_view title);

// "/discs/Some Album.iso" gives "Some Album".
std::string titleFromPath(std::string_view path);

// The extractor's banner, which says plainly what prints it.
std::vector<std::string> bannerLines();

// A track or album title as a file name: no path separators, no square brackets (progress
// lines put the file name in brackets), no control characters, and short enough for any
// Linux file system with a track number before it and a suffix after it.
std::string fileNameFor(std::string_view title);

// The folder a disc's tracks go into: named for the album, with the artist before it when
// `withArtist` ("Artist - Album") and the disc names one.
std::string albumFolderFor(const Disc &disc, bool withArtist);

} // namespace sim
