#!/usr/bin/python3
"""Drives the tq7440 desktop application over AT-SPI, the way a screen reader does, and checks that
every control of the Edit menu, the channel list's cell editors, the bulk edit dialog, the find
bar, the status bar, the Set menu's settings pages and the Memory CH editor (each control with its
description), the Help menu's windows, the warning after a write the radio stored differently (with
its compare window), FW Update with its summary and question, Save Transfer Log and Report a Problem
is found by its visible name and does its job when operated.

Run it through tests/atspi/run.sh, which starts Xvfb, a D-Bus session and the accessibility bus;
this script then starts the simulated radio and the application, reads the demo channel plan from
the radio and works on it. Prints one PASS/FAIL line per check and exits with 1 on any failure.
Needs Debian's python3-pyatspi, xdotool and (for --shots) ImageMagick's import.
"""
import argparse
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
APP_NAME = "TQ-7440"
# The list's rows: VFO, CALL, P1, P2, PR, then CH0-CH499.
FIRST_CHANNEL_ROW = 5
ROW_COUNT = 505
EDIT_ITEMS = [
    "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All", "Edit Selected Channels\u2026",
    "Move Up", "Move Down", "Insert Empty Channel", "Delete And Shift Up",
    "Sort Selected By Frequency", "Sort Selected By Name", "Find", "Find Next", "Find Previous",
]
# The Set menu's settings pages and the titles of the dialogs they open.
SET_PAGES = [
    ("Startup\u2026", "Startup"), ("Function Setup\u2026", "Function Setup"), ("VFO Setup\u2026", "VFO Setup"),
    ("Scan Setup\u2026", "Scan Setup"), ("DTMF\u2026", "DTMF"), ("2Tone\u2026", "2Tone Bank"),
]
# Check box label and the role of the field it unlocks, in the dialog's order.
BULK_FIELDS = [
    ("Power", "combo box"), ("Offset", "text"), ("Offset Shift", "combo box"), ("CH Step", "combo box"),
    ("Squelch Type", "combo box"), ("Tone", "combo box"), ("TSQ", "combo box"), ("DCS", "combo box"),
    ("BCLO", "combo box"), ("Tone Call", "combo box"), ("WIDE/NARROW", "combo box"),
    ("Skip CH", "combo box"), ("Reverse ON/OFF", "combo box"), ("2Tone", "combo box"),
    ("Bank Select", "combo box"), ("Rx System", "combo box"), ("Tx Type", "combo box"),
]

failures = []


def report(ok, what, detail=""):
    print(("PASS  " if ok else "FAIL  ") + what + (f"  ({detail})" if detail else ""), flush=True)
    if not ok:
        failures.append(what)
    return ok


def ch_row(channel):
    return FIRST_CHANNEL_ROW + channel


# --- AT-SPI helpers ------------------------------------------------------------------------------

def role(acc):
    return acc.getRoleName()


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def enabled(acc):
    return acc.getState().contains(pyatspi.STATE_ENABLED)


def children(acc):
    return [c for c in acc if c is not None]


def find(root, pred, depth=14):
    """Depth-first; does not descend into tables (hundreds of cells)."""
    try:
        if pred(root):
            return root
        if depth == 0 or role(root) in ("table", "tree table"):
            return None
        for child in children(root):
            hit = find(child, pred, depth - 1)
            if hit is not None:
                return hit
    except GLib.GError:
        pass
    return None


def by_name(root, role_name, name):
    return find(root, lambda a: role(a) == role_name and a.name == name)


def action_names(acc):
    try:
        ai = acc.queryAction()
    except NotImplementedError:
        return []
    return [ai.getName(i) for i in range(ai.nActions)]


def do_action(acc, names=("Press", "Toggle", "click", "activate"), wait=True):
    """Runs the first of `names` the object offers. Without `wait` the call returns at once: an
    action that opens a modal dialog only answers when the dialog closes."""
    ai = acc.queryAction()
    offered = [ai.getName(i) for i in range(ai.nActions)]
    for name in names:
        if name in offered:
            if wait:
                return ai.doAction(offered.index(name))
            Atspi.set_timeout(500, -1)
            try:
                ai.doAction(offered.index(name))
            except GLib.GError:
                pass  # the reply comes when the modal loop ends
            finally:
                Atspi.set_timeout(-1, -1)
            return True
    raise RuntimeError(f"{acc.name!r} offers none of {names}: {offered}")


