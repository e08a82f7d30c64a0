# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's title and icon, its fixed 850x520 client size centred on the desktop, and
the size rule when something outside resizes it: the height goes back to 520, the width
stays at least 850."""

from checks import check, poll, step
from darvelio_program import TITLE
from desktop import SCREEN_HEIGHT, SCREEN_WIDTH, run_test

WIDTH, HEIGHT = 850, 520
# The star's sizes that a taskbar or a task switcher picks from, smallest and largest among them.
ICON_SIDES = [16, 32, 48, 256]

# (size asked from outside, size the window settles at)
OUTSIDE_RESIZES = [
    ((900, 600), (900, 520)),
    ((700, 520), (850, 520)),
    # The fixed size is already what the rule gives: the window must still go back.
    ((700, 700), (850, 520)),
]


def test(desktop, executable):
    program = desktop.start(executable)
    window = program.wait_main_window()
    check(desktop.title(window) == TITLE, f"window title {desktop.title(window)!r}, expected {TITLE!r}")
    # The icon is handed over after the first frame, so it may come a moment after the window.
    poll("the window's icon in its sizes", lambda: desktop.icon_sizes(window),
         lambda sizes: all((side, side) in sizes for side in ICON_SIDES))

    centred = ((SCREEN_WIDTH - WIDTH) // 2, (SCREEN_HEIGHT - HEIGHT) // 2, WIDTH, HEIGHT)
    check(desktop.geometry(window) == centred,
          f"window at (x, y, width, height) {desktop.geometry(window)}, expected {centred} (centred)")
    hints = window.get_wm_normal_hints()
    fixed = (hints.min_width, hints.min_height, hints.max_width, hints.max_height)
    check(fixed == (WIDTH, HEIGHT, WIDTH, HEIGHT),
          f"size hints (min width, min height, max width, max height) {fixed}: the frame is not fixed at 850x520")

    for asked, ruled in OUTSIDE_RESIZES:
        step(f"resize from outside to {asked}")
        desktop.resize(window, *asked)
        poll(f"the window to settle at {ruled} after a resize to {asked}",
             lambda: desktop.geometry(window)[2:], lambda size: size == ruled)
        program.settle()
        check(desktop.geometry(window)[2:] == ruled,
              f"after settling the window is {desktop.geometry(window)[2:]}, expected {ruled}")


if __name__ == "__main__":
    run_test(test)
