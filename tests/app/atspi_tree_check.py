#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers
"""Reads the running app's accessibility tree through AT-SPI, as a screen reader does, and
uses the app by keyboard alone: every control is named, the status and progress cards say
what they show, Tab runs top to bottom through each screen and reaches every control, and a
rip and a repair (and a repair onto an image that is there, which asks first) can be done
without a pointer.

    atspi_tree_check.py FIXTURE_DIR APP

Last, quitting during a repair asks, and until the repair has ended the window stays and a
second launch of APP hands its file over to it; then the app ends.

Expects the app to be starting on the session's accessibility bus (see atspi_tree_check.sh).
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

R = Atspi.Role
S = Atspi.StateType
NAMED_ROLES = {R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.RADIO_BUTTON, R.TEXT, R.ENTRY,
               R.PASSWORD_TEXT, R.LIST_ITEM, R.COMBO_BOX, R.SPIN_BUTTON}
# Controls that Tab must reach when they show and are enabled.
TAB_ROLES = NAMED_ROLES - {R.LIST_ITEM}
# What a reader reads without acting on it; hidden, it must leave the tree.
SHOWN_ROLES = {R.STATIC, R.LABEL, R.PROGRESS_BAR, R.STATUS_BAR}
KEY_TAB, KEY_SPACE, KEY_DOWN, KEY_UP = 0xFF09, 0x20, 0xFF54, 0xFF52
CONTROL_MASK = 1 << 2

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


class Node:
    """One object of the tree with what a screen reader reads of it."""

    def __init__(self, acc):
        self.acc = acc
        self.role = acc.get_role()
        self.name = acc.get_name() or ""
        self.description = acc.get_description() or ""
        states = acc.get_state_set()
        self.showing = states.contains(S.SHOWING)
        self.enabled = states.contains(S.ENABLED)
        self.checked = states.contains(S.CHECKED)
        extents = acc.get_extents(Atspi.CoordType.SCREEN)
        self.box = (extents.x, extents.y, extents.width, extents.height)

    def __repr__(self):
        return f"{self.acc.get_role_name()} {self.name!r}"


def walk(acc, into):
    into.append(Node(acc))
    for index in range(acc.get_child_count()):
        child = acc.get_child_at_index(index)
        if child is not None:
            walk(child, into)
    return into


class App:
    def __init__(self):
        self.focused = None
        self.renamed = []  # (role, name) of every name change, in order
        self.listener = Atspi.EventListener.new(self.on_event)
        self.listener.register("object:state-changed:focused")
        self.listener.register("object:property-change:accessible-name")
        self.acc = self.wait_for(self.find_app, 60, "the app on the accessibility bus")
        self.frame = self.acc.get_child_at_index(0)

    def on_event(self, event):
        if event.type.startswith("object:state-changed:focused"):
            if event.detail1:
                self.focused = event.source
        else:
            self.renamed.append((event.source.get_role(), event.source.get_name()))

    @staticmethod
    def find_app():
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child is not None and child.get_name() == "Tolvane" and child.get_child_count():
                return child
        return None

    @staticmethod
    def pump(seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.01)

    def wait_for(self, probe, seconds, what):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            result = probe()
            if result:
                return result
            self.pump(0.05)
        raise SystemExit(f"FAIL: timed out waiting for {what}")

    def wait_for_name(self, role, name, seconds, what):
        """Waits for an accessible to take the name `name`: the name-change event is the cheap
        sign, and a walk of the tree once a second finds one that had it from the start."""
        last_walk = [0.0]

        def probe():
            if (role, name) not in self.renamed and time.monotonic() - last_walk[0] < 1:
                return None
            last_walk[0] = time.monotonic()
            return self.node(role, name)
        return self.wait_for(probe, seconds, what)

    def tree(self):
        return walk(self.frame, [])

    def node(self, role, name):
        return next((n for n in self.tree() if n.role == role and n.name == name), None)

    def press(self, keysym):
        self.focused = None
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
        end = time.monotonic() + 1
        while self.focused is None and time.monotonic() < end:
            self.pump(0.02)
        self.pump(0.03)

    def type_text(self, text):
        Atspi.generate_keyboard_event(CONTROL_MASK, None, Atspi.KeySynthType.LOCKMODIFIERS)
        Atspi.generate_keyboard_event(ord("a"), None, Atspi.KeySynthType.SYM)
        Atspi.generate_keyboard_event(CONTROL_MASK, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
        Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)
        self.pump(0.2)

    def tab_to(self, role, name):
        """Presses Tab until the named control has the focus, as a keyboard user would."""
        for _ in range(60):
            if self.focused is not None and self.focused.get_role() == role \
                    and self.focused.get_name() == name:
                return True
            self.press(KEY_TAB)
        raise SystemExit(f"FAIL: Tab never reached {role.value_nick} {name!r}")

    def tab_cycle(self, reference):
        """Presses Tab until the focus comes round again; the controls it met, in order, each
        placed relative to `reference` at the time it had the focus. The page scrolls as the
        focus moves; the reference sits in the same page and moves with it."""
        self.press(KEY_TAB)
        first = self.focused
        cycle = []
        for _ in range(80):
            if self.focused is None:
                raise SystemExit("FAIL: a Tab press moved the focus to nothing a reader sees")
            node = Node(self.focused)
            node.page_y = node.box[1] - reference.get_extents(Atspi.CoordType.SCREEN).y
            cycle.append(node)
            self.press(KEY_TAB)
            if self.focused == first:
                return cycle
        raise SystemExit(f"FAIL: Tab never came round: {cycle}")


def check_names(nodes, screen):
    for n in nodes:
        if n.role in NAMED_ROLES:
            check(n.name.strip(), f"{screen}: unnamed {n.acc.get_role_name()} at {n.box[:2]}")
        # A hidden control is no control: a reader that lists the buttons must not meet it.
        # Qt gives a hidden item no extent; one scrolled out of view keeps its own.
        if n.role in TAB_ROLES | SHOWN_ROLES:
            check(n.box[2] > 0 and n.box[3] > 0, f"{screen}: the hidden {n} is in the tree")
        # An alert is there only while it has something to say.
        if n.role == R.ALERT:
            check(n.name.strip(), f"{screen}: an empty alert is in the tree")
        if "Action" in n.acc.get_interfaces():
            actions = [Atspi.Action.get_action_name(n.acc, i)
                       for i in range(Atspi.Action.get_n_actions(n.acc))]
            check(len(set(actions)) == len(actions), f"{screen}: {n} lists an action twice: {actions}")


def is_sidebar(node):
    children = (node.acc.get_child_at_index(i) for i in range(node.acc.get_child_count()))
    return any(c is not None and c.get_role() == R.LIST_ITEM for c in children)


def check_tab_order(app, screen, reference):
    """Tab reaches every shown control once a round, in reading order: down the screen, left
    to right along a row, and up only into a column further right."""
    cycle = app.tab_cycle(reference.acc)
    reached = [(n.role, n.name) for n in cycle]
    for n in app.tree():
        # One that Tab skips is disabled and says in its description why. A radio group is
        # one Tab stop, its checked button; the arrow keys go through the others.
        if n.role in TAB_ROLES and n.showing and (n.role, n.name) not in reached \
                and not (n.role == R.RADIO_BUTTON and not n.checked):
            check(not n.enabled and n.description,
                  f"{screen}: Tab never reaches {n}, and it does not say why")
    radios = [n for n in cycle if n.role == R.RADIO_BUTTON]
    check(all(n.checked for n in radios), f"{screen}: Tab stops at unchecked radio buttons: {radios}")
    check(len(set(reached)) == len(reached), f"{screen}: Tab meets a control twice: {cycle}")
    sidebar = [index for index, n in enumerate(cycle) if is_sidebar(n)]
    if not check(len(sidebar) == 1, f"{screen}: Tab should meet the sidebar once: {cycle}"):
        return
    # The sidebar opens a round; the screen's controls follow.
    ordered = cycle[sidebar[0] + 1:] + cycle[:sidebar[0]]
    for before, after in zip(ordered, ordered[1:]):
        x, _, width, height = before.box
        centre = before.page_y + height / 2
        next_x, _, _, next_height = after.box
        next_centre = after.page_y + next_height / 2
        below = next_centre > centre + 4
        along_row = abs(next_centre - centre) <= 4 and next_x > x
        next_column = next_x >= x + width
        check(below or along_row or next_column,
              f"{screen}: Tab goes from {before} back up to {after}")


def check_screen(app, screen, reference_role, reference_name):
    tree = app.tree()
    check_names(tree, screen)
    rows = [n for n in tree if n.role == R.LIST_ITEM]
    check([n.name for n in rows] == ["Rip", "Fix ISO"], f"{screen}: sidebar rows: {rows}")
    for n in rows:
        check(n.description, f"{screen}: sidebar row {n} has no description")
    reference = next((n for n in tree if n.role == reference_role and n.name.startswith(reference_name)), None)
    if check(reference, f"{screen}: no {reference_name!r}"):
        check_tab_order(app, screen, reference)
    return tree


def status_bars(app):
    return [n for n in app.tree() if n.role == R.STATUS_BAR]


def wait_for_status(app, index, text, what):
    return app.wait_for(lambda: next((n for n in status_bars(app)[index:index + 1]
                                      if text in n.name), None), 60, what)


def announced(app, text):
    """Whether a status bar's name changed to one holding `text`: the event a reader hears."""
    return any(role == R.STATUS_BAR and text in name for role, name in app.renamed)