def pump(seconds):
    """Lets AT-SPI events arrive while time passes."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(fn, timeout=10.0, step=0.1):
    end = time.monotonic() + timeout
    while True:
        try:
            value = fn()
        except (GLib.GError, RuntimeError, IndexError):
            value = None
        if value or time.monotonic() >= end:
            return value
        pump(step)


class FocusWatch:
    """Remembers the last object that took the focus, as a screen reader follows it."""

    def __init__(self):
        self.last = None
        pyatspi.Registry.registerEventListener(self._on_event, "object:state-changed:focused")

    def _on_event(self, event):
        if event.detail1:
            self.last = event.source

    def after(self, fn, pred, timeout=3.0):
        self.last = None
        fn()
        return wait_for(lambda: self.last if self.last is not None and pred(self.last) else None, timeout)


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


def click(acc):
    x, y, w, h = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdo("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")


# --- the application -----------------------------------------------------------------------------

class App:
    def __init__(self, binary, workdir):
        self.binary = binary
        bindir = os.path.dirname(binary)
        self.env = dict(os.environ)
        # A private configuration and data folder: no INI or backup is left anywhere else.
        self.env.update({
            "TQ7440_CONFIG_DIR": os.path.join(workdir, "config"),
            "TQ7440_DATA_DIR": os.path.join(workdir, "data"),
            "HOME": os.path.join(workdir, "home"),
            "XDG_CONFIG_HOME": os.path.join(workdir, "home", ".config"),
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })
        for key in ("TQ7440_CONFIG_DIR", "TQ7440_DATA_DIR", "HOME"):
            os.makedirs(self.env[key], exist_ok=True)
        # A firmware file made by objcopy that FW Update opens with (the INI's last firmware file).
        firmware = os.path.join(workdir, "objcopy.hex")
        with open(os.path.join(ROOT, "tests/link/fixtures/objcopy.hex"), "rb") as src, open(firmware, "wb") as dst:
            dst.write(src.read())
        # Added to an INI the caller wrote, which may already remember a data file.
        ini_path = os.path.join(self.env["TQ7440_CONFIG_DIR"], "TQ-7440.ini")
        lines = open(ini_path).read().splitlines() if os.path.exists(ini_path) else []
        if "[FILE]" not in lines:
            lines.append("[FILE]")
        lines.insert(lines.index("[FILE]") + 1, f"FW={firmware}")
        with open(ini_path, "w") as ini:
            ini.write("\n".join(lines) + "\n")
        radio = os.path.join(workdir, "radio.dat")
        cli = os.path.join(bindir, "tq7440-cli")
        subprocess.run([cli, "new", radio], check=True, env=self.env, stdout=subprocess.DEVNULL)
        subprocess.run([cli, "import-csv", os.path.join(ROOT, "resources/demo/channels.csv"), radio, radio],
                       check=True, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # One 2Tone bank defined, so that the bulk edit's 2Tone fields are unlocked.
        plan = json.loads(subprocess.run([cli, "dump", radio], check=True, env=self.env, capture_output=True,
                                         text=True).stdout)
        plan["settings"]["twoToneBanks"][0] = {"type": 0, "tones": [10, 20, 0, 0]}
        with open(os.path.join(workdir, "plan.json"), "w") as f:
            json.dump(plan, f)
        subprocess.run([cli, "load", os.path.join(workdir, "plan.json"), radio, "--base", radio],
                       check=True, env=self.env, stdout=subprocess.DEVNULL)
        # Row 80 (in the VFO's record) is stored differently, so that a write is never verified.
        self.sim = subprocess.Popen([os.path.join(bindir, "tq7440-radio-sim"), "--com", "1", "--image", radio,
                                     "--weak-row", "80"],
                                    env=self.env, stdout=subprocess.DEVNULL)
        link = os.path.join(self.env["TQ7440_CONFIG_DIR"], "ports", "com1")
        self.proc = None
        if not wait_for(lambda: os.path.islink(link), 10):
            self.stop()
            raise RuntimeError("the simulated radio did not register as COM1")
        self.proc = subprocess.Popen([binary], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.acc = wait_for(self._find_app, 30)
        if self.acc is None:
            self.stop()
            raise RuntimeError("the application did not appear on the accessibility bus")
        # Without a window manager the window sits at the screen's corner and a dialog taller than
        # it, centred on it, would start above the screen: move it into the middle.
        self.window_id = wait_for(self._window_id, 5)
        if self.window_id:
            xdo("windowmove", "--sync", self.window_id, "100", "150")

    def _window_id(self):
        ids = subprocess.run(["xdotool", "search", "--pid", str(self.proc.pid), "--onlyvisible", "--name", APP_NAME],
                             capture_output=True, text=True).stdout.split()
        return ids[0] if ids else None

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP_NAME and app.get_process_id() == self.proc.pid:
                return app
        return None

    def windows(self):
        return children(self.acc)

    def window(self, name=None, role_name=None):
        for w in self.windows():
            if (name is None or w.name == name) and (role_name is None or role(w) == role_name):
                return w
        return None

    def main(self):
        return next(w for w in self.windows() if role(w) == "frame")

    def stop(self):
        procs = [p for p in (self.proc, self.sim) if p is not None]
        for proc in procs:
            if proc.poll() is None:
                proc.send_signal(signal.SIGTERM)
        for proc in procs:
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()


class Channels:
    """The channel list through the AT-SPI Table interface."""

    def __init__(self, table):
        self.acc = table
        self.table = table.queryTable()
        self.columns = {self.table.getColumnDescription(c): c for c in range(self.table.nColumns)}

    def cell(self, row, caption):
        return self.table.getAccessibleAt(row, self.columns[caption])

    def text(self, row, caption):
        return self.cell(row, caption).name

    def record(self, row):
        # The row's texts past the hidden first column and CH, which stay with the row.
        return tuple(self.table.getAccessibleAt(row, c).name for c in range(2, self.table.nColumns))

    def selected(self):
        return sorted(self.table.getSelectedRows())

    def select(self, rows):
        now = set(self.selected())
        for row in now - set(rows):
            self.table.removeRowSelection(row)
        for row in sorted(set(rows) - now):
            self.table.addRowSelection(row)
        return wait_for(lambda: self.selected() == sorted(rows), 3)


def edit_item(app, name):
    menu = by_name(app.main(), "menu item", "Edit")
    return find(menu, lambda a: role(a) == "menu item" and (a.name == name or (
        name in ("Undo", "Redo") and a.name.startswith(name))))


def press_item(app, name, wait=True):
    item = edit_item(app, name)
    if item is None:
        raise RuntimeError(f"no Edit menu item {name!r}")
    do_action(item, ("Press",), wait)


# --- checks --------------------------------------------------------------------------------------

def check_menus(app):
    bar = find(app.main(), lambda a: role(a) == "menu bar")
    titles = [c.name for c in children(bar)]
    report("File" in titles and "Set" in titles and titles.index("Edit") == titles.index("File") + 1
           and titles.index("Set") == titles.index("Edit") + 2 and titles.index("View") == titles.index("Edit") + 1,
           "Edit and View menus between File and Set", " ".join(titles))
    file_menu = by_name(app.main(), "menu item", "File")
    recent = find(file_menu, lambda a: role(a) in ("menu", "menu item") and a.name == "Recent Files")
    report(recent is not None, "File menu holds 'Recent Files'", "" if recent is None else role(recent))
    for name in EDIT_ITEMS:
        item = edit_item(app, name)
        report(item is not None and "Press" in action_names(item), f"Edit menu item {name!r} found, with Press",
               "" if item is None else item.name)


def read_from_radio(app):
    do_action(by_name(app.main(), "menu item", "Read From Radio"), ("Press",), wait=False)
    alert = wait_for(lambda: app.window(role_name="alert"), 10)
    if alert is None:
        raise RuntimeError("Read From Radio asked nothing")
    do_action(by_name(alert, "push button", "OK"), ("Press",), wait=False)


def check_list(app):
    table = wait_for(lambda: by_name(app.main(), "table", "Channels"), 5)
    if not report(table is not None, "channel list found as table 'Channels'"):
        return None
    channels = Channels(table)
    report(channels.table.nRows == ROW_COUNT and "Frequency" in channels.columns and "Name" in channels.columns,
           "channel list rows and column headers", f"{channels.table.nRows} rows, {len(channels.columns)} columns")
    return channels


def read_plan(app, channels):
    read_from_radio(app)
    loaded = wait_for(lambda: channels.text(ch_row(0), "Name") == "CALL 2M", 30)
    return report(bool(loaded), "Read From Radio shows the simulated radio's demo plan in the list")


def check_select_all(app, channels):
    channels.select([ch_row(0)])
    press_item(app, "Select All")
    n = wait_for(lambda: channels.table.nSelectedRows == ROW_COUNT, 3)
    report(bool(n), "Select All selects every row", f"{channels.table.nSelectedRows} selected")


def undo_step(app, channels, rows, before, what):
    """Undo restores `before` on `rows`, Redo brings the change back, a second Undo restores again."""
    after = [channels.record(r) for r in rows]
    undo = edit_item(app, "Undo")
    report(undo is not None and undo.name.startswith("Undo ") and enabled(undo), f"Undo names the step: {what}",
           undo.name if undo else "")
    press_item(app, "Undo")
    ok = wait_for(lambda: [channels.record(r) for r in rows] == before, 3)
    press_item(app, "Redo")
    ok = ok and wait_for(lambda: [channels.record(r) for r in rows] == after, 3)
    press_item(app, "Undo")
    ok = ok and wait_for(lambda: [channels.record(r) for r in rows] == before, 3)
    report(bool(ok), f"Undo, Redo, Undo of {what}")


def check_clipboard(app, channels):
    src = [ch_row(0), ch_row(1)]
    dst = [ch_row(100), ch_row(101)]
    source = [channels.record(r) for r in src]
    before = [channels.record(r) for r in dst]
    channels.select(src)
    press_item(app, "Copy")
    channels.select([dst[0]])
    press_item(app, "Paste")
    ok = wait_for(lambda: [channels.record(r) for r in dst] == source, 3)
    report(bool(ok), "Copy of two rows and Paste onto CH100 write CH100-CH101")
    undo_step(app, channels, dst, before, "Paste")

    channels.select([ch_row(2)])
    cut = channels.record(ch_row(2))
    press_item(app, "Cut")
    channels.select([ch_row(102)])
    press_item(app, "Paste")
    ok = wait_for(lambda: channels.record(ch_row(102)) == cut and channels.text(ch_row(2), "Frequency") == "", 3)
    report(bool(ok), "Cut of CH2 and Paste onto CH102 move the channel")
    press_item(app, "Undo")
    wait_for(lambda: channels.record(ch_row(2)) == cut, 3)

    channels.select([ch_row(3), ch_row(4)])
    before = [channels.record(ch_row(3)), channels.record(ch_row(4))]
    press_item(app, "Delete")
    ok = wait_for(lambda: channels.text(ch_row(3), "Frequency") == "" and channels.text(ch_row(4), "Name") == "", 3)
    report(bool(ok), "Delete empties the two selected rows")
    undo_step(app, channels, [ch_row(3), ch_row(4)], before, "Delete")


def check_arranging(app, channels):
    rows = [ch_row(c) for c in range(0, 12)]
    before = [channels.record(r) for r in rows]

    def arrange(item, select, expect, what):
        channels.select(select)
        press_item(app, item)
        ok = wait_for(lambda: [channels.record(r) for r in rows] == expect, 3)
        report(bool(ok), what)
        if ok:
            undo_step(app, channels, rows, before, item)
        else:
            press_item(app, "Undo")

    up = list(before)
    up[2], up[3] = before[3], before[2]
    arrange("Move Up", [ch_row(3)], up, "Move Up moves CH3 to CH2")
    arrange("Move Down", [ch_row(2)], up, "Move Down moves CH2 to CH3")
    empty = tuple("" for _ in before[0])
    inserted = before[:5] + [empty] + before[5:11]
    arrange("Insert Empty Channel", [ch_row(5)], inserted, "Insert Empty Channel at CH5 shifts CH5 down")
    # Delete And Shift Up closes the gap: CH5 gets CH6, CH11 gets CH12.
    shifted = before[:5] + before[6:12] + [channels.record(ch_row(12))]
    arrange("Delete And Shift Up", [ch_row(5)], shifted, "Delete And Shift Up of CH5 closes the gap")

    block = [ch_row(c) for c in range(0, 8)]
    freq_col = channels.columns["Frequency"] - 2
    name_col = channels.columns["Name"] - 2
    by_freq = sorted(before[:8], key=lambda r: float(r[freq_col])) + before[8:]
    arrange("Sort Selected By Frequency", block, by_freq, "Sort Selected By Frequency sorts CH0-CH7")
    by_name = sorted(before[:8], key=lambda r: r[name_col]) + before[8:]
    arrange("Sort Selected By Name", block, by_name, "Sort Selected By Name sorts CH0-CH7")


def labelled_by(acc):
    names = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == Atspi.RelationType.LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def carries_label(acc, label):
    """Named by its label: its own name, or (as Qt gives a combo box on Linux, named by its value)
    the label it is labelled by."""
    return acc.name == label or label in labelled_by(acc)


def field_of(dialog, label, role_name):
    """The field a label names: by name, or by its labelled-by relation."""
    return find(dialog, lambda a: role(a) == role_name and carries_label(a, label))


def check_bulk(app, channels, focus, shots):
    rows = [ch_row(c) for c in range(0, 4)] + [ch_row(200)]
    channels.select(rows)
    before = [channels.record(r) for r in rows]
    press_item(app, "Edit Selected Channels\u2026", wait=False)
    dialog = wait_for(lambda: app.window(name="Edit Selected Channels"), 5)
    if not report(dialog is not None, "Edit Selected Channels\u2026 opens the dialog 'Edit Selected Channels'"):
        return
    for label, field_role in BULK_FIELDS:
        check = by_name(dialog, "check box", label)
        field = field_of(dialog, label, field_role)
        report(check is not None, f"bulk edit check box {label!r} found")
        report(field is not None, f"bulk edit field {label!r} ({field_role}) carries the label's name",
               "" if field is None else f"name {field.name!r}, labelled by {labelled_by(field)}")
        if check is None or field is None:
            continue
        # Operable: checking the box unlocks the field, unchecking locks it again.
        locked = not enabled(field)
        do_action(check, ("Toggle", "Press"))
        unlocked = wait_for(lambda: enabled(field), 2)
        do_action(check, ("Toggle", "Press"))
        relocked = wait_for(lambda: not enabled(field), 2)
        report(locked and bool(unlocked) and bool(relocked), f"bulk edit check box {label!r} unlocks its field")
    result = find(dialog, lambda a: role(a) == "label" and "skipped" in a.name)
    report(result is not None and result.name.startswith("0 ") and "1 empty" in result.name,
           "bulk edit result line counts no change while no field is ticked", result.name if result else "not found")
    cancel = by_name(dialog, "push button", "Cancel")
    report(cancel is not None and "Press" in action_names(cancel), "bulk edit button 'Cancel' found, with Press")
    ok_button = by_name(dialog, "push button", "OK")
    report(ok_button is not None and not enabled(ok_button), "bulk edit button 'OK' found, greyed until a field is ticked")

    # Operate: unlock Power by its check box and accept; the field's first value is LO.
    check = by_name(dialog, "check box", "Power")
    field = field_of(dialog, "Power", "combo box")
    if check is not None and field is not None:
        do_action(check, ("Toggle", "Press"))
        wait_for(lambda: enabled(field), 2)
        # The line counts only the channels whose power is not LO already.
        changing = sum(1 for r in rows[:4] if channels.text(r, "Power") != "LO")
        result = wait_for(lambda: find(dialog, lambda a: role(a) == "label" and a.name.startswith(f"{changing} ")
                                       and "skipped" in a.name), 3)
        ok_button = by_name(dialog, "push button", "OK")
        report(result is not None and enabled(ok_button) and "Press" in action_names(ok_button),
               "a ticked field enables OK and the result line counts the channels it changes",
               result.name if result else f"expected {changing}")
        # By keyboard: Tab goes from the check box to the field it unlocked.
        ids = subprocess.run(["xdotool", "search", "--pid", str(app.proc.pid), "--onlyvisible", "--name",
                              "Edit Selected Channels"], capture_output=True, text=True).stdout.split()
        for window_id in ids:
            xdo("windowfocus", "--sync", window_id)
        check.queryComponent().grabFocus()
        focused = wait_for(lambda: check.getState().contains(pyatspi.STATE_FOCUSED), 2)
        tabbed = focus.after(lambda: xdo("key", "Tab"), lambda a: role(a) == "combo box")
        report(bool(focused) and tabbed is not None and carries_label(tabbed, "Power"),
               "Tab goes from the check box 'Power' to its field",
               "no focus" if tabbed is None else f"{role(tabbed)} {tabbed.name!r}")
        if shots:
            screenshot(app, os.path.join(shots, "bulk-edit-dialog.png"))
        do_action(by_name(dialog, "push button", "OK"), ("Press",), wait=False)
        ok = wait_for(lambda: app.window(name="Edit Selected Channels") is None and
                      [channels.text(r, "Power") for r in rows] == ["LO"] * 4 + [""], 5)
        report(bool(ok), "bulk edit OK sets Power LO on the four channels in use, skips the empty one")
        undo_step(app, channels, rows, before, "bulk edit")
    else:
        if shots:
            screenshot(app, os.path.join(shots, "bulk-edit-dialog.png"))
        do_action(by_name(dialog, "push button", "Cancel"), ("Press",), wait=False)
        wait_for(lambda: app.window(name="Edit Selected Channels") is None, 5)

    channels.select(rows)
    press_item(app, "Edit Selected Channels\u2026", wait=False)
    dialog = wait_for(lambda: app.window(name="Edit Selected Channels"), 5)
    if dialog is not None:
        do_action(by_name(dialog, "check box", "Power"), ("Toggle", "Press"))
        # A new step lists what it would move (the plan's CH0 146.52 and CH2 146.58 on 5 kHz), and
        # those channels are left out unless the user unticks the box.
        do_action(by_name(dialog, "check box", "CH Step"), ("Toggle", "Press"))
        moves = wait_for(lambda: find(dialog, lambda a: role(a) == "table" and a.name == "Values the new step moves"
                                      and showing(a)), 3)
        first = []
        if moves is not None and moves.queryTable().nRows > 0:
            first = [moves.queryTable().getAccessibleAt(0, c).name for c in range(3)]
        report(first == ["CH0", "Frequency", "146.5200 \u2192 146.5125"], "a new step lists the values it moves as "
               "table 'Values the new step moves'", " ".join(first))
        leave = by_name(dialog, "check box", "Leave these channels unchanged")
        ticked = leave is not None and leave.getState().contains(pyatspi.STATE_CHECKED)
        if leave is not None:
            do_action(leave, ("Toggle", "Press"))
        unticked = leave is not None and wait_for(lambda: not leave.getState().contains(pyatspi.STATE_CHECKED), 2)
        report(ticked and bool(unticked), "check box 'Leave these channels unchanged' is ticked and can be unticked")
        do_action(by_name(dialog, "push button", "Cancel"), ("Press",), wait=False)
    ok = dialog is not None and wait_for(lambda: app.window(name="Edit Selected Channels") is None, 5)
    report(bool(ok) and [channels.record(r) for r in rows] == before, "bulk edit Cancel closes it, changes nothing")


def check_find(app, channels, shots):
    press_item(app, "Find")
    bar = wait_for(lambda: find(app.main(), lambda a: role(a) == "filler" and a.name == "Find" and showing(a)), 3)
    if not report(bar is not None, "Find shows the find bar 'Find'"):
        return
    edit = by_name(bar, "text", "Find")
    report(edit is not None and "EditableText" in edit.get_interfaces(), "find bar edit 'Find' found, editable")
    for name in ("Next", "Previous", "Close"):
        b = by_name(bar, "push button", name)
        report(b is not None and "Press" in action_names(b), f"find bar button {name!r} found, with Press")
    unnamed = find(bar, lambda a: role(a) == "push button" and not a.name)
    report(unnamed is None, "every find bar button has a name",
           "" if unnamed is None else f"nameless {role(unnamed)} in {unnamed.parent.name!r}")
    if edit is None:
        return

    def search(text, button):
        edit.queryEditableText().setTextContents(text)
        do_action(by_name(bar, "push button", button), ("Press",))
        pump(0.3)

    search("no such channel", "Next")
    no_match = wait_for(lambda: by_name(bar, "label", "No match"), 2)
    report(no_match is not None and showing(no_match), "find bar shows 'No match' as a named label",
           ", ".join(repr(c.name) for c in children(bar) if role(c) == "label"))
    if shots:
        screenshot(app, os.path.join(shots, "find-bar-no-match.png"))

    channels.select([ch_row(0)])
    freq = [channels.text(ch_row(c), "Frequency") for c in range(0, 40)]
    hits = [ch_row(c) for c, f in enumerate(freq) if f.startswith("146.5")]
    search("146.5", "Next")
    first = wait_for(lambda: channels.selected() if channels.selected() and channels.selected()[0] in hits else None, 2)
    report(bool(first) and first[0] != ch_row(0), "Next finds the next frequency starting '146.5'", str(first))
    press_item(app, "Find Next")
    second = wait_for(lambda: channels.selected() if channels.selected() != first else None, 2)
    report(bool(second) and second[0] in hits, "Find Next goes on to the following match", str(second))
    press_item(app, "Find Previous")
    back = wait_for(lambda: channels.selected() == first, 2)
    report(bool(back), "Find Previous goes back", str(channels.selected()))
    search("hilltop", "Previous")
    hill = wait_for(lambda: channels.text(channels.selected()[0], "Name") == "HILLTOP", 2)
    report(bool(hill), "Previous finds a name regardless of case")
    do_action(by_name(bar, "push button", "Close"), ("Press",))
    closed = wait_for(lambda: not showing(bar), 2)
    report(bool(closed), "Close hides the find bar")


def check_cell_editors(app, channels, focus, shots):
    # Under Xvfb without a window manager the window takes the keyboard when asked.
    if app.window_id:
        xdo("windowfocus", "--sync", app.window_id)
    row = ch_row(3)
    cases = [("Frequency", "text"), ("Name", "text"), ("Offset", "text")] + [
        (caption, "combo box") for caption in ("Power", "SQ Type", "TONE", "TSQ", "DCS", "BCLO", "Tone Call",
                                               "WIDE/NARROW")]
    for caption, field_role in cases:
        cell = channels.cell(row, caption)
        click(cell)
        pump(0.2)
        editor = focus.after(lambda: xdo("key", "F2"), lambda a: role(a) == field_role)
        # A drop-down list is named by its value on Linux and a cell has no label: there the
        # caption is the description.
        named = editor is not None and editor.name and (
            carries_label(editor, caption) or (field_role == "combo box" and editor.description == caption))
        report(bool(named), f"cell editor for {caption!r} takes the focus as a named {field_role} carrying {caption!r}",
               "no editor took the focus" if editor is None else
               f"name {editor.name!r}, description {editor.description!r}")
        if editor is not None and caption == "Frequency" and shots:
            screenshot(app, os.path.join(shots, "in-place-edit.png"))
        xdo("key", "Escape")
        pump(0.2)
    # Operate one: type a frequency, Enter stores it aligned by the channel's step.
    old = channels.text(row, "Frequency")
    click(channels.cell(row, "Frequency"))
    pump(0.2)
    editor = focus.after(lambda: xdo("key", "F2"), lambda a: role(a) == "text")
    if editor is not None:
        xdo("key", "ctrl+a")
        xdo("type", "146.47")
        xdo("key", "Return")
    ok = wait_for(lambda: channels.text(row, "Frequency") == "146.4700", 3)
    report(bool(ok), "typing 146.47 and Enter in the Frequency cell stores it", channels.text(row, "Frequency"))
    undo = edit_item(app, "Undo")
    report(undo is not None and undo.name == "Undo Edit CH3 Frequency", "Undo names the cell edit",
           undo.name if undo else "")
    press_item(app, "Undo")
    report(bool(wait_for(lambda: channels.text(row, "Frequency") == old, 3)), "Undo restores the cell")


def check_keyboard(app, channels, focus):
    """Ctrl+F, Enter and Escape in the find bar; the list's context menu with two rows selected."""
    if app.window_id:
        xdo("windowfocus", "--sync", app.window_id)
    click(channels.cell(ch_row(0), "Name"))
    pump(0.2)
    edit = focus.after(lambda: xdo("key", "ctrl+f"), lambda a: role(a) == "text" and a.name == "Find")
    report(edit is not None, "Ctrl+F opens the find bar with the caret in its edit")
    if edit is not None:
        xdo("type", "river")
        xdo("key", "Return")
        found = wait_for(lambda: channels.selected() and channels.text(channels.selected()[0], "Name") == "RIVER", 2)
        report(bool(found), "typing a name and Enter select its channel")
        bar = edit.parent
        back = focus.after(lambda: xdo("key", "Escape"), lambda a: role(a) in ("table", "table cell"))
        report(not showing(bar) and back is not None, "Escape closes the find bar and gives the list the focus")

    # The context menu, from the keyboard's menu key and from Shift+F10, over two selected rows.
    for key in ("Menu", "shift+F10"):
        channels.select([ch_row(0), ch_row(1)])
        xdo("key", key)
        popup = wait_for(lambda: next((w for w in app.windows() if showing(w) and by_name(
            w, "menu item", "Edit Selected Channels\u2026") is not None), None), 3)
        item = popup and by_name(popup, "menu item", "Edit Selected Channels\u2026")
        report(item is not None and enabled(item),
               f"{key} opens the list's context menu with 'Edit Selected Channels\u2026', enabled")
        if item is not None and key == "Menu":
            do_action(item, ("Press",), wait=False)
            dialog = wait_for(lambda: app.window(name="Edit Selected Channels"), 5)
            report(dialog is not None, "the context menu's item opens the bulk edit dialog")
            if dialog is not None:
                do_action(by_name(dialog, "push button", "Cancel"), ("Press",), wait=False)
                wait_for(lambda: app.window(name="Edit Selected Channels") is None, 5)
        elif popup is not None:
            xdo("key", "Escape")
            wait_for(lambda: not showing(popup), 3)


