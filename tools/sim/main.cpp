// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

// A stand-in for the SACD extractor: it accepts the extractor's command lines and either plays
// a test script (TOLVANE_SIM_SCRIPT) or shows made-up discs for demos. TOLVANE_SIM_ARGS_LOG
// names a file that each run appends its arguments to, one line, separated by tabs.
#include "commandline.h"
#include "demo.h"
#include "posixio.h"
#include "script.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

constexpr int scriptErrorStatus = 3;
constexpr std::size_t scriptSizeLimit = 16 * 1024 * 1024;

// A parent may hand down SIGINT ignored (background jobs of a shell) or blocked; the extractor
// must die by it like any console program.
void restoreStopSignals() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    const sigset_t stopSignals = sim::stopSignalSet();
    sigprocmask(SIG_UNBLOCK, &stopSignals, nullptr);
    // A vanished reader shows up as EPIPE, which writeAll turns into a quiet exit.
    std::signal(SIGPIPE, SIG_IGN);
}

int runScriptFile(const char *path, int argc, char **argv) {
    const std::optional<std::string> text = sim::readFile(path, scriptSizeLimit);
    if (!text) {
        sim::complain(std::string("sacd_extract simulator: cannot read the script ") + path);
        return scriptErrorStatus;
    }
    const sim::Script script = sim::parseScript(*text);
    if (!script.error.empty()) {
        sim::complain("sacd_extract simulator: " + std::string(path) + ", " + script.error);
        return scriptErrorStatus;
    }
    return sim::runScript(script, argc, argv);
}

// A test that drives the whole app reads there what each run was asked to do.
void logArguments(int argc, char **argv) {
    const char *path = std::getenv("TOLVANE_SIM_ARGS_LOG");
    if (!path || !*path)
        return;
    const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    std::string line;
    for (int i = 1; i < argc; ++i)
        line.append(i > 1 ? "\t" : "").append(argv[i]);
    sim::writeAll(fd, line + '\n');
    close(fd);
}

} // namespace

int main(int argc, char **argv) {
    restoreStopSignals();
    logArguments(argc, argv);
    const std::optional<sim::Invocation> invocation = sim::parseCommandLine(argc, argv);
    if (!invocation)
        return 1;
    const char *scriptPath = std::getenv("TOLVANE_SIM_SCRIPT");
    if (scriptPath && *scriptPath)
        return runScriptFile(scriptPath, argc, argv);
    return sim::runDemo(*invocation);
}
