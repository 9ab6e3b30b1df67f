#!/usr/bin/python3
"""The file commands over AT-SPI: Save Transfer Log… and Report a Problem… say what the file holds
before it is written; Save over a file another program changed asks what to do."""
import os
import subprocess
import tempfile
import time

from driver import (App, action_names, by_name, channel_list, children_deep, do_action, find, label_text,
                    load_plan, main, menu_item, report, role, wait_for)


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


def run(session):
    with session.app() as app:
        load_plan(app, channel_list(app))
        check_wire_files(app)
    check_changed_on_disk(session.binary)


if __name__ == "__main__":
    main(run)
