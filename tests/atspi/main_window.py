#!/usr/bin/python3
"""The main window over AT-SPI: the menu bar and the Edit menu's items, the channel list (its rows,
columns, selection, clipboard, arranging and the View menu's columns), the status bar before and
after a read, and the keyboard's place in the list, the settings tree, F7 and F8 and the Memory CH
editor's Page Down."""
import os

from driver import (FIRST_CHANNEL_ROW, ROW_COUNT, Channels, FocusWatch, GLib, action_names, by_name, ch_row,
                    children, click, do_action, edit_item, find, has_state, load_plan, main, press_item, pump,
                    pyatspi, report, role, screenshot, showing, status_bar, undo_step, wait_for, xdo)

EDIT_ITEMS = [
    "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All", "Edit Selected Channels\u2026",
    "Move Up", "Move Down", "Insert Empty Channel", "Delete And Shift Up",
    "Sort Selected By Frequency", "Sort Selected By Name", "Find", "Find Next", "Find Previous",
]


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


def check_list(app):
    table = wait_for(lambda: by_name(app.main(), "table", "Channels"), 5)
    if not report(table is not None, "channel list found as table 'Channels'"):
        return None
    channels = Channels(table)
    report(channels.table.nRows == ROW_COUNT and "Frequency" in channels.columns and "Name" in channels.columns,
           "channel list rows and column headers", f"{channels.table.nRows} rows, {len(channels.columns)} columns")
    return channels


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


def check_select_all(app, channels):
    channels.select([ch_row(0)])
    press_item(app, "Select All")
    n = wait_for(lambda: channels.table.nSelectedRows == ROW_COUNT, 3)
    report(bool(n), "Select All selects every row", f"{channels.table.nSelectedRows} selected")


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


def run(session):
    with session.app() as app:
        focus = FocusWatch()
        check_menus(app)
        channels = check_list(app)
        check_status_bar(app, before_read=True)
        if channels is not None:
            load_plan(app, channels)
            check_status_bar(app, before_read=False)
            check_select_all(app, channels)
            check_clipboard(app, channels)
            check_arranging(app, channels)
            check_air_columns(app, channels, session.shots)
            check_keyboard_place(app, channels, focus, session.shots)
        check_edit_menu_opens(app, session.shots)


if __name__ == "__main__":
    main(run)