def check_memory_ch(app, channels):
    """Enter on a row opens the Memory CH editor, whose controls explain themselves."""
    if app.window_id:
        xdo("windowfocus", "--sync", app.window_id)
    click(channels.cell(ch_row(0), "Frequency"))
    pump(0.2)
    xdo("key", "Return")
    dialog = wait_for(lambda: app.window(name="Memory CH"), 5)
    if not report(dialog is not None, "Enter on a channel opens the Memory CH editor"):
        return
    check_descriptions(dialog, "Memory CH")
    name = by_name(dialog, "text", "CH Name")
    report(name is not None and "A\u2013Z" in name.description, "CH Name says which characters the radio shows",
           "" if name is None else name.description)
    do_action(by_name(dialog, "push button", "Cancel"), ("Press",), wait=False)
    report(bool(wait_for(lambda: app.window(name="Memory CH") is None, 5)), "Cancel closes the Memory CH editor")


def has_state(acc, state):
    return acc.getState().contains(state)


def check_air_columns(app, channels, shots):
    """Shift, Tx MHz, Skip and Step after the fourteen; View > Columns hides and shows one."""
    heads = [channels.table.getColumnDescription(c) for c in range(channels.table.nColumns)]
    report(heads[-4:] == ["Shift", "Tx MHz", "Skip", "Step"], "the list's last columns are Shift, Tx MHz, Skip, Step",
           " ".join(heads[-4:]))
    # Every channel in use shows a transmit frequency; a simplex one transmits where it receives.
    wrong = []
    for row in range(FIRST_CHANNEL_ROW, FIRST_CHANNEL_ROW + 60):
        rx, shift, tx = (channels.text(row, c) for c in ("Frequency", "Shift", "Tx MHz"))
        if rx and (not tx or (shift == "" and tx != rx) or (shift in ("+", "\u2212") and tx == rx)):
            wrong.append(f"row {row}: {rx} {shift!r} {tx}")
    report(not wrong, "Tx MHz follows Frequency and Shift for every channel in use", "; ".join(wrong[:3]))
    skip_shown = lambda: has_state(channels.cell(FIRST_CHANNEL_ROW, "Skip"), pyatspi.STATE_SHOWING)
    for shown in (False, True):
        view = by_name(app.main(), "menu item", "View")
        if view is not None:
            do_action(view, ("ShowMenu", "Press"), wait=False)
            pump(0.3)
        columns = view and find(view, lambda a: role(a) == "menu item" and a.name == "Columns")
        if columns is not None:
            do_action(columns, ("ShowMenu", "Press"), wait=False)
            pump(0.3)
        item = columns and find(columns, lambda a: role(a) in ("menu item", "check menu item") and a.name == "Skip")
        if not report(item is not None and has_state(item, pyatspi.STATE_CHECKED) != shown,
                      f"View > Columns offers Skip, {'unticked' if shown else 'ticked'}"):
            xdo("key", "Escape")
            xdo("key", "Escape")
            return
        if shots and not shown:
            screenshot(app, os.path.join(shots, "column-menu.png"))
        do_action(item, ("Toggle", "Press", "click"), wait=False)
        report(bool(wait_for(lambda: skip_shown() == shown, 3)),
               f"{'ticking' if shown else 'unticking'} Skip {'shows' if shown else 'hides'} its column")
        pump(0.3)


