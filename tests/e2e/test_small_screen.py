# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen smaller than the window (800x480) under real window managers (openbox, icewm,
fluxbox, each on a desktop of its own): the
window's frame starts at the screen's top-left corner (at most its border off screen), so
that its title bar is on screen, where the user can take it, at start and on every return from the tray."""

from checks import check, poll, step
from desktop import run_test

SCREEN = (800, 480)
WINDOW_MANAGERS = ["openbox", "icewm", "fluxbox"]


def expect_title_bar_on_screen(desktop, program, when):
    """The title bar lies between the frame's border and the window's contents; a window
    manager may leave the border itself off screen (icewm does, for a window that does not
    fit), with borders as wide as the one at the bottom."""
    window = program.main_window()
    left, _, top, bottom = poll("the window manager to frame the window (seen: the frame's left, right, top and "
                                "bottom widths)", lambda: desktop.frame_extents(window), lambda widths: widths[2] > 0)
    x, y, width, height = desktop.frame_geometry(window)
    title_bar = (x + left, y + bottom)
    step(f"{when}: the frame at ({x}, {y}), {width}x{height}; its title bar from {title_bar}, {top - bottom} pixels "
         f"high")
    check(x <= 0 and y <= 0 and min(title_bar) >= 0,
          f"{when} the frame is at ({x}, {y}), {width}x{height}, its title bar from {title_bar}: expected the frame at "
          f"the screen's top-left corner, at most its border off screen")


def test(desktop, executable):
    program = desktop.start(executable)
    program.wait_main_window()
    expect_title_bar_on_screen(desktop, program, "at start")
    program.click_tray_icon()
    program.wait_main_window_hidden()
    program.click_tray_icon()
    program.wait_main_window()
    expect_title_bar_on_screen(desktop, program, "shown again from the tray")


if __name__ == "__main__":
    for window_manager in WINDOW_MANAGERS:
        run_test(test, screen_size=SCREEN, window_manager=window_manager)
