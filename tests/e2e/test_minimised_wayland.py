# SPDX-License-Identifier: GPL-3.0-or-later
"""A minimised window on Wayland (weston, with a StatusNotifierItem tray): an xdg toplevel
that the compositor minimised is known only to the compositor. Qt sends the minimise that
its title bar's button asks for and goes on reporting the window as shown, so the program
takes the window for one on screen: the menu offers Hide, and the first Activate hides
the window. Nothing leaves it unreachable: the next Activate, or Show from the menu after
Hide, maps it again as a new toplevel, back on the compositor's desktop at its fixed
size, with the keyboard focus."""

from checks import check, poll, step
from darvelio_program import TITLE
from desktop import run_test
from status_notifier import StatusNotifierTray
from test_minimised import HIDE, MENU, SHOW
from test_minimised_status_notifier import StatusNotifierHand
from test_wayland import look_up
from weston_session import WestonSession

# Where qt6-wayland's title bar (its "bradient" decoration) has its minimise button: the
# third of its 18-pixel buttons, each 5 pixels apart, the first 8 pixels before the
# frame's right edge; centred in the 30-pixel bar.
MINIMISE_BUTTON_FROM_RIGHT = 8 + 3 * 18 + 2 * 5 - 9
BUTTON_FROM_TOP = 15
WIDTH, HEIGHT = 850, 520


def seen(weston, program):
    program.check_running()
    return weston.toplevel(program.pid, TITLE)


def on_desktop(weston, program):
    return seen(weston, program) is not None


def minimise(weston, program):
    _, _, width, _ = poll("the window on weston's desktop", lambda: seen(weston, program))["frame"]
    weston.click_window(TITLE, width - MINIMISE_BUTTON_FROM_RIGHT, BUTTON_FROM_TOP)
    poll("weston to take the minimised window off its desktop", lambda: not on_desktop(weston, program))


def expect_back(weston, program, after, typed, line, frame_size):
    """Back in a frame of the size it first had (the contents Qt marks opaque are not
    always told for a toplevel mapped again)."""
    poll(f"the window back on weston's desktop in a frame of {frame_size} after {after} (seen: the window on "
         f"weston's desktop)", lambda: seen(weston, program),
         lambda window: window is not None and window["frame"][2:] == frame_size)
    look_up(weston, program, typed, line)


def test(desktop, executable):
    tray = StatusNotifierTray(desktop)
    weston = WestonSession(desktop)
    program = desktop.start(executable, environment=weston.program_environment())
    hand = StatusNotifierHand(tray, program)
    window = poll(f"the window on weston's desktop with contents of {WIDTH}x{HEIGHT} (seen: the window)",
                  lambda: seen(weston, program),
                  lambda window: window is not None and window["content"] and window["content"][2:] == (WIDTH, HEIGHT))
    frame_size = window["frame"][2:]
    expect_back(weston, program, "start", "hundo", "hundo ;Hund", frame_size)

    step("minimised, Activate, Activate")
    minimise(weston, program)
    # What Qt lets the program know: the window still counts as shown.
    hand.expect_menu(on_screen=True)
    hand.click()
    poll("the window to be hidden", lambda: [label for _, label, enabled in tray.menu(hand.item) if enabled][0],
         lambda first_enabled: first_enabled == SHOW)
    check(not on_desktop(weston, program), "the window came back on the first Activate")
    hand.click()
    expect_back(weston, program, "minimise, Activate, Activate", "kato", "kato ;Katze", frame_size)
    hand.expect_menu(on_screen=True)

    step("minimised, Hide and Show from the menu")
    minimise(weston, program)
    hand.choose(HIDE)
    poll("the menu to offer Show", lambda: tray.menu(hand.item)[MENU.index(SHOW)][2])
    hand.choose(SHOW)
    expect_back(weston, program, "minimise, Hide, Show", "libro", "libro ;Buch", frame_size)
    hand.expect_menu(on_screen=True)


if __name__ == "__main__":
    run_test(test, xembed_tray=False)