def check_keyboard_place(app, channels, focus, shots):
    """The current cell, typing where no cell can be edited, the tree's keys, F7 and F8, Page Down."""
    if app.window_id:
        xdo("windowfocus", "--sync", app.window_id)
    row = ch_row(2)
    click(channels.cell(row, "Name"))
    pump(0.3)
    cell = channels.cell(row, "Name")
    report(has_state(cell, pyatspi.STATE_FOCUSED) and not has_state(channels.cell(row, "Power"), pyatspi.STATE_FOCUSED),
           "the current cell is the focused one to a screen reader")
    if shots:
        screenshot(app, os.path.join(shots, "current-cell.png"))
    # Typing on the CH cell, which no one edits, opens no editor and keeps the place.
    click(channels.cell(row, "CH"))
    pump(0.3)
    before = channels.record(row)
    focus.last = None
    xdo("type", "14")
    pump(0.5)
    editor = focus.last is not None and role(focus.last) in ("text", "combo box")
    report(not editor and has_state(channels.cell(row, "CH"), pyatspi.STATE_FOCUSED) and channels.record(row) == before,
           "typing on a cell that cannot be edited opens no editor and moves nowhere")
    # The tree: Shift+Tab from the list; arrows move without opening, Return opens the page.
    tree = focus.after(lambda: xdo("key", "shift+Tab"), lambda a: role(a) in ("tree", "tree item", "tree table",
                                                                             "table cell", "list item"))
    if not report(tree is not None, "Shift+Tab from the list gives the settings tree the focus"):
        return
    for _ in range(3):
        xdo("key", "Down")
    pump(0.5)
    report(app.window(name="VFO Setup") is None and not any(role(w) == "dialog" and showing(w) for w in app.windows()),
           "arrow keys in the tree open no page")
    current = focus.last
    report(current is not None and current.name == "VFO Setup", "the tree's focus is on the node the arrows reached",
           "" if current is None else current.name)
    if shots:
        screenshot(app, os.path.join(shots, "tree-focus.png"))
    xdo("key", "Return")
    dialog = wait_for(lambda: app.window(name="VFO Setup"), 5)
    if report(dialog is not None, "Return in the tree opens the current node's page"):
        do_action(by_name(dialog, "push button", "Cancel"), ("Press",), wait=False)
        wait_for(lambda: app.window(name="VFO Setup") is None, 5)
    # F7 and F8, shown beside their items, ask first; Cancel leaves everything as it was.
    for key, item_name in (("F7", "Read From Radio"), ("F8", "Write To Radio")):
        item = by_name(app.main(), "menu item", item_name)
        shortcut = ""
        if item is not None:
            try:
                shortcut = item.queryAction().getKeyBinding(0)
            except (NotImplementedError, GLib.GError):
                shortcut = ""
        report(key in shortcut, f"{item_name} shows its key {key}", shortcut)
        click(channels.cell(row, "Name"))
        pump(0.2)
        xdo("key", key)
        alert = wait_for(lambda: app.window(role_name="alert"), 5)
        if report(alert is not None, f"{key} runs {item_name}, which asks first"):
            button = by_name(alert, "push button", "Cancel")
            do_action(button if button is not None else by_name(alert, "push button", "No"), ("Press",), wait=False)
            wait_for(lambda: app.window(role_name="alert") is None, 5)
    # The Memory CH editor: Page Down stores and goes on to the next channel.
    click(channels.cell(row, "Name"))
    pump(0.2)
    xdo("key", "Return")
    editor = wait_for(lambda: app.window(name="Memory CH"), 5)
    if not report(editor is not None, "Return opens the Memory CH editor"):
        return
    group = find(editor, lambda a: a.name == "CH2 Data")
    report(group is not None, "the editor shows CH2")
    xdo("key", "Next")
    moved = wait_for(lambda: (lambda w: w if w is not None and find(w, lambda a: a.name == "CH3 Data") else None)(
        app.window(name="Memory CH")), 5)
    report(moved is not None, "Page Down in the editor goes on to CH3")
    if shots and moved is not None:
        screenshot(app, os.path.join(shots, "memory-ch-next.png"))
    xdo("key", "Escape")
    wait_for(lambda: app.window(name="Memory CH") is None, 5)
    report(channels.selected() == [ch_row(3)], "after the editor the list is on the channel it ended on",
           str(channels.selected()))


