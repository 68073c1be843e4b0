// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// Writes all of data to fd with write(2), retrying partial writes. When the reader has gone
// away the process ends quietly with status 0: there is nobody left to tell.
void writeAll(int fd, std::string_view data);

// Writes text count times to fd in large writes, so that floods of many megabytes go fast.
void writeRepeated(int fd, std::string_view text, std::uint64_t count);

// SIGINT and SIGTERM, the two signals that stop an extractor.
sigset_t stopSignalSet();

// Reads fd to its end and returns how many bytes it held, or nothing when it cannot be read.
std::optional<std::uint64_t> countToEnd(int fd);

// One line of diagnostics on stderr, a line feed added.
void complain(std::string_view message);

// The whole file, or nothing when it cannot be read or is longer than limit bytes.
std::optional<std::string> readFile(const std::string &path, std::size_t limit);

} // namespace sim