def rip_by_keyboard(app, fixtures):
    """A source typed in, a format picked, a rip started and stopped, one run to its end and
    one into a failure, all by keyboard; each status change reaches the reader."""
    disc = os.path.join(fixtures, "album.iso")
    with open(disc, "w") as f:
        f.write("#tolvane-sim-disc\nTitle: Keyboard Album\nTrack 1: One\nTrack 2: Two\n")
    output = os.path.join(fixtures, "out")
    os.mkdir(output)

    # A button that cannot act says so, and why.
    start = app.node(R.PUSH_BUTTON, "Start Rip")
    check(start and not start.enabled and start.description == "Needs a source",
          f"Rip: Start Rip without a source reads {start}, enabled {start and start.enabled}")
    app.tab_to(R.TEXT, "Source")
    app.type_text(disc)
    wait_for_status(app, 0, "Keyboard Album", "the disc to be found")
    app.wait_for(lambda: app.node(R.PUSH_BUTTON, "Start Rip").enabled, 30, "Start Rip to be enabled")
    check(announced(app, "Keyboard Album"), "Rip: the found disc is not announced")
    # The format list is one Tab stop; Down picks the next format.
    app.tab_to(R.RADIO_BUTTON, "DSF")
    app.press(KEY_DOWN)
    app.wait_for(lambda: app.node(R.RADIO_BUTTON, "DSDIFF").checked, 30, "DSDIFF to be picked")
    check(app.focused is not None and app.focused.get_name() == "DSDIFF",
          "Rip: the focus did not follow Down to DSDIFF")
    check(not app.node(R.RADIO_BUTTON, "DSF").checked, "Rip: DSF still checked beside DSDIFF")
    app.tab_to(R.TEXT, "Output directory")
    app.type_text(output)

    # Start through the button's own Press action, as a screen reader presses it.
    start = app.node(R.PUSH_BUTTON, "Start Rip")
    if check(start and "Action" in start.acc.get_interfaces()
             and Atspi.Action.get_action_name(start.acc, 0) == "Press",
             f"Rip: Start Rip offers no Press action: {start}"):
        Atspi.Action.do_action(start.acc, 0)
    # The demo rip lasts long enough (TOLVANE_SIM_SECONDS) that Stop is still there under load.
    wait_for_status(app, 1, "Ripping", "the rip to run")
    # A normal rip raises no alert.
    alerts = [n for n in app.tree() if n.role == R.ALERT]
    check(not alerts, f"Rip: alerts during a normal rip: {alerts}")
    app.tab_to(R.PUSH_BUTTON, "Stop")
    app.wait_for_name(R.PUSH_BUTTON, "Stop", 30, "a Stop button")
    app.press(KEY_SPACE)
    wait_for_status(app, 1, "Cancelled", "the rip to stop")
    app.press(KEY_SPACE)
    wait_for_status(app, 1, "Done", "the rip to finish")
    # The outcome is heard: told once as an alert, and readable as the written line.
    finished = app.wait_for(lambda: next((n for n in app.tree() if n.role == R.ALERT
                                          and n.name.startswith("Rip finished, ")), None),
                            30, "the finished rip's announcement")
    check(finished.name.endswith(" files checked"), f"Rip: the finished rip is told as {finished}")
    written = [n for n in app.tree() if n.role in (R.STATIC, R.LABEL) and " · checked" in n.name]
    check(written, "Rip: the written line is not in the tree")
    bar = app.node(R.PROGRESS_BAR, "Rip progress")
    # Qt Quick offers no value interface for a progress bar: its description carries it.
    check(bar and bar.description == "100%", f"Rip: the finished progress bar reads {bar}")

    # A file where the folder should be makes the extractor fail.
    app.tab_to(R.TEXT, "Output directory")
    app.type_text(disc)
    app.tab_to(R.PUSH_BUTTON, "Start Rip")
    app.press(KEY_SPACE)
    wait_for_status(app, 1, "Failed", "the rip to fail")
    for phase in ("Ripping", "Cancelled", "Done", "Failed"):
        check(announced(app, phase), f"Rip: {phase} is not announced")
    # The run folded the options away: their boxes are gone from the tree too.
    check_names(app.tree(), "Rip after its runs")


