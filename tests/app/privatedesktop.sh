# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers
# Sourced by the checks that run the real app: a scratch folder ($work) with a private home,
# a private X display, session bus and accessibility bus, all exported for the app, and
# fail(). Every process put in $pids is ended on every exit; skips (exit 77) only when no
# session bus can be started.
work=$(mktemp -d)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    # The session bus forked away from us; the others are children and are reaped here.
    for i in $(seq 50); do
        kill -0 "${pids[@]}" 2>/dev/null || break
        sleep 0.1
    done
    for i in "${pids[@]}"; do
        kill -KILL "$i" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; } >&2
    done
    exit 1
}

# Keeps the app's and the buses' files out of the real home.
mkdir -m 700 "$work/run" "$work/home"
export XDG_RUNTIME_DIR=$work/run HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
export XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache

# The offscreen platform has no accessibility bridge; Qt exposes its tree only on xcb.
# A private X server, on the first free display, without TCP.
exec 5>"$work/display"
Xvfb -displayfd 5 -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 5>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not report a display"
export DISPLAY=:$(cat "$work/display")

# A private session bus; only where none can be started is the check skipped.
if ! dbus-daemon --session --fork --print-address=6 --print-pid=7 \
    6>"$work/bus-address" 7>"$work/bus-pid" 2>"$work/dbus.log" ||
    [ ! -s "$work/bus-address" ]; then
    echo "SKIP: no session bus can be started here ($(tail -n 1 "$work/dbus.log"))"
    exit 77
fi
pids+=("$(cat "$work/bus-pid")")
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
export DBUS_SESSION_BUS_ADDRESS
# Everything finds the accessibility bus through the session bus.
unset AT_SPI_BUS_ADDRESS

# The accessibility bus: the launcher owns org.a11y.Bus on the session bus and starts the
# bus itself; the registry daemon joins it. Both must be there before the app starts, or
# the app never registers and the tree comes back empty.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
a11y_address=
for _ in $(seq 100); do
    a11y_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
    [ -n "$a11y_address" ] && break
    sleep 0.05
done
[ -n "$a11y_address" ] || fail "the accessibility bus did not start"
AT_SPI_BUS_ADDRESS=$a11y_address /usr/libexec/at-spi2-registryd >"$work/registryd.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --bus="$a11y_address" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.atspi.Registry 2>/dev/null | grep -q true && break
    sleep 0.05
done

