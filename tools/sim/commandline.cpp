// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "commandline.h"

#include "posixio.h"

#include <unistd.h>

namespace sim {

namespace {

// Turns the arguments into an Invocation through getopt, starting from the struct's defaults.
// Repeated options overwrite earlier ones, so the last of -2 and -m decides the area. Malformed
// input leaves through reject(), and whether the source exists is left to the code that opens it.
constexpr const char *usage =
    "usage: sacd_extract [-2|-m] [-s|-p|-e|-I] [-w] [-c] [-C] [-b] [-z] [-A] [-a] [-P] [-k]\n"
    "                    [-t TRACKS] [-o DIR] [-y DIR] -i ISO_OR_HOST:PORT\n"
    "(Tolvane extractor simulator: it reads no disc and writes files of silence)";

std::optional<Invocation> reject(const std::string &reason) {
    complain("sacd_extract: " + reason);
    complain(usage);
    return std::nullopt;
}

} // namespace

std::optional<Invocation> parseCommandLine(int argc, char **argv) {
    Invocation invocation;
    bool sourceGiven = false;
    // getopt keeps its state in globals: this silences its own messages, and resetting optind
    // starts the scan at the first argument.
    opterr = 0;
    optind = 1;
    // '+' stops at the first operand, ':' reports a missing value as ':' instead of printing.
    const char *const options = "+:2mspeIwcCbzAaPkt:o:y:i:";
    for (int option; (option = getopt(argc, argv, options)) != -1;) {
        switch (option) {
        case 'P':
            invocation.printOnly = true;
            break;
        case 'm':
            invocation.multichannel = true;
            break;
        case '2':
            invocation.multichannel = false;
            break;
        case 'I':
            invocation.isoImage = true;
            break;
        case 'w':
            invocation.isoWithTracks = true;
            break;
        case 'p':
            invocation.dsdiff = true;
            break;
        case 'e':
            invocation.editMaster = true;
            break;
        case 'A':
            invocation.artistInFolder = true;
            break;
        case 't':
            invocation.trackSelection = optarg;
            break;
        case 'o':
            invocation.outputDir = optarg;
            break;
        case 'i':
            invocation.source = optarg;
            sourceGiven = true;
            break;
        // The option's letter is in optopt here, so a trailing -t reports "option -t needs a
        // value".
        case ':':
            return reject(std::string("option -") + char(optopt) + " needs a value");
        case '?':
            return reject(std::string("unknown option -") + char(optopt));
        // Reached by -s, -c, -C, -b, -z, -a, -k and -y; getopt has already consumed the value of
        // -y.
        default:
            break; // the remaining flags change nothing the simulator writes
        }
    }
    // With "-i disc.iso extra" the scan stops at index 3 of 4, so "extra" is refused.
    if (optind < argc)
        return reject(std::string("unexpected argument ") + argv[optind]);
    // A flag rather than a test for an empty source, because -i "" passes here and is refused
    // later by openDisc().
    if (!sourceGiven)
        return reject("no input given (-i)");
    return invocation;
}

} // namespace sim
