#!/usr/bin/python3
"""The channel editors over AT-SPI: the bulk edit dialog, the find bar, the list's cell editors, the
keyboard's way into them (Ctrl+F, the context menu) and the Memory CH editor, each control found by
the name its label gives it and operated."""
import os
import subprocess

from driver import (FocusWatch, action_names, by_name, carries_label, ch_row, channel_list, check_descriptions,
                    children, click, do_action, edit_item, enabled, field_of, find, labelled_by, load_plan, main,
                    press_item, pump, pyatspi, report, role, screenshot, showing, undo_step, wait_for, xdo)

# Check box label and the role of the field it unlocks, in the dialog's order.
BULK_FIELDS = [
    ("Power", "combo box"), ("Offset", "text"), ("Offset Shift", "combo box"), ("CH Step", "combo box"),
    ("Squelch Type", "combo box"), ("Tone", "combo box"), ("TSQ", "combo box"), ("DCS", "combo box"),
    ("BCLO", "combo box"), ("Tone Call", "combo box"), ("WIDE/NARROW", "combo box"),
    ("Skip CH", "combo box"), ("Reverse ON/OFF", "combo box"), ("2Tone", "combo box"),
    ("Bank Select", "combo box"), ("Rx System", "combo box"), ("Tx Type", "combo box"),
]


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


def run(session):
    with session.app() as app:
        focus = FocusWatch()
        channels = channel_list(app)
        load_plan(app, channels)
        check_bulk(app, channels, focus, session.shots)
        check_find(app, channels, session.shots)
        check_cell_editors(app, channels, focus, session.shots)
        check_keyboard(app, channels, focus)
        check_memory_ch(app, channels)


if __name__ == "__main__":
    main(run)
