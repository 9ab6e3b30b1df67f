#!/usr/bin/python3
"""The settings pages over AT-SPI: each page from the Set menu, as the application's page table lists
it, opens its dialog, whose every control explains itself; Cancel closes it unchanged."""
from driver import (action_names, by_name, channel_list, check_descriptions, do_action, load_plan, main, menu_item,
                    report, role, showing, wait_for)


def open_dialog(app):
    return next((w for w in app.windows() if role(w) == "dialog" and showing(w)), None)


def check_set_pages(app, pages):
    """Each settings page from the Set menu, by its item's Press; Cancel closes it unchanged."""
    for page in pages:
        item_name, caption = page["menuText"], page["caption"]
        item = menu_item(app, "Set", item_name)
        if not report(item is not None and "Press" in action_names(item), f"Set menu item {item_name!r} found"):
            continue
        # The table holds no dialog titles: the page is the dialog that opens, titled after the page.
        do_action(item, ("Press",), wait=False)
        dialog = wait_for(lambda: open_dialog(app), 5)
        title = dialog.name if dialog is not None else caption
        if report(dialog is not None and caption in title, f"Set \u2192 {item_name} opens the {title!r} dialog",
                  "no dialog opened" if dialog is None else ""):
            check_descriptions(dialog, title)
            cancel = by_name(dialog, "push button", "Cancel")
            do_action(cancel, ("Press",), wait=False)
            report(bool(wait_for(lambda: app.window(name=title) is None, 5)), f"Cancel closes the {title!r} dialog")


def run(session):
    pages = session.settings_pages()
    with session.app() as app:
        load_plan(app, channel_list(app))
        check_set_pages(app, pages)


if __name__ == "__main__":
    main(run)
