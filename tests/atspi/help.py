#!/usr/bin/python3
"""The Help menu's windows over AT-SPI: Keyboard Shortcuts with its table and the User Guide with the
shipped text, each closed by its Close button."""
import os

from driver import GLib, by_name, do_action, find, main, menu_item, report, role, screenshot, showing, wait_for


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


def run(session):
    with session.app() as app:
        check_help(app, session.shots)


if __name__ == "__main__":
    main(run)
