#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# Ends the real app the way a logout does, with SIGTERM in the middle of a queue's rip, on a
# private display with private buses and a private state folder:
#   session_end_check.sh APP SIMULATOR CHECK_SCRIPT
# Exits 77 (skipped) only when no session bus can be started.
set -u
app=$1
simulator=$2
check_script=$3

# The display, the buses and the scratch folder $work.
. "$(dirname "$0")/privatedesktop.sh"

/usr/bin/python3 "$check_script" "$app" "$simulator" "$work" || fail "the session end check failed"
