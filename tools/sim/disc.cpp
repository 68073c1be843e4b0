// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "disc.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace sim {

namespace {

// File names may be 255 bytes long; a track number and a suffix take up to 16 more.
constexpr std::size_t longestName = 239;

// The result is a view into the caller's text, nothing is copied. Blank text has to return early:
// both searches would give npos, and substr(npos) throws.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The lines are views into text, so text must outlive them. A final line feed adds no empty last
// line, but blank lines in between are kept: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // CRLF files must work too: parseDiscDescription compares the first line exactly, and a
        // leftover '\r' would make it fail.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// "Track 3: Rondo (02:10)" gives "Rondo (02:10)"; "Track 3" alone gives "Track 3".
std::optional<std::string> trackTitle(std::string_view line) {
    line = trimmed(line);
    if (!line.starts_with("Track ") && !line.starts_with("Track\t"))
        return std::nullopt;
    const std::string_view afterWord = trimmed(line.substr(6));
    const std::size_t digitsEnd = afterWord.find_first_not_of("0123456789");
    // A number must follow the word, so "Track listing" is not taken for a track.
    if (digitsEnd == 0 || afterWord.empty())
        return std::nullopt;
    // digitsEnd is npos when only digits follow, as in "Track 3"; std::min turns that into the
    // size, which leaves rest empty instead of making substr throw.
    std::string_view rest = afterWord.substr(std::min(digitsEnd, afterWord.size()));
    if (rest.starts_with(':'))
        rest.remove_prefix(1);
    rest = trimmed(rest);
    if (rest.empty())
        return std::string(line);
    return std::string(rest);
}

// The 32-bit FNV-1a hash. It depends on the bytes of the text alone, which is what lets inventDisc
// give the same disc for the same title. The cast keeps bytes above 0x7f from being sign-extended
// where char is signed.
std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// 130 seconds give "02:10". Minutes wrap at 100, so the text is always five characters long.
std::string minutesAndSeconds(unsigned seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u", seconds / 60 % 100, seconds % 60);
    return text;
}

} // namespace

std::optional<Disc> parseDiscDescription(std::string_view text) {
    std::vector<std::string_view> lines = splitLines(text);
    if (lines.empty() || lines.front() != discDescriptionMark)
        return std::nullopt;
    // The mark itself must not show up in the listing.
    lines.erase(lines.begin());
    Disc disc;
    for (const std::string_view line : lines) {
        disc.listing.emplace_back(line);
        // Each line is already in the listing; this only picks out names. The first non-empty
        // title and artist win, so a bare "Title:" leaves the place open for a later line.
        if (const std::optional<std::string> title = trackTitle(line))
            disc.trackTitles.push_back(*title);
        else if (disc.title.empty() && trimmed(line).starts_with("Title:"))
            disc.title = trimmed(trimmed(line).substr(6));
        else if (disc.artist.empty() && trimmed(line).starts_with("Artist:"))
            disc.artist = trimmed(trimmed(line).substr(7));
    }
    if (disc.title.empty())
        disc.title = "Untitled";
    return disc;
}

Disc inventDisc(std::string_view title) {
    static constexpr std::array<std::string_view, 8> pieces{
        "Prelude", "Aria", "Nocturne", "Rondo", "Intermezzo", "Serenade", "Etude", "Finale"};
    const std::uint32_t hash = fnv1a(title);
    // 3 to 8 tracks. More than 8 would repeat names, since there are only 8 pieces.
    const std::size_t trackCount = 3 + hash % 6;
    Disc disc;
    disc.title = title;
    disc.artist = "Tolvane Simulated Ensemble";
    disc.listing = {"Title: " + disc.title, "Artist: " + disc.artist,
                    "Area: 2 Channel Stereo, " + std::to_string(trackCount) + " tracks"};
    for (std::size_t i = 0; i < trackCount; ++i) {
        // Stepping by 3 through 8 names gives each track a different one.
        const std::string piece(pieces[(hash / 7 + i * 3) % pieces.size()]);
        // Between 120 and 419 seconds, that is 02:00 to 06:59. Each track shifts the hash by
        // another amount to vary the length.
        const unsigned seconds = 120 + (hash >> (i % 16)) % 300;
        disc.trackTitles.push_back(piece);
        disc.listing.push_back("  Track " + std::to_string(i + 1) + ": " + piece + " (" +
                               minutesAndSeconds(seconds) + ")");
    }
    return disc;
}

std::string titleFromPath(std::string_view name) {
    if (const std::size_t slash = name.find_last_of('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // The folder part is gone by now, so a dot in a folder name does not count. Only the last
    // suffix is cut, "Album.v2.iso" gives "Album.v2", and a leading dot stays: ".iso" is kept
    // whole.
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return name.empty() ? std::string("Untitled") : std::string(name);
}

std::vector<std::string> bannerLines() {
    return {"sacd_extract (Tolvane extractor simulator): a made-up disc, nothing is read",
            "Enhanced by the Tolvane test tools; this is not a real extractor"};
}

std::string fileNameFor(std::string_view title) {
    std::string name;
    for (const char c : title) {
        if (c == '/')
            name.push_back('-');
        else if (c == '[')
            name.push_back('(');
        else if (c == ']')
            name.push_back(')');
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            name.push_back(' ');
        else
            name.push_back(c);
    }
    if (name.size() > longestName) {
        // Cut at the start of a UTF-8 character, never inside one.
        std::size_t cut = longestName;
        // name[cut] is the first byte to go. If a three-byte character fills bytes 238 to 240,
        // byte 239 is a continuation byte (10xxxxxx), so cut steps back to 238 and the whole
        // character is dropped.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0) == 0x80)
            --cut;
        name.resize(cut);
    }
    if (trimmed(name).empty() || name == "." || name == "..")
        return "Untitled";
    return name;
}

std::string albumFolderFor(const Disc &disc, bool withArtist) {
    // Artist and title are joined before the conversion, so the length limit covers the whole
    // folder name and a slash in either part is replaced.
    if (withArtist && !disc.artist.empty())
        return fileNameFor(disc.artist + " - " + disc.title);
    return fileNameFor(disc.title);
}

} // namespace sim
