// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "script.h"

#include "posixio.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace sim {

namespace {

struct SignalName {
    std::string_view name;
    int number;
};

// Only signals whose default action ends the process, so a kill step always dies.
constexpr std::array<SignalName, 15> signalNames{{{"HUP", SIGHUP},
                                                  {"INT", SIGINT},
                                                  {"QUIT", SIGQUIT},
                                                  {"ILL", SIGILL},
                                                  {"TRAP", SIGTRAP},
                                                  {"ABRT", SIGABRT},
                                                  {"BUS", SIGBUS},
                                                  {"FPE", SIGFPE},
                                                  {"KILL", SIGKILL},
                                                  {"USR1", SIGUSR1},
                                                  {"SEGV", SIGSEGV},
                                                  {"USR2", SIGUSR2},
                                                  {"PIPE", SIGPIPE},
                                                  {"ALRM", SIGALRM},
                                                  {"TERM", SIGTERM}}};

// The whole text must be decimal digits: a sign, a blank or anything after the number makes it
// fail, as does a value beyond 64 bits.
std::optional<std::uint64_t> parseNumber(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Takes "SIGTERM", "TERM" or the number, in capitals only. A number has to be in signalNames as
// well, so 0 or a stop signal is turned down like an unknown name.
std::optional<int> parseSignal(std::string_view text) {
    if (text.starts_with("SIG"))
        text.remove_prefix(3);
    const std::optional<std::uint64_t> number = parseNumber(text);
    for (const SignalName &signal : signalNames) {
        if (text == signal.name || (number && *number == std::uint64_t(signal.number)))
            return signal.number;
    }
    return std::nullopt;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Splits "word rest" at the first space; rest keeps any further spaces as text.
std::pair<std::string_view, std::string_view> splitWord(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos)
        return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

// Parses one non-blank, non-comment line; returns an error text when it is malformed.
std::string parseStep(std::string_view line, Step &step) {
    // Only the one space after the command is removed. Further spaces belong to rest, so "out  hi"
    // writes " hi" with its leading space, while "sleep  5" fails because parseNumber takes no
    // blanks.
    const auto [command, rest] = splitWord(line);
    // These two helpers store the operand in step and say whether it was valid, so a branch only
    // has to choose its error text.
    const auto needNumber = [&step](std::string_view text) {
        const std::optional<std::uint64_t> number = parseNumber(text);
        step.number = number.value_or(0);
        return number.has_value();
    };
    const auto needText = [&step](std::string_view text) { return decodeEscapes(text, step.text); };

    if (command == "out" || command == "err") {
        // No line feed is added to the text; a script that wants one writes \n.
        step.kind = command == "out" ? Step::Kind::out : Step::Kind::err;
        return needText(rest) ? "" : "bad escape in text";
    }
    if (command == "repeat" || command == "flood") {
        // Both take a number and a text, but runScript reads the number differently: copies of the
        // text for repeat, bytes to write for flood.
        step.kind = command == "repeat" ? Step::Kind::repeat : Step::Kind::flood;
        const auto [count, text] = splitWord(rest);
        // "flood forever TEXT" writes until the reader goes or a signal ends the simulator.
        if (step.kind == Step::Kind::flood && count == "forever")
            step.number = std::numeric_limits<std::uint64_t>::max();
        else if (!needNumber(count))
            return "expected a count";
        if (!needText(text))
            return "bad escape in text";
        // A count of 0 may go without a text, since nothing is written then.
        return step.text.empty() && step.number > 0 ? "no text to write" : "";
    }
    if (command == "sleep") {
        step.kind = Step::Kind::sleep;
        return needNumber(rest) ? "" : "expected milliseconds";
    }
    if (command == "wait-signal") {
        step.kind = Step::Kind::waitSignal;
        return rest.empty() ? "" : "wait-signal takes nothing";
    }
    if (command == "read-stdin") {
        step.kind = Step::Kind::readStdin;
        return rest.empty() ? "" : "read-stdin takes nothing";
    }
    if (command == "ignore-term" || command == "ignore-int") {
        step.kind = command == "ignore-term" ? Step::Kind::ignoreTerm : Step::Kind::ignoreInt;
        return rest.empty() ? "" : std::string(command) + " takes nothing";
    }
    if (command == "exit") {
        step.kind = Step::Kind::exit;
        // A parent gets only the low 8 bits of an exit status, so a larger code would reach it as
        // a different one.
        return needNumber(rest) && step.number <= 255 ? "" : "expected an exit code 0-255";
    }
    if (command == "kill") {
        step.kind = Step::Kind::kill;
        const std::optional<int> signal = parseSignal(rest);
        step.number = std::uint64_t(signal.value_or(0));
        return signal ? "" : "unknown signal";
    }
    if (command == "args") {
        step.kind = Step::Kind::args;
        // The file name is taken as it stands: escapes are not decoded, and spaces are part of it.
        step.text = rest;
        return rest.empty() ? "expected a file" : "";
    }
    return "unknown step";
}

void sleepMilliseconds(std::uint64_t milliseconds) {
    // 1500 ms become 1 s and 500000000 ns; the nanosecond part has to stay below one second or
    // nanosleep refuses it.
    timespec remaining{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1000000L};
    // When a signal handler interrupts the sleep, nanosleep stores the time still left in
    // remaining, so the loop sleeps only for that and not from the start.
    while (nanosleep(&remaining, &remaining) < 0 && errno == EINTR) {
    }
}

[[noreturn]] void dieBySignal(int signal) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore); // a scripted crash leaves no core file behind
    // Earlier steps or the parent may have left the signal ignored, handled or blocked. It needs
    // both its default action and an open mask, or raise would return and the parent would see an
    // exit code instead of a death by signal.
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    // Reached only if raise did not end the process. The function must not return, and 128 plus
    // the number is the status a shell reports for such a death.
    _exit(128 + signal);
}

// Writes one argument per line without the program name, replacing what the file held. The return
// value is 0 or the exit status with which runScript then ends.
int writeArguments(const std::string &file, int argc, char **argv) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        complain("sacd_extract: cannot write the arguments to " + file);
        return 3;
    }
    std::string lines;
    for (int i = 1; i < argc; ++i)
        lines.append(argv[i]).push_back('\n');
    writeAll(fd, lines);
    close(fd);
    return 0;
}

