#!/usr/bin/python3
"""The transfers over AT-SPI: Read From Radio, a write the radio stores differently (the warning and
its compare window), and FW Update with its summary, its question and what Enter does after it."""
import os
import subprocess

from driver import (by_name, ch_row, channel_list, do_action, find, label_text, main, menu_item, pump,
                    read_from_radio, report, role, screenshot, wait_for, xdo)


def read_plan(app, channels):
    read_from_radio(app)
    loaded = wait_for(lambda: channels.text(ch_row(0), "Name") == "CALL 2M", 30)
    return report(bool(loaded), "Read From Radio shows the simulated radio's demo plan in the list")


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


def run(session):
    with session.app() as app:
        channels = channel_list(app)
        if not read_plan(app, channels):
            return
        check_unverified_write(app, session.shots)
        check_fw_update(app, session.shots)


if __name__ == "__main__":
    main(run)
