# SPDX-License-Identifier: GPL-3.0-or-later
"""Living in the tray: the icon is embedded, a left click hides and shows the window with
its search kept and centred again, the menu's items in their order (the one that does not
apply is disabled and does nothing), and Quit from the menu while the window is hidden."""

from checks import check, poll, step
from desktop import run_test
from dictionary_fixture import entry_copy

SHOW, HIDE, ABOUT, QUIT = range(4)
ABOUT_TITLE = "Über Darvelio / Pri Darvelio"


def expect_search_kept(program):
    window = program.wait_main_window()
    program.copied_by("F1", entry_copy("hundo ;Hund"))
    program.copied_by("ctrl+c", "hund")
    return window


def expect_disabled(program, item, shown):
    """Clicks a menu item that must be disabled: the menu stays open and the window as it was."""
    desktop = program.desktop
    menu = program.open_tray_menu()
    program.click_menu_item(menu, item)
    program.settle()
    check(program.popup_menu() is not None, f"the menu closed on a click on item {item}, which should be disabled")
    check((program.main_window() is not None) == shown,
          f"a click on the disabled item {item} {'hid' if shown else 'showed'} the window")
    desktop.keys("Escape")
    poll("the menu to close on Escape", lambda: program.popup_menu() is None)


def test(desktop, executable):
    program = desktop.start(executable)
    program.wait_main_window()
    icon = program.wait_tray_icon()
    check(desktop.geometry(icon)[2] > 0 and desktop.geometry(icon)[3] > 0,
          f"the tray icon has no size: {desktop.geometry(icon)}")
    desktop.type("hund")
    program.copied_by("F1", entry_copy("hundo ;Hund"))

    step("left clicks on the icon hide and show the window, centred again")
    window = program.main_window()
    centred = desktop.geometry(window)
    desktop.run(["xdotool", "windowmove", str(window.id), "0", "0"])
    poll("the window to move to the corner", lambda: desktop.geometry(window)[:2], lambda place: place == (0, 0))
    program.click_tray_icon()
    program.wait_main_window_hidden()
    program.click_tray_icon()
    window = expect_search_kept(program)
    check(desktop.geometry(window) == centred,
          f"shown again at {desktop.geometry(window)}, expected centred where it first was, {centred}")

    step("the menu while the window is shown: Show disabled, Hide hides")
    expect_disabled(program, SHOW, shown=True)
    menu = program.open_tray_menu()
    program.click_menu_item(menu, HIDE)
    program.wait_main_window_hidden()

    step("the menu while the window is hidden: Hide disabled, Show shows")
    expect_disabled(program, HIDE, shown=False)
    menu = program.open_tray_menu()
    program.click_menu_item(menu, SHOW)
    expect_search_kept(program)

    step("the third item opens the About box")
    menu = program.open_tray_menu()
    program.click_menu_item(menu, ABOUT)
    box = poll("the About box", program.dialog)
    check(desktop.title(box) == ABOUT_TITLE, f"About box titled {desktop.title(box)!r}, expected {ABOUT_TITLE!r}")
    desktop.focus(box)
    desktop.keys("Return")
    poll("the About box to close", lambda: program.dialog() is None)

    step("Quit from the menu while the window is hidden ends the program")
    program.click_tray_icon()
    program.wait_main_window_hidden()
    menu = program.open_tray_menu()
    program.click_menu_item(menu, QUIT)
    code = program.wait_exit("Quit from the tray menu")
    check(code == 0, f"the program ended with exit code {code} after Quit")


if __name__ == "__main__":
    run_test(test)
