# SPDX-License-Identifier: GPL-3.0-or-later
"""The tray of KDE Plasma and GNOME: no XEmbed tray, but a StatusNotifierWatcher with a host
on the session bus. The program registers its StatusNotifierItem; started with --hide it
stays hidden; Activate (a left click on the panel's icon) shows and hides the window, and
so do the menu's first two entries; the menu, read over com.canonical.dbusmenu, has the
four entries in order with the one that does not apply disabled; Quit ends the program
with exit code 0."""

from checks import check, step
from desktop import run_test
from status_notifier import StatusNotifierTray

SHOW = "Fenster anzeigen / Vidu fenestron"
HIDE = "Fenster verbergen / Kaŝu fenestron"
ABOUT = "Über Darvelio / Pri Darvelio"
QUIT = "Darvelio beenden / Fermu Darvelion"


def expected_menu(shown):
    return [(SHOW, not shown), (HIDE, shown), (ABOUT, True), (QUIT, True)]


def expect_menu(tray, item, shown):
    """Also a round trip through the program's event loop: it answers once it has handled
    what came before."""
    menu = [(label, enabled) for _, label, enabled in tray.menu(item)]
    check(menu == expected_menu(shown),
          f"with the window {'shown' if shown else 'hidden'} the menu is (label, enabled) {menu}, "
          f"expected {expected_menu(shown)}")


def entry_id(tray, item, label):
    return next(entry for entry, entry_label, _ in tray.menu(item) if entry_label == label)


def activate(tray, item, _):
    tray.activate(item)


def click_show_or_hide(tray, item, shown):
    tray.click_menu_entry(item, entry_id(tray, item, HIDE if shown else SHOW))


# (what the panel does, how), each used to show the window and then to hide it again.
TOGGLES = [
    ("Activate on the item", activate),
    ("the menu's Show and Hide entries", click_show_or_hide),
]


def test(desktop, executable):
    tray = StatusNotifierTray(desktop)
    program = desktop.start(executable, ["--hide"])
    item = tray.wait_item(program.pid)
    status = tray.item_property(item, "Status")
    check(status == "Active", f"the item's status is {status!r}, expected 'Active'")

    step("--hide: the window stays hidden")
    expect_menu(tray, item, shown=False)
    check(not program.ever_showed_main_window(), "started with --hide, the main window appeared")
    check(not desktop.embedded_windows_of(program.pid),
          "the program embedded a window although there is no XEmbed tray")

    for what, toggle in TOGGLES:
        step(f"{what} shows the window")
        toggle(tray, item, False)
        program.wait_main_window()
        expect_menu(tray, item, shown=True)
        step(f"{what} hides it again")
        toggle(tray, item, True)
        program.wait_main_window_hidden()
        expect_menu(tray, item, shown=False)

    step("Quit from the menu ends the program")
    tray.click_menu_entry(item, entry_id(tray, item, QUIT))
    code = program.wait_exit("Quit from the dbusmenu")
    check(code == 0, f"the program ended with exit code {code} after Quit")


if __name__ == "__main__":
    run_test(test, xembed_tray=False)
