# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

# Sourced by the tests that build their own network namespaces: they skip where namespaces
# cannot be made, and compare a helper's report with the one they expect.

skip() {
    echo "SKIP: $*"
    exit 77
}

require_network_namespaces() {
    [ "$(id -u)" -eq 0 ] || skip "network namespaces need root"
    command -v ip >/dev/null || skip "network namespaces need ip (iproute2)"
}

expect_report() {
    local expected=$1 actual=$2
    if [ "$actual" != "$expected" ]; then
        echo "expected:"
        echo "$expected"
        echo "got:"
        echo "$actual"
        exit 1
    fi
}