OPTIONS = [("Convert DST → DSD", "-c"), ("Export CUE sheet", "-C"), ("Include pauses", "-b"),
           ("DSF no-pad", "-z"), ("Artist in folder", "-A"), ("Performer in filename", "-a"),
           ("Print only (no rip)", "-P"), ("Concatenate selected", "-k"),
           ("Write checksums", None)]
FORMATS = [("DSF", ["-s"]), ("DSDIFF", ["-p"]), ("DSDIFF · Edit Master", ["-e"]),
           ("ISO", ["-I"]), ("ISO + DSF", ["-s", "-w"]), ("ISO + DSDIFF", ["-p", "-w"])]
CHANNELS = [("2 ch", "-2"), ("Multichannel", "-m")]


def act(app, role, name, action):
    """Does the control's named accessibility action, as a screen reader does, and waits
    for the tree to settle; the control's actions, for the report."""
    node = app.wait_for(lambda: app.node(role, name), 30, f"the {role.value_nick} {name!r}")
    actions = [Atspi.Action.get_action_name(node.acc, i)
               for i in range(Atspi.Action.get_n_actions(node.acc))]
    check(len(set(actions)) == len(actions), f"{node} lists an action twice: {actions}")
    if check(action in actions, f"{node} offers no {action}: {actions}"):
        Atspi.Action.do_action(node.acc, actions.index(action))
    app.pump(0.2)
    return actions


