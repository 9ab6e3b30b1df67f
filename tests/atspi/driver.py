#!/usr/bin/python3
"""The driver of the screen-reader checks: it starts the simulated radio and the tq7440 desktop
application, finds what a screen reader finds over AT-SPI, operates it, and prints one PASS/FAIL line
per check and a closing line with the counts. Each module of checks (one per window) runs through
run.sh, which gives it its own virtual display, D-Bus session and accessibility bus, and exits
with 1 on any failure. Needs Debian's python3-pyatspi, xdotool and (for --shots) ImageMagick's
import.
"""
import argparse
import contextlib
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    import pyatspi  # noqa: E402
    from gi.repository import Atspi, GLib  # noqa: E402
except (ImportError, ValueError) as error:
    # A check that cannot run fails, and says why.
    print(f"FAIL  AT-SPI for Python (Debian's python3-pyatspi) is there: {error}", flush=True)
    sys.exit(1)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
APP_NAME = "TQ-7440"
# The list's rows: VFO, CALL, P1, P2, PR, then CH0-CH499.
FIRST_CHANNEL_ROW = 5
ROW_COUNT = 505

failures = []
passes = 0


def report(ok, what, detail=""):
    global passes
    print(("PASS  " if ok else "FAIL  ") + what + (f"  ({detail})" if detail else ""), flush=True)
    if ok:
        passes += 1
    else:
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
        # Its messages are kept, to say why, should it never appear.
        self.log = os.path.join(workdir, "tq7440.log")
        with open(self.log, "wb") as log:
            self.proc = subprocess.Popen([binary], env=self.env, stdout=subprocess.DEVNULL, stderr=log)
        self.acc = wait_for(lambda: self._find_app() or self.proc.poll() is not None, 30)
        if not self.acc or self.acc is True:
            status = self.proc.poll()
            self.stop()
            with open(self.log, errors="replace") as log:
                said = " | ".join(line for line in log.read().splitlines()[-8:] if line)
            raise RuntimeError("the application did not appear on the accessibility bus" +
                               ("" if status is None else f"; it ended with status {status}") +
                               (f"; it said: {said}" if said else ""))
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


# --- shared by the checks -----------------------------------------------------------------------

def read_from_radio(app):
    do_action(by_name(app.main(), "menu item", "Read From Radio"), ("Press",), wait=False)
    alert = wait_for(lambda: app.window(role_name="alert"), 10)
    if alert is None:
        raise RuntimeError("Read From Radio asked nothing")
    do_action(by_name(alert, "push button", "OK"), ("Press",), wait=False)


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


def has_state(acc, state):
    return acc.getState().contains(state)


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


def label_text(acc):
    try:
        ti = acc.queryText()
        return ti.getText(0, ti.characterCount)
    except (NotImplementedError, GLib.GError):
        return acc.name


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


# --- running a module ----------------------------------------------------------------------------

def channel_list(app):
    """The channel list, for a module whose own checks are elsewhere."""
    table = wait_for(lambda: by_name(app.main(), "table", "Channels"), 5)
    if table is None:
        raise RuntimeError("no table 'Channels' in the main window")
    return Channels(table)


def load_plan(app, channels):
    """Reads the demo plan from the simulated radio, where the checks on it start."""
    read_from_radio(app)
    if not wait_for(lambda: channels.text(ch_row(0), "Name") == "CALL 2M", 30):
        raise RuntimeError("Read From Radio did not show the simulated radio's demo plan")


class Session:
    """What a module is given: the application's path, the screenshot folder and the settings
    pages' table."""

    def __init__(self, args):
        self.binary = os.path.abspath(args.binary)
        self.shots = args.shots
        self.pages_program = args.settings_pages

    @contextlib.contextmanager
    def app(self):
        with tempfile.TemporaryDirectory(prefix="tq7440-atspi-") as workdir:
            app = App(self.binary, workdir)
            try:
                yield app
            finally:
                app.stop()

    def settings_pages(self):
        """The settings pages in the Set menu's order, from the table the application is built from:
        TQ_SETTINGS_PAGES_JSON names a file holding it, else --settings-pages the program that prints
        it."""
        path = os.environ.get("TQ_SETTINGS_PAGES_JSON")
        if path:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        elif self.pages_program:
            text = subprocess.run([self.pages_program], check=True, capture_output=True, text=True).stdout
        else:
            raise RuntimeError("no settings page table: give --settings-pages PROGRAM (the settings_pages_json "
                               "target) or TQ_SETTINGS_PAGES_JSON=FILE")
        pages = sorted(json.loads(text), key=lambda p: p["index"])
        if not pages or any(not p.get("menuText") or not p.get("caption") for p in pages):
            raise RuntimeError(f"the settings page table names no pages or a page without its texts: {text!r}")
        return pages


def main(run):
    """Runs a module's checks and closes with its counts; exits with 1 on any failure."""
    module = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    parser = argparse.ArgumentParser(description=f"The {module} checks over AT-SPI (run them through run.sh).")
    parser.add_argument("binary", help="the desktop application; the simulator and tq7440-cli sit beside it")
    parser.add_argument("--shots", help="folder for screenshots of what the checks show")
    parser.add_argument("--settings-pages", help="the program that prints the settings pages' table as JSON")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        report(False, "a display to run on", "no DISPLAY; run the module through tests/atspi/run.sh")
        sys.exit(1)
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    start = time.monotonic()
    try:
        run(Session(args))
    except Exception as error:  # a crash of the checker counts as a failure, with its reason
        report(False, f"checker stopped: {type(error).__name__}: {error}")
    print(f"\n{module}: {passes} passed, {len(failures)} failed in {time.monotonic() - start:.0f} s", flush=True)
    sys.exit(1 if failures or passes == 0 else 0)
