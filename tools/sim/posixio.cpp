// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "posixio.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace sim {

namespace {

constexpr std::size_t largeWriteBytes = 64 * 1024;

// A descriptor inherited in non-blocking mode makes write(2) fail with EAGAIN when the pipe is
// full and read(2) when it is empty; waiting for it to be ready keeps the data complete.
void waitUntil(int fd, short event) {
    // No time limit. poll also returns on a hangup or an error, which the caller's next read or
    // write then reports.
    pollfd entry{fd, event, 0};
    while (poll(&entry, 1, -1) < 0 && errno == EINTR) {
    }
}

} // namespace

void writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = write(fd, data.data(), data.size());
        if (written >= 0) {
            // A pipe may take only part of the data; the loop goes on with the rest.
            data.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            waitUntil(fd, POLLOUT);
            continue;
        }
        // With SIGPIPE ignored, a closed pipe arrives here as EPIPE. _exit ends the process on the
        // spot, without exit handlers or flushing of stdio buffers.
        _exit(0);
    }
}

void writeRepeated(int fd, std::string_view text, std::uint64_t count) {
    if (text.empty() || count == 0)
        return;
    // At least 1, so a text longer than largeWriteBytes goes out one copy at a time. A text of 100
    // bytes gives 655 copies per write.
    const std::uint64_t copiesPerWrite = std::max<std::uint64_t>(1, largeWriteBytes / text.size());
    std::string block;
    block.reserve(std::min(copiesPerWrite, count) * text.size());
    for (std::uint64_t i = 0; i < std::min(copiesPerWrite, count); ++i)
        block.append(text);
    while (count >= copiesPerWrite) {
        writeAll(fd, block);
        count -= copiesPerWrite;
    }
    // Fewer than copiesPerWrite copies are left here, possibly none. With 1000 copies of 100
    // bytes, one block of 655 went out above and this writes the other 345. When count was small
    // from the start, the block holds just those copies.
    writeAll(fd, std::string_view(block).substr(0, count * text.size()));
}

sigset_t stopSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

std::optional<std::uint64_t> countToEnd(int fd) {
    std::uint64_t total = 0;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count == 0)
            return total;
        if (count > 0) {
            total += std::uint64_t(count);
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return std::nullopt;
        waitUntil(fd, POLLIN);
    }
}

void complain(std::string_view message) {
    // Built as one string so that the message and its line feed go out in the same write.
    std::string line(message);
    line.push_back('\n');
    writeAll(STDERR_FILENO, line);
}

std::optional<std::string> readFile(const std::string &path, std::size_t limit) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string contents;
    char buffer[16 * 1024];
    ssize_t count = 0;
    // Reading stops once the limit is passed, so a huge or endless file costs at most one buffer
    // beyond it.
    while (contents.size() <= limit && (count = read(fd, buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            break;
        contents.append(buffer, std::size_t(count));
    }
    close(fd);
    // A negative count is a failed read. A file of exactly limit bytes still passes.
    if (count < 0 || contents.size() > limit)
        return std::nullopt;
    return contents;
}

} // namespace sim
