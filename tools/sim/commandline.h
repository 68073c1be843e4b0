// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <optional>
#include <string>

namespace sim {

// What the extractor was asked to do; only the parts the simulator acts on are kept.
struct Invocation {
    bool printOnly = false;      // -P
    bool multichannel = false;   // -m
    bool isoImage = false;       // -I
    bool isoWithTracks = false;  // -w
    bool dsdiff = false;         // -p
    bool editMaster = false;     // -e
    bool artistInFolder = false; // -A
    std::string trackSelection;  // -t
    std::string outputDir;       // -o
    std::string source;          // -i, may be empty
};

// Parses the extractor's command line. On a malformed one it prints the usage on stderr and
// returns nothing.
std::optional<Invocation> parseCommandLine(int argc, char **argv);

} // namespace sim
