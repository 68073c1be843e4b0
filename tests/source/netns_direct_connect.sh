#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# The player check connects straight to the player even when the environment names a proxy.
# Inside a network namespace made here and removed on every way out, 10.87.1.1 runs a player on
# port 2002 and 10.87.1.2 a stand-in for an HTTP proxy on port 3128, which http_proxy and
# all_proxy point at. The stand-in must see no connection, the player exactly one, without a byte.
#   netns_direct_connect.sh SOURCEHELPER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/netns.sh"
helper=$1
require_network_namespaces

namespace=tvsource$$
work=$(mktemp -d)

cleanup() {
    ip netns del "$namespace" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

ip netns add "$namespace" 2>/dev/null || skip "cannot create network namespaces here"
ip -n "$namespace" link set lo up
ip -n "$namespace" addr add 10.87.1.1/32 dev lo
ip -n "$namespace" addr add 10.87.1.2/32 dev lo

# A user's environment with nothing but the proxy settings: no desktop whose own proxy settings
# would come first, and no exceptions. The empty extractor folder ends the check right after the
# connect.
proxy=http://10.87.1.2:3128
actual=$(ip netns exec "$namespace" env -i PATH="$PATH" HOME="$work" TOLVANE_RESOURCE_DIR="$work" \
    http_proxy=$proxy all_proxy=$proxy "$helper" 10.87.1.1 10.87.1.2 3128)
expected="status: netReady
player: 1 connections, 0 bytes
proxy: 0 connections, 0 bytes"
expect_report "$expected" "$actual"
echo "the check went straight to the player"