def rip_arguments(app, fixtures):
    """Starts a rip by Press and returns the extractor's arguments for it."""
    log = os.path.join(fixtures, "args.log")

    def rips():
        with open(log) as f:
            # The source check's print runs start with -P; a rip's with its channel flag.
            return [line.rstrip("\n").split("\t") for line in f
                    if not line.startswith("-P")]
    before = len(rips())
    app.wait_for(lambda: (lambda n: n and n.enabled)(app.node(R.PUSH_BUTTON, "Start Rip")),
                 30, "Start Rip to be enabled")
    act(app, R.PUSH_BUTTON, "Start Rip", "Press")
    return app.wait_for(lambda: rips()[before:] and rips()[-1], 30, "the rip's arguments")


def settings_by_actions(app, fixtures):
    """Every option toggled, every format and channel mode picked through accessibility
    actions alone reach the extractor's arguments."""
    app.tab_to(R.TEXT, "Output directory")
    app.type_text(os.path.join(fixtures, "out"))
    app.tab_to(R.TEXT, "Tracks")
    app.type_text("1")
    act(app, R.RADIO_BUTTON, "DSF", "Press")
    if not app.node(R.CHECK_BOX, "Include pauses"):
        act(app, R.PUSH_BUTTON, "Options", "Press")
    # Toggle and Press, as readers use either.
    for index, (label, _) in enumerate(OPTIONS):
        was = app.wait_for(lambda: app.node(R.CHECK_BOX, label), 30, label).checked
        actions = act(app, R.CHECK_BOX, label, "Toggle" if index % 2 else "Press")
        app.wait_for(lambda: app.node(R.CHECK_BOX, label).checked != was, 10, f"{label} to flip")
        print(f"check box {label!r}: {actions}")
    # The default "Convert DST → DSD" went off, the eight others on.
    args = rip_arguments(app, fixtures)
    wanted = [flag for _, flag in OPTIONS[1:] if flag]
    check(all(flag in args for flag in wanted) and "-c" not in args,
          f"the toggled options did not reach the extractor: {args}")
    for index, (title, flags) in enumerate(FORMATS):
        channel, channel_flag = CHANNELS[index % 2]
        actions = act(app, R.RADIO_BUTTON, title, "Toggle" if index % 2 else "Press")
        print(f"radio button {title!r}: {actions}")
        actions = act(app, R.RADIO_BUTTON, channel, "Press" if index % 3 else "Toggle")
        print(f"radio button {channel!r}: {actions}")
        # A Toggle on the checked button leaves it checked, as a radio button stays.
        for picked in (title, channel):
            check(app.node(R.RADIO_BUTTON, picked).checked, f"{picked} is not checked")
        args = rip_arguments(app, fixtures)
        check(args[0] == channel_flag and args[1:1 + len(flags)] == flags,
              f"{title} in {channel} reached the extractor as {args}")