// Written by the handler and read by the loop in waitForSignal; volatile sig_atomic_t is the type
// the language provides for that.
volatile sig_atomic_t caughtSignal = 0;

void recordSignal(int signal) {
    caughtSignal = signal;
}

// A wait-signal step is armed before the output steps that lead up to it: a test that sees
// that output may signal at once, and the signal is held until the wait instead of killing.
void armSignalWait() {
    const sigset_t set = stopSignalSet();
    // Blocking comes before the handlers are installed, so a signal that arrives from here on
    // stays pending until waitForSignal opens the mask.
    sigprocmask(SIG_BLOCK, &set, nullptr);
    struct sigaction action {};
    action.sa_handler = recordSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Needs armSignalWait to have run: SIGINT and SIGTERM are blocked on entry and recordSignal is
// their handler.
void waitForSignal() {
    sigset_t waitMask;
    // With a null set the call changes nothing and only reads the current mask. The two stop
    // signals are then taken out, while any other blocked signal stays blocked during the wait.
    sigprocmask(SIG_BLOCK, nullptr, &waitMask);
    sigdelset(&waitMask, SIGINT);
    sigdelset(&waitMask, SIGTERM);
    // Clears what an earlier wait recorded. No signal gets lost here, because both are still
    // blocked and the handler cannot run yet.
    caughtSignal = 0;
    // sigsuspend opens the mask and sleeps in one step, so a signal held since arming ends the
    // wait at once. Unblocking first and pausing afterwards could let it slip in between and leave
    // the process asleep. The loop covers wakeups by other signals.
    while (caughtSignal == 0)
        sigsuspend(&waitMask);
    const sigset_t set = stopSignalSet();
    // Unblocked while recordSignal is still installed: a second stop signal that is pending goes
    // to the handler. With the default action restored first, it would kill the process here.
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    // From here on a stop signal kills again. This also replaces an ignore-term or ignore-int from
    // before the wait, so a script that wants to stay deaf afterwards puts that step after
    // wait-signal.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

// The steps that may stand between arming and the wait. A kind that is not listed, such as sleep
// or exit, ends the look-ahead in leadsToSignalWait.
bool writesOnly(Step::Kind kind) {
    return kind == Step::Kind::out || kind == Step::Kind::err || kind == Step::Kind::repeat ||
           kind == Step::Kind::flood || kind == Step::Kind::args;
}

// Looks from index past output steps to the first other step. For "out, err, wait-signal" it is
// true from the first step on; for "sleep, out, wait-signal" only from the second, so a signal
// during the sleep still has its usual effect. It is also true at the wait itself, which arms a
// wait with no output before it.
bool leadsToSignalWait(const std::vector<Step> &steps, std::size_t index) {
    for (; index < steps.size(); ++index) {
        if (!writesOnly(steps[index].kind))
            return steps[index].kind == Step::Kind::waitSignal;
    }
    return false;
}

} // namespace

// On false, decoded holds the part before the bad escape, so the caller must not use it.
bool decodeEscapes(std::string_view text, std::string &decoded) {
    decoded.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            decoded.push_back(text[i]);
            continue;
        }
        // A lone backslash at the end has nothing to escape.
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case 'n':
            decoded.push_back('\n');
            break;
        case 'r':
            decoded.push_back('\r');
            break;
        case 't':
            decoded.push_back('\t');
            break;
        case '\\':
            decoded.push_back('\\');
            break;
        case 'x': {
            // Exactly two digits are required, and the bounds are checked before each is read.
            // "\x41" gives 4 * 16 + 1 = 65, the letter A, while "\x4" at the end of the text
            // fails.
            const int high = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0)
                return false;
            decoded.push_back(char(high * 16 + low));
            // Skips the two digits; the x itself is passed by the loop's own step.
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// Stops at the first bad line. A non-empty error is the sign of failure, and steps may then hold
// the lines before it, so the caller checks error before running anything.
Script parseScript(std::string_view text) {
    Script script;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // what an editor shows.
        ++lineNumber;
        // A comment needs its '#' in the first column. An indented one goes to parseStep, where
        // the leading space makes the command empty and gives "unknown step".
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.starts_with('#'))
            continue;
        Step step{};
        const std::string error = parseStep(line, step);
        if (!error.empty()) {
            script.error =
                "line " + std::to_string(lineNumber) + ": " + error + ": " + std::string(line);
            return script;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

// Runs the steps in order until one ends the process or returns a status. The result is the
// simulator's exit status.
int runScript(const Script &script, int argc, char **argv) {
    bool signalWaitArmed = false;
    for (std::size_t index = 0; index < script.steps.size(); ++index) {
        // Checked before every step, so the signals are held before the first byte of output
        // leading to a wait is written. The flag keeps the later steps of the same run of output
        // from arming again.
        if (!signalWaitArmed && leadsToSignalWait(script.steps, index)) {
            armSignalWait();
            signalWaitArmed = true;
        }
        const Step &step = script.steps[index];
        switch (step.kind) {
        case Step::Kind::out:
            writeAll(STDOUT_FILENO, step.text);
            break;
        case Step::Kind::err:
            writeAll(STDERR_FILENO, step.text);
            break;
        case Step::Kind::repeat:
            writeRepeated(STDOUT_FILENO, step.text, step.number);
            break;
        case Step::Kind::flood: {
            const std::uint64_t size = step.text.size();
            // Bytes are rounded up to whole copies: 100 bytes of a 7-byte text give 14 + 1 = 15
            // copies, 105 bytes in all. Adding size - 1 before dividing would overflow for "flood
            // forever", whose number is the largest 64-bit value. The test for 0 covers "flood 0"
            // without a text, which parseStep lets through.
            const std::uint64_t copies =
                size == 0 ? 0 : step.number / size + (step.number % size != 0);
            writeRepeated(STDOUT_FILENO, step.text, copies);
            break;
        }
        case Step::Kind::sleep:
            sleepMilliseconds(step.number);
            break;
        case Step::Kind::waitSignal:
            waitForSignal();
            // waitForSignal has put the default actions back, so a later wait-signal must be armed
            // anew.
            signalWaitArmed = false;
            break;
        case Step::Kind::ignoreTerm:
            // A stuck child: only SIGKILL ends it from here on.
            std::signal(SIGTERM, SIG_IGN);
            break;
        case Step::Kind::ignoreInt:
            // Deaf to Stop: SIGTERM or SIGKILL has to follow.
            std::signal(SIGINT, SIG_IGN);
            break;
        case Step::Kind::exit:
            return int(step.number);
        case Step::Kind::kill:
            // Does not return, which is why no break follows.
            dieBySignal(int(step.number));
        case Step::Kind::args:
            // A script whose arguments could not be saved ends here, with the remaining steps not
            // run.
            if (const int status = writeArguments(step.text, argc, argv); status != 0)
                return status;
            break;
        case Step::Kind::readStdin: {
            // Stands in for an extractor that asks a question: it blocks until end-of-file.
            const std::optional<std::uint64_t> bytes = countToEnd(STDIN_FILENO);
            writeAll(STDOUT_FILENO, bytes ? "stdin: " + std::to_string(*bytes) + " bytes\n"
                                          : std::string("stdin: unreadable\n"));
            break;
        }
        }
    }
    // A script without an exit step, even an empty one, counts as a successful run.
    return 0;
}

} // namespace sim
