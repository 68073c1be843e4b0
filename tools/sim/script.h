// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// One step of a test script, e.g. "out Completed: 5%\r" or "sleep 200".
struct Step {
    enum class Kind {
        out,
        err,
        repeat,
        flood,
        sleep,
        waitSignal,
        ignoreTerm,
        ignoreInt,
        exit,
        kill,
        args,
        readStdin
    };
    Kind kind;
    std::uint64_t number = 0; // repeat count, flood bytes, milliseconds, exit code or signal
    std::string text;         // decoded output text, or the file of the args step
};

struct Script {
    std::vector<Step> steps;
    std::string error; // the first malformed line, with its number; empty when all parsed
};

// Decodes \n \r \t \\ and \xHH; returns false on any other or an incomplete escape.
bool decodeEscapes(std::string_view text, std::string &decoded);

Script parseScript(std::string_view text);

// Runs the steps and returns the exit status; kill steps end the process by the signal.
int runScript(const Script &script, int argc, char **argv);

} // namespace sim