def screenshot(app, path):
    """The application's windows, cut from the screen."""
    boxes = []
    for w in app.windows():
        if showing(w):
            boxes.append(w.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    menu = by_name(app.main(), "menu item", "Edit")
    popup = find(menu, lambda a: role(a) == "popup menu" and showing(a)) if menu else None
    if popup is not None:
        boxes.append(popup.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    x0 = max(0, min(b[0] for b in boxes))
    y0 = max(0, min(b[1] for b in boxes))
    x1 = max(b[0] + b[2] for b in boxes)
    y1 = max(b[1] + b[3] for b in boxes)
    subprocess.run(["import", "-window", "root", "-crop", f"{x1 - x0}x{y1 - y0}+{x0}+{y0}", "+repage", path],
                   check=True)
    print(f"      screenshot {path}", flush=True)


def menu_item(app, menu_name, name):
    menu = by_name(app.main(), "menu item", menu_name)
    return menu and find(menu, lambda a: role(a) == "menu item" and a.name == name)


def status_bar(app):
    return find(app.main(), lambda a: role(a) == "status bar")


def check_status_bar(app, before_read):
    bar = status_bar(app)
    if not report(bar is not None, "status bar found"):
        return
    if before_read:
        port = find(bar, lambda a: role(a) == "label" and a.name.startswith("COM1: "))
        report(port is not None and "/dev/" in port.name, "status bar names the port and its device",
               "" if port is None else port.name)
        return
    count = find(bar, lambda a: role(a) == "label" and a.name.endswith(" channels in use"))
    report(count is not None and count.name == "40 channels in use", "status bar counts the channels in use",
           "" if count is None else count.name)
    note = wait_for(lambda: bar.description if bar.description.startswith("Read 505 rows from COM1 in ") else None, 5)
    report(bool(note), "status bar says how the read ended", bar.description)


def check_descriptions(dialog, title):
    """Every input control of a dialog explains itself: its tooltip is its description."""
    controls = []
    find(dialog, lambda a: controls.append(a) if role(a) in ("check box", "combo box", "text") and showing(a)
         else False)
    bare = [c.name for c in controls if len(c.description) < 20]
    report(bool(controls) and not bare, f"each of the {len(controls)} controls of {title!r} has a description",
           ", ".join(bare))
    reset = by_name(dialog, "check box", "All Reset") if title == "Startup" else None
    if reset is not None:
        report("erases" in reset.description, "'All Reset' says what it erases", reset.description)


def check_set_pages(app):
    """Each settings page from the Set menu, by its item's Press; Cancel closes it unchanged."""
    for item_name, title in SET_PAGES:
        item = menu_item(app, "Set", item_name)
        if not report(item is not None and "Press" in action_names(item), f"Set menu item {item_name!r} found"):
            continue
        do_action(item, ("Press",), wait=False)
        dialog = wait_for(lambda: app.window(name=title), 5)
        if report(dialog is not None, f"Set \u2192 {item_name} opens the {title!r} dialog"):
            check_descriptions(dialog, title)
            cancel = by_name(dialog, "push button", "Cancel")
            do_action(cancel, ("Press",), wait=False)
            report(bool(wait_for(lambda: app.window(name=title) is None, 5)), f"Cancel closes the {title!r} dialog")


def check_help(app, shots):
    item = menu_item(app, "Help", "Keyboard Shortcuts")
    if report(item is not None, "Help menu item 'Keyboard Shortcuts' found"):
        do_action(item, ("Press",), wait=False)
        dialog = wait_for(lambda: app.window(name="Keyboard Shortcuts"), 5)
        if report(dialog is not None, "Keyboard Shortcuts opens its window"):
            table = by_name(dialog, "table", "Keyboard Shortcuts")
            t = table.queryTable() if table is not None else None
            rows = [] if t is None else [(t.getAccessibleAt(r, 0).name, t.getAccessibleAt(r, 1).name)
                                         for r in range(t.nRows)]
            report(("File > Save As", "Ctrl+Shift+S") in rows and ("Set > Startup\u2026", "Ctrl+1") in rows,
                   "the shortcuts table lists Save As and the settings pages with their keys", f"{len(rows)} rows")
            if shots:
                screenshot(app, os.path.join(shots, "keyboard-shortcuts.png"))
            do_action(by_name(dialog, "push button", "Close"), ("Press",), wait=False)
            report(bool(wait_for(lambda: app.window(name="Keyboard Shortcuts") is None, 5)),
                   "Close closes the shortcuts window")
    item = menu_item(app, "Help", "User Guide")
    if report(item is not None, "Help menu item 'User Guide' found"):
        do_action(item, ("Press",), wait=False)
        guide = wait_for(lambda: app.window(name="TQ-7440 User Guide"), 5)
        if report(guide is not None, "User Guide opens its own window"):
            def text_of(a):
                try:
                    ti = a.queryText()
                    return ti.getText(0, min(ti.characterCount, 20000))
                except (NotImplementedError, GLib.GError):
                    return ""
            text = wait_for(lambda: find(guide, lambda a: role(a) != "dialog" and len(text_of(a)) > 1000), 3)
            content = text_of(text) if text is not None else ""
            report("Editing channels" in content, "the guide shows the shipped text", f"{len(content)} characters")
            if shots:
                screenshot(app, os.path.join(shots, "user-guide.png"))
            do_action(by_name(guide, "push button", "Close"), ("Press",), wait=False)
            report(bool(wait_for(lambda: app.window(name="TQ-7440 User Guide") is None
                                 or not showing(app.window(name="TQ-7440 User Guide")), 5)),
                   "Close closes the guide")


def check_unverified_write(app, shots):
    """A write the radio stores differently: the warning offers the compare window, sent -> radio."""
    do_action(by_name(app.main(), "menu item", "Write To Radio"), ("Press",), wait=False)
    confirm = wait_for(lambda: app.window(role_name="alert"), 10)
    if not report(confirm is not None, "Write To Radio asks first"):
        return
    do_action(by_name(confirm, "push button", "OK"), ("Press",), wait=False)
    warning = wait_for(lambda: next((w for w in app.windows() if role(w) == "alert"
                                     and by_name(w, "push button", "Show Differences\u2026")), None), 60)
    if not report(warning is not None, "a write the radio stores differently warns, offering 'Show Differences\u2026'"):
        return
    do_action(by_name(warning, "push button", "Show Differences\u2026"), ("Press",), wait=False)
    dialog = wait_for(lambda: app.window(name="Write Verification"), 5)
    if not report(dialog is not None, "Show Differences\u2026 opens the 'Write Verification' window"):
        return
    table = by_name(dialog, "table", "Differences")
    t = table.queryTable() if table is not None else None
    first = [] if t is None or t.nRows == 0 else [t.getAccessibleAt(0, c).name for c in range(t.nColumns)]
    heads = [] if t is None else [t.getColumnDescription(c) for c in range(t.nColumns)]
    report(heads[2:] == ["Sent", "Radio"] and first[:1] == ["VFO"],
           "the differences table shows what was sent beside what the radio holds", f"{heads} {first}")
    if shots:
        screenshot(app, os.path.join(shots, "write-verification.png"))
    do_action(by_name(dialog, "push button", "Close"), ("Press",), wait=False)
    report(bool(wait_for(lambda: app.window(name="Write Verification") is None, 5)), "Close closes it")


def label_text(acc):
    try:
        ti = acc.queryText()
        return ti.getText(0, ti.characterCount)
    except (NotImplementedError, GLib.GError):
        return acc.name


def check_fw_update(app, shots):
    """FW Update shows what the file would flash, asks (No first) before sending, and Enter after an
    update closes the window instead of starting another."""
    item = menu_item(app, "Program", "FW Update")
    if not report(item is not None, "Program menu item 'FW Update' found"):
        return
    do_action(item, ("Press",), wait=False)
    dialog = wait_for(lambda: app.window(name="Update Software"), 5)
    if not report(dialog is not None, "FW Update opens 'Update Software'"):
        return
    expected = ["Data bytes: 300", "Address range: 0x08000000 \u2013 0x0800012B", "Blocks sent: 0\u20134 (5 blocks)",
                "CRC-32: 0xDE0E57CE"]
    found = [name for name in expected if by_name(dialog, "label", name) is not None]
    report(found == expected, "the window shows data bytes, address range, blocks and CRC-32, each with its name",
           str(found))
    if shots:
        screenshot(app, os.path.join(shots, "fw-update.png"))
    button = by_name(dialog, "push button", "Update Software")
    for answer in ("No", "Yes"):
        do_action(button, ("Press",), wait=False)
        ask = wait_for(lambda: next((w for w in app.windows() if role(w) == "alert"), None), 5)
        if not report(ask is not None, f"Update Software asks first (answered {answer})"):
            return
        text = " ".join(label_text(a) for a in [find(ask, lambda a: role(a) == "label" and "CRC-32" in label_text(a))]
                        if a is not None)
        report("objcopy.hex" in text and "0xDE0E57CE" in text, "the question names the file and its CRC-32", text)
        if answer == "No" and shots:
            screenshot(app, os.path.join(shots, "fw-update-question.png"))
        do_action(by_name(ask, "push button", answer), ("Press",), wait=False)
        wait_for(lambda: next((w for w in app.windows() if role(w) == "alert"), None) is None, 5)
    done = wait_for(lambda: next((w for w in app.windows() if role(w) == "alert"
                                  and find(w, lambda a: label_text(a) == "Update Software OK")), None), 60)
    if not report(done is not None, "Yes flashes the file: 'Update Software OK'"):
        return
    do_action(by_name(done, "push button", "OK"), ("Press",), wait=False)
    wait_for(lambda: next((w for w in app.windows() if role(w) == "alert"), None) is None, 5)
    pump(0.3)
    # Without a window manager the keyboard focus goes back to the dialog's window only when told.
    ids = subprocess.run(["xdotool", "search", "--pid", str(app.proc.pid), "--onlyvisible", "--name",
                          "Update Software"], capture_output=True, text=True).stdout.split()
    if ids:
        xdo("windowfocus", "--sync", ids[-1])
    xdo("key", "Return")
    gone = wait_for(lambda: app.window(name="Update Software") is None, 5)
    report(bool(gone) and next((w for w in app.windows() if role(w) == "alert"), None) is None,
           "after the update Enter closes the window and starts nothing")


def check_wire_files(app):
    """Save Transfer Log… and Report a Problem… say first that the file holds the memory's bytes."""
    for menu, name in (("Program", "Save Transfer Log\u2026"), ("Help", "Report a Problem\u2026")):
        item = menu_item(app, menu, name)
        if not report(item is not None and "Press" in action_names(item), f"{menu} menu item {name!r} found"):
            continue
        do_action(item, ("Press",), wait=False)
        ask = wait_for(lambda: next((w for w in app.windows() if role(w) == "alert"), None), 5)
        text = "" if ask is None else " ".join(
            label_text(a) for a in [find(ask, lambda a: role(a) == "label" and "crossed the wire" in label_text(a))]
            if a is not None)
        report("crossed the wire" in text, f"{name} says the file holds the memory's bytes as they crossed the wire",
               text)
        if ask is not None:
            do_action(by_name(ask, "push button", "Cancel"), ("Press",), wait=False)
            report(bool(wait_for(lambda: next((w for w in app.windows() if role(w) == "alert"), None) is None, 5)),
                   f"Cancel closes {name}'s question")


def check_edit_menu_opens(app, shots):
    menu = by_name(app.main(), "menu item", "Edit")
    do_action(menu, ("ShowMenu", "Press"), wait=False)
    popup = wait_for(lambda: find(menu, lambda a: role(a) == "popup menu" and showing(a)), 3)
    report(popup is not None, "the Edit menu opens by its ShowMenu action")
    if popup is not None:
        pump(0.3)
        if shots:
            screenshot(app, os.path.join(shots, "edit-menu.png"))
        xdo("key", "Escape")
        report(bool(wait_for(lambda: not showing(popup), 2)), "Escape closes the Edit menu")


def check_changed_on_disk(binary):
    """Save over a file another program changed: the question names its three buttons."""
    with tempfile.TemporaryDirectory(prefix="tq7440-atspi-") as workdir:
        radio = os.path.join(workdir, "radio.dat")
        os.makedirs(os.path.join(workdir, "config"))
        with open(os.path.join(workdir, "config", "TQ-7440.ini"), "w") as f:
            f.write(f"[FILE]\nTQ-7440={radio}\n")
        app = App(binary, workdir)
        try:
            # Another program writes the file the window has open.
            time.sleep(0.05)
            cli = os.path.join(os.path.dirname(binary), "tq7440-cli")
            subprocess.run([cli, "normalize", radio, radio], check=True, env=app.env, stdout=subprocess.DEVNULL)
            for button in ("Cancel", "Overwrite"):
                do_action(menu_item(app, "File", "Save"), ("Press",), wait=False)
                alert = wait_for(lambda: app.window(role_name="alert"), 10)
                names = [] if alert is None else [b.name for b in children_deep(alert, "push button")]
                report(alert is not None and {"Overwrite", "Save As\u2026", "Cancel"} <= set(names),
                       "Save over a file changed on disk asks: Overwrite, Save As\u2026, Cancel", " ".join(names))
                if alert is None:
                    return
                do_action(by_name(alert, "push button", button), ("Press",), wait=False)
                report(bool(wait_for(lambda: app.window(role_name="alert") is None, 5)), f"{button} closes it")
        finally:
            app.stop()


def children_deep(root, role_name):
    found = []

    def walk(acc, depth):
        if acc is None or depth > 8:
            return
        if role(acc) == role_name:
            found.append(acc)
        for c in children(acc):
            walk(c, depth + 1)
    walk(root, 0)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary", nargs="?", default=os.path.join(ROOT, "build/bin/tq7440"))
    parser.add_argument("--shots", help="folder for screenshots of the Edit menu, a cell edit, the bulk "
                                        "edit dialog and the find bar")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("driver.py: no DISPLAY; run it through tests/atspi/run.sh")
    binary = os.path.abspath(args.binary)
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="tq7440-atspi-") as workdir:
        try:
            app = App(binary, workdir)
        except (RuntimeError, OSError, subprocess.CalledProcessError) as error:
            report(False, f"the application started: {error}")
            sys.exit(1)
        try:
            focus = FocusWatch()
            check_menus(app)
            channels = check_list(app)
            check_status_bar(app, before_read=True)
            if channels is not None and read_plan(app, channels):
                check_status_bar(app, before_read=False)
                check_select_all(app, channels)
                check_clipboard(app, channels)
                check_arranging(app, channels)
                check_bulk(app, channels, focus, args.shots)
                check_find(app, channels, args.shots)
                check_cell_editors(app, channels, focus, args.shots)
                check_keyboard(app, channels, focus)
                check_memory_ch(app, channels)
                check_air_columns(app, channels, args.shots)
                check_keyboard_place(app, channels, focus, args.shots)
            check_edit_menu_opens(app, args.shots)
            check_set_pages(app)
            check_help(app, args.shots)
            check_unverified_write(app, args.shots)
            check_wire_files(app)
            check_fw_update(app, args.shots)
        except Exception as error:  # a crash of the checker counts as a failure, with its reason
            report(False, f"checker stopped: {type(error).__name__}: {error}")
        finally:
            app.stop()
    try:
        check_changed_on_disk(binary)
    except Exception as error:
        report(False, f"checker stopped: {type(error).__name__}: {error}")
    print(f"\n{len(failures)} failed" if failures else "\nall passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
