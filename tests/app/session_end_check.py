#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers
"""Ends the running app as a desktop session does, with SIGTERM, while its queue rips, and
starts it again:

    session_end_check.py APP SIMULATOR WORK_DIR

The extractor is a script that logs its rips and the signals it gets; its printout of a disc
comes from the simulator. The app must give the extractor SIGINT first, save the queue with
the interrupted disc waiting, and exit with status 0; an extractor deaf to SIGINT and SIGTERM
must still be gone when the app has exited. The next launch shows the queue again.
Expects the display and the buses of session_end_check.sh.
"""
import json
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_tree_check import KEY_SPACE, App, Atspi, Node, R, S  # noqa: E402

app_path, simulator, work = sys.argv[1:4]
state_home = os.path.join(work, "state")
queue_file = os.path.join(state_home, "tolvane", "queue.json")
rips_log = os.path.join(work, "rips.log")
signals_log = os.path.join(work, "signals.log")
deaf_marker = os.path.join(work, "deaf")
# What Stop waits before SIGTERM and then SIGKILL, and a margin for a loaded machine.
EXIT_BOUND = 5 + 3 + 12

EXTRACTOR = f"""#!/bin/sh
# The printout of a disc is the simulator's; a rip runs until a signal it heeds ends it.
case " $* " in *" -P "*) exec '{simulator}' "$@";; esac
echo $$ >> '{rips_log}'
if [ -e '{deaf_marker}' ]; then
    trap 'echo INT >> {signals_log}' INT
    trap 'echo TERM >> {signals_log}' TERM
else
    trap 'echo INT >> {signals_log}; exit 130' INT
    trap 'echo TERM >> {signals_log}; exit 143' TERM
fi
while :; do sleep 0.1; done
"""

failures = []
started = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def lines(path):
    try:
        with open(path) as f:
            return f.read().split()
    except FileNotFoundError:
        return []


def states():
    with open(queue_file) as f:
        return [item["state"] for item in json.load(f)["items"]]


def has_ended(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


def wait_until(probe, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if probe():
            return True
        time.sleep(0.05)
    raise SystemExit(f"FAIL: timed out waiting for {what}")


def launch(*files):
    env = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_STATE_HOME=state_home,
               TOLVANE_RESOURCE_DIR=os.path.join(work, "extractor"))
    env.pop("LANGUAGE", None)
    log = open(os.path.join(work, f"app{len(started)}.log"), "w")
    process = subprocess.Popen([app_path, *files], env=env, stdout=log, stderr=log)
    started.append(process)
    return process, App()


def rip_all(app, waiting):
    """Starts the queue by keyboard, as its user would."""
    # No window manager runs on the private display: a click on the heading bar is what
    # makes the window the one that takes key presses.
    x, y, width, _ = Node(app.frame).box
    Atspi.generate_mouse_event(x + width // 2, y + 20, "b1c")
    app.wait_for(lambda: app.frame.get_state_set().contains(S.ACTIVE), 30, "an active window")
    app.wait_for(lambda: app.node(R.PUSH_BUTTON, f"Rip all ({waiting})"), 30,
                 f"Rip all ({waiting})")
    app.tab_to(R.PUSH_BUTTON, f"Rip all ({waiting})")
    app.press(KEY_SPACE)


def end_mid_rip(app, process, rips_before):
    """SIGTERM once the extractor rips; returns the extractor's pid and how long the app took
    to exit."""
    wait_until(lambda: len(lines(rips_log)) > rips_before, 30, "the extractor's rip")
    extractor = int(lines(rips_log)[-1])
    wait_until(lambda: states()[0] == "ripping", 10, "the ripping item in the queue file")
    # The events of an app that is going would name senders that are gone.
    app.listener.deregister("object:state-changed:focused")
    app.listener.deregister("object:property-change:accessible-name")
    began = time.monotonic()
    process.send_signal(signal.SIGTERM)
    try:
        status = process.wait(EXIT_BOUND)
    except subprocess.TimeoutExpired:
        raise SystemExit("FAIL: the app did not exit after SIGTERM")
    check(status == 0, f"the app exited with {status} after SIGTERM")
    return extractor, time.monotonic() - began


def main():
    os.makedirs(os.path.join(work, "extractor"))
    extractor_path = os.path.join(work, "extractor", "sacd_extract")
    with open(extractor_path, "w") as f:
        f.write(EXTRACTOR)
    os.chmod(extractor_path, 0o755)
    discs = []
    for name in ("First.iso", "Second.iso"):
        discs.append(os.path.join(work, name))
        with open(discs[-1], "w") as f:
            f.write("image")

    # A logout in the middle of the first disc: the extractor hears SIGINT first, and the
    # queue is kept with that disc waiting again.
    process, app = launch(*discs)
    rip_all(app, 2)
    extractor, _ = end_mid_rip(app, process, 0)
    check(lines(signals_log)[:1] == ["INT"], f"the extractor got {lines(signals_log)}")
    check(has_ended(extractor), "the extractor outlived the app")
    check(states() == ["waiting", "waiting"], f"the queue file holds {states()}")

    # The next launch shows the queue again; this time the extractor heeds neither SIGINT nor
    # SIGTERM, and the app still leaves none behind.
    open(deaf_marker, "w").close()
    process, app = launch()
    rip_all(app, 2)
    signals_before = len(lines(signals_log))
    extractor, took = end_mid_rip(app, process, 1)
    check(has_ended(extractor), "an extractor deaf to SIGINT and SIGTERM outlived the app")
    check(lines(signals_log)[signals_before:] == ["INT", "TERM"],
          f"the deaf extractor got {lines(signals_log)[signals_before:]}")
    check(took >= 7, f"the app gave up on the deaf extractor after {took:.1f} s")
    check(states() == ["waiting", "waiting"], f"the queue file holds {states()}")
    return 1 if failures else 0


if __name__ == "__main__":
    status = 1
    try:
        status = main()
    finally:
        for process in started:
            if process.poll() is None:
                process.kill()
                process.wait()
        for failure in failures:
            print("FAIL:", failure)
    sys.exit(status)