# Types both paths into Fix ISO and starts the repair, all by keyboard.
def start_repair(app, raw, output):
    app.tab_to(R.TEXT, "Input ISO")
    app.type_text(raw)
    app.tab_to(R.TEXT, "Output ISO")
    app.type_text(output)
    app.tab_to(R.PUSH_BUTTON, "Fix ISO")
    app.press(KEY_SPACE)


def repair_by_keyboard(app, fixtures):
    raw = os.path.join(fixtures, "raw.img")
    with open(raw, "wb") as f:
        f.write(bytes(range(256)) * (2064 * 4 // 256) + bytes(2064 * 4 % 256))
    fixed = os.path.join(fixtures, "fixed.iso")
    start_repair(app, raw, fixed)
    wait_for_status(app, 0, "Done", "the repair to finish")
    check(os.path.getsize(fixed) == 2048 * 4, "Fix ISO: the repaired image has the wrong size")
    bar = app.node(R.PROGRESS_BAR, "Repair progress")
    check(bar and bar.description == "100%", f"Fix ISO: the finished progress bar reads {bar}")

    # Again onto the image it wrote: the question comes first, read as a dialog with its
    # buttons, the keyboard on Cancel; Tab and Space replace it.
    app.tab_to(R.PUSH_BUTTON, "Fix ISO")
    app.press(KEY_SPACE)
    question = app.wait_for(lambda: app.node(R.DIALOG, "fixed.iso exists. Replace it?"), 30,
                            "the question before the image is replaced")
    check(question.showing, "Fix ISO: the replace question does not show")
    check(app.focused is not None and app.focused.get_name() == "Cancel",
          "Fix ISO: the replace question does not start on Cancel")
    app.renamed.clear()
    app.tab_to(R.PUSH_BUTTON, "Replace")
    app.press(KEY_SPACE)
    app.wait_for(lambda: announced(app, "Done"), 60, "the repair that replaced the image")
    check(app.node(R.DIALOG, question.name) is None, "Fix ISO: the question stays after Replace")


def quit_during_repair(app, fixtures, app_path):
    # Sparse, so the repair runs for seconds without a disc image of that size on the disk.
    raw = os.path.join(fixtures, "long.img")
    with open(raw, "wb") as f:
        f.truncate(2064 * 4_000_000)
    output = os.path.join(fixtures, "long.iso")
    start_repair(app, raw, output)
    app.wait_for(lambda: app.node(R.PUSH_BUTTON, "Cancel"), 30, "the long repair")
    Atspi.generate_keyboard_event(CONTROL_MASK, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(ord("q"), None, Atspi.KeySynthType.SYM)
    Atspi.generate_keyboard_event(CONTROL_MASK, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
    app.wait_for(lambda: app.node(R.DIALOG, "A repair is running. Stop it and quit?"), 30,
                 "the question when quitting during a repair")

    # Meanwhile the window answers a second launch, which hands its file over and ends.
    disc = os.path.join(fixtures, "handed.iso")
    with open(disc, "wb") as f:
        f.write(b"image")
    second = subprocess.Popen([app_path, disc], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        check(second.wait(timeout=10) == 0, "a second launch during the repair failed")
    except subprocess.TimeoutExpired:
        second.kill()
        second.wait()
        check(False, "a second launch during the repair opened a window of its own")

    app.tab_to(R.PUSH_BUTTON, "Stop and Quit")
    app.press(KEY_SPACE)
    app.wait_for(lambda: App.find_app() is None, 60, "the app to end once the repair has")
    check(not os.path.exists(output), "Stop and Quit left the cancelled repair's image")
    check(not [n for n in os.listdir(fixtures) if n.endswith(".part")],
          "Stop and Quit left a part file")


def main():
    fixtures = sys.argv[1]
    app = App()
    # No window manager runs on the private display: a click on the heading bar is what
    # makes the window the one that takes key presses.
    x, y, width, _ = Node(app.frame).box
    Atspi.generate_mouse_event(x + width // 2, y + 20, "b1c")
    app.wait_for(lambda: app.frame.get_state_set().contains(S.ACTIVE), 30, "an active window")

    check_screen(app, "Rip", R.STATUS_BAR, "")
    bars = status_bars(app)
    check(len(bars) == 2, f"Rip: a status bar each for the source and the rip: {bars}")
    rip_by_keyboard(app, fixtures)
    settings_by_actions(app, fixtures)

    # To Fix ISO by keyboard: the sidebar's arrow keys.
    for _ in range(60):
        if app.focused is not None and is_sidebar(Node(app.focused)):
            break
        app.press(KEY_TAB)
    Atspi.generate_keyboard_event(KEY_DOWN, None, Atspi.KeySynthType.SYM)
    app.wait_for(lambda: app.node(R.HEADING, "Fix ISO"), 30, "the Fix ISO screen")
    check_screen(app, "Fix ISO", R.HEADING, "Fix ISO ·")
    repair_by_keyboard(app, fixtures)

    # Back to Rip through the sidebar row's own action, as a screen reader activates it.
    row = app.node(R.LIST_ITEM, "Rip")
    if check("Action" in row.acc.get_interfaces() and Atspi.Action.get_n_actions(row.acc),
             "the sidebar row Rip has no action"):
        Atspi.Action.do_action(row.acc, 0)
        app.wait_for(lambda: app.node(R.HEADING, "Rip"), 30, "the Rip screen after the action")

    Atspi.Action.do_action(app.node(R.LIST_ITEM, "Fix ISO").acc, 0)
    app.wait_for(lambda: app.node(R.HEADING, "Fix ISO"), 30, "the Fix ISO screen again")
    quit_during_repair(app, fixtures, sys.argv[2])
    return 1 if failures else 0


if __name__ == "__main__":
    try:
        status = main()
    finally:
        for failure in failures:
            print("FAIL:", failure)
    sys.exit(status)
