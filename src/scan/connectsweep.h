// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <stop_token>
#include <vector>

namespace NetworkScanner {

// Called once per target with whether its TCP connect was accepted within the timeout.
using ConnectOutcome = std::function<void(std::size_t targetIndex, bool accepted)>;

// Tries a TCP connect to every target with non-blocking sockets multiplexed by epoll on the
// calling thread. Every probe gets its own full timeout. As many probes are in flight as the
// open-file budget allows; a target that cannot get a socket yet waits for a free one and is
// never reported as refused. No byte is exchanged; each socket is closed as soon as its outcome
// is known. Blocks until every target is reported, until `stop` is requested, after which
// nothing more is reported, or until the system has let no probe start for `stallLimit` while
// none was in flight. Returns 0, or in that last case the errno of the shortage; the targets
// not yet probed are then not reported.
int connectToAll(const std::vector<sockaddr_in> &targets, std::chrono::milliseconds timeout,
                 const ConnectOutcome &onOutcome, std::stop_token stop);

// How long a sweep waits for a descriptor when it has no probe in flight.
inline constexpr std::chrono::seconds stallLimit{2};

} // namespace NetworkScanner
