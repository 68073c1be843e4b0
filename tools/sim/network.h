// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sim {

struct PlayerAddress {
    std::string host;
    std::string port;
};

// "host:port" split at the last colon, port 1-65535; "[::1]:2002" loses its brackets.
std::optional<PlayerAddress> parsePlayerAddress(std::string_view source);

// A plain TCP connect, closed at once without a byte sent; false after timeoutMs or an error.
bool canConnect(const PlayerAddress &address, int timeoutMs);

} // namespace sim
