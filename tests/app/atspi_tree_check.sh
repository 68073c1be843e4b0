#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# Runs the real app on a private X display with a private session bus and accessibility bus,
# then reads and drives it through AT-SPI, as a screen reader would:
#   atspi_tree_check.sh APP EXTRACTOR_DIR CHECK_SCRIPT
# Exits 77 (skipped) only when no session bus can be started. Every process started here is
# ended on every exit.
set -u
app=$1
extractor_dir=$2
check_script=$3

# The display, the buses and the scratch folder $work.
. "$(dirname "$0")/privatedesktop.sh"

mkdir "$work/fixtures"
# The check reads English texts, whatever language the machine speaks.
env -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TOLVANE_RESOURCE_DIR=$extractor_dir \
    TOLVANE_SIM_SECONDS=6 TOLVANE_SIM_ARGS_LOG="$work/fixtures/args.log" "$app" >"$work/app.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$check_script" "$work/fixtures" "$app" || fail "the accessibility check failed"
