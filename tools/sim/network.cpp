// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "network.h"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

namespace {

// Monotonic time, so setting the system clock neither shortens nor extends a deadline.
long long nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// Starts a non-blocking connect and waits for its outcome no longer than the deadline that
// canConnect shares among its candidates.
bool connectOne(const addrinfo &candidate, long long deadlineMs) {
    const int fd = socket(candidate.ai_family, candidate.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                          candidate.ai_protocol);
    if (fd < 0)
        return false;
    bool connected = connect(fd, candidate.ai_addr, candidate.ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd entry{fd, POLLOUT, 0};
        int ready;
        do {
            // Worked out anew after each interrupted poll, so signals cannot stretch the wait.
            // With no time left it counts as a timeout.
            const long long leftMs = deadlineMs - nowMs();
            ready = leftMs > 0 ? poll(&entry, 1, int(leftMs)) : 0;
        } while (ready < 0 && errno == EINTR);
        int error = 0;
        socklen_t length = sizeof error;
        // A refused connection also wakes poll, so readiness alone proves nothing; SO_ERROR holds
        // the real result.
        connected =
            ready > 0 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    close(fd);
    return connected;
}

} // namespace

std::optional<PlayerAddress> parsePlayerAddress(std::string_view source) {
    const std::size_t colon = source.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    std::string_view host = source.substr(0, colon);
    const std::string_view port = source.substr(colon + 1);
    unsigned number = 0;
    // from_chars accepts no sign or blank for an unsigned number, and the check on end turns down
    // trailing text such as "80x".
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (port.empty() || error != std::errc() || end != port.data() + port.size() || number == 0 ||
        number > 65535)
        return std::nullopt;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    return PlayerAddress{std::string(host), std::string(port)};
}

bool canConnect(const PlayerAddress &address, int timeoutMs) {
    // One deadline for all addresses of the host, with the time spent on the name lookup counted
    // in. A host with several addresses does not get timeoutMs for each.
    const long long deadlineMs = nowMs() + timeoutMs;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo *candidates = nullptr;
    if (getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &candidates) != 0)
        return false;
    bool connected = false;
    for (const addrinfo *candidate = candidates; candidate && !connected;
         candidate = candidate->ai_next)
        connected = connectOne(*candidate, deadlineMs);
    freeaddrinfo(candidates);
    return connected;
}

} // namespace sim
