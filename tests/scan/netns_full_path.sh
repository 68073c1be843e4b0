#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# The whole road of a network scan, from the interface list to the listed players, inside two
# network namespaces made here and removed on every way out. The scanning side has 10.87.0.1/24
# on a veth whose peer, in the players' namespace, has 10.87.0.9 and 10.87.0.10; the three
# addresses run a player on port 2002, every other host of the /24 never answers. A second
# interface with 192.168.77.1/24 is down and must not be swept.
#   netns_full_path.sh SCANHELPER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common/netns.sh"
helper=$1
require_network_namespaces

tag=tvscan$$
scanner=$tag-scanner
players=$tag-players
work=$(mktemp -d)
listeners=()

cleanup() {
    for pid in "${listeners[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    ip netns del "$scanner" 2>/dev/null || true
    ip netns del "$players" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

ip netns add "$scanner" 2>/dev/null || skip "cannot create network namespaces here"
ip netns add "$players"
ip link add "${tag}a" netns "$scanner" type veth peer name "${tag}b" netns "$players" ||
    skip "cannot create veth interfaces here"
ip link add "${tag}c" netns "$scanner" type veth peer name "${tag}d" netns "$scanner"

ip -n "$scanner" link set lo up
ip -n "$scanner" addr add 10.87.0.1/24 dev "${tag}a"
ip -n "$scanner" link set "${tag}a" up
ip -n "$scanner" addr add 192.168.77.1/24 dev "${tag}c"
ip -n "$players" link set lo up
ip -n "$players" addr add 10.87.0.9/24 dev "${tag}b"
ip -n "$players" addr add 10.87.0.10/24 dev "${tag}b"
ip -n "$players" link set "${tag}b" up

start_players() {
    local namespace=$1 log=$work/$1.log
    shift
    ip netns exec "$namespace" "$helper" listen 2002 "$@" >"$log" 2>&1 &
    listeners+=($!)
    for _ in $(seq 100); do
        grep -q '^listening' "$log" && return 0
        sleep 0.1
    done
    echo "players in $namespace did not start:"
    cat "$log"
    exit 1
}
expect_scan() {
    local expected=$1 actual
    actual=$(ip netns exec "$scanner" "$helper" scan)
    expect_report "$expected" "$actual"
}

start_players "$scanner" 10.87.0.1
start_players "$players" 10.87.0.9 10.87.0.10
expect_scan "subnets: 10.87.0
listed: 10.87.0.1:2002 10.87.0.9:2002 10.87.0.10:2002
source: "
echo "several players: listed in numeric order, the machine's own address among them"

kill "${listeners[1]}"
wait "${listeners[1]}" 2>/dev/null || true
expect_scan "subnets: 10.87.0
listed: 
source: 10.87.0.1:2002"
echo "one player: used as the source at once"
