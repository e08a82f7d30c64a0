# SPDX-License-Identifier: GPL-3.0-or-later
"""Darvelio as a native Wayland client (Qt's wayland platform) on weston: the window's
contents come up at 850x520, typing and F1 work, and neither the maximise button of the
title bar Qt draws nor the compositor's maximise and fullscreen shortcuts end the program
(a maximised state that a window of fixed size cannot fill is a protocol error that ends
the connection) or leave it at another size; nor do drags of the frame's right, bottom and
corner edges change its size."""

from checks import check, poll, step
from darvelio_program import TITLE
from desktop import run_test
from dictionary_fixture import entry_copy
from weston_session import FULLSCREEN_SHORTCUT, MAXIMISE_SHORTCUT, WestonSession

WIDTH, HEIGHT = 850, 520

# Where qt6-wayland's title bar (its "bradient" decoration) has its maximise button: an
# 18-pixel square, 8 + 5 + 18 pixels before the frame's right edge, centred in the
# 30-pixel bar.
MAXIMISE_BUTTON_FROM_RIGHT = 8 + 5 + 18 + 9
MAXIMISE_BUTTON_FROM_TOP = 15
# A title bar drawn by the program is at least this high.
TITLE_BAR_MINIMUM = 20


def main_window(weston, program):
    program.check_running()
    return weston.toplevel(program.pid, TITLE)


def content_size(window):
    return window["content"][2:] if window and window["content"] else None


def look_up(weston, program, typed, line):
    """Types a word and reads the Esperanto entry it selects with F1: the program has then
    handled all that came before."""
    desktop = program.desktop
    desktop.keys("Escape")
    desktop.type(typed)
    expected = entry_copy(line)

    def press_and_read():
        program.check_running()
        desktop.keys("F1")
        return weston.clipboard()
    poll(f"F1 to copy {expected!r} after typing {typed!r}", press_and_read, lambda seen: seen == expected,
         interval=0.2)


def click_maximise_button(weston, window):
    x, y, width, _ = window["frame"]
    if window["content"][1] - y < TITLE_BAR_MINIMUM:
        step("the window has no title bar of the program's own: no button to click")
        return
    button = (width - MAXIMISE_BUTTON_FROM_RIGHT, MAXIMISE_BUTTON_FROM_TOP)
    step(f"click at {button} of the frame {window['frame']}")
    weston.click_window(TITLE, *button)


def press(shortcut):
    def attempt(weston, _):
        weston.desktop.keys(shortcut)
    return attempt


# (what, how, two words typed afterwards with the entries F1 then copies)
MAXIMISE_ATTEMPTS = [
    ("the title bar's maximise button", click_maximise_button, [("kato", "kato ;Katze"), ("libro", "libro ;Buch")]),
    ("weston's maximise shortcut", press(MAXIMISE_SHORTCUT), [("domo", "domo ;Haus"), ("pano", "pano ;Brot")]),
    ("the maximise button again", click_maximise_button, [("muso", "muso ;Maus"), ("sako", "sako ;Sack")]),
    ("weston's fullscreen shortcut", press(FULLSCREEN_SHORTCUT), [("urso", "urso ;Bär"), ("zebro", "zebro ;Zebra")]),
]


# The frame's edges that Qt's title bar and frame offer for resizing, as a point of the
# frame (from its width and height) where a drag begins; each drag goes 200 pixels right
# and 150 down, which makes the window larger.
EDGE_DRAGS = [
    ("the right edge", lambda width, height: (width - 1, height // 2)),
    ("the bottom edge", lambda width, height: (width // 2, height - 1)),
    ("the bottom right corner", lambda width, height: (width - 1, height - 1)),
]
DRAG = (200, 150)


def is_normal(window, frame_size):
    return window is not None and content_size(window) == (WIDTH, HEIGHT) and window["frame"][2:] == frame_size


def test(desktop, executable):
    weston = WestonSession(desktop)
    program = desktop.start(executable, environment=weston.program_environment())
    window = poll(f"the window {TITLE!r} on the compositor", lambda: main_window(weston, program))
    check(content_size(window) == (WIDTH, HEIGHT),
          f"the window's contents are {content_size(window)}, expected {(WIDTH, HEIGHT)} (frame {window['frame']})")
    normal_frame = window["frame"][2:]
    look_up(weston, program, "hundo", "hundo ;Hund")

    for what, attempt, ((first, first_line), (second, second_line)) in MAXIMISE_ATTEMPTS:
        step(f"{what}: the program goes on at its fixed size")
        asked = len(weston.configures(TITLE))
        attempt(weston, main_window(weston, program))
        poll(f"weston to ask the window for a maximised or fullscreen size after {what} (seen: the sizes asked)",
             lambda: weston.configures(TITLE)[asked:], lambda sizes: any(size != (0, 0) for size in sizes))
        look_up(weston, program, first, first_line)
        poll(f"the window to be back at contents {(WIDTH, HEIGHT)} in a frame of {normal_frame} after {what} "
             f"(seen: the window)", lambda: main_window(weston, program), lambda seen: is_normal(seen, normal_frame))
        # The window may have looked normal only because the compositor had not yet been
        # shown its new size; after another lookup the program has drawn again.
        look_up(weston, program, second, second_line)
        window = main_window(weston, program)
        check(is_normal(window, normal_frame), f"after {what} and two lookups the window is {window}, expected "
                                               f"contents {(WIDTH, HEIGHT)} in a frame of {normal_frame}")

    for what, start in EDGE_DRAGS:
        step(f"a drag of {what} leaves the window at its fixed size")
        asked = len(weston.configures(TITLE))
        weston.drag_window(TITLE, *start(*normal_frame), *DRAG)
        poll(f"weston to ask the window for another size while {what} is dragged (seen: the sizes asked)",
             lambda: weston.configures(TITLE)[asked:], lambda sizes: any(size != (0, 0) for size in sizes))
        look_up(weston, program, "hundo", "hundo ;Hund")
        poll(f"the window to be at contents {(WIDTH, HEIGHT)} in a frame of {normal_frame} after a drag of {what} "
             f"(seen: the window)", lambda: main_window(weston, program), lambda seen: is_normal(seen, normal_frame))
        look_up(weston, program, "kato", "kato ;Katze")
        window = main_window(weston, program)
        check(is_normal(window, normal_frame), f"after a drag of {what} and two lookups the window is {window}, "
                                               f"expected contents {(WIDTH, HEIGHT)} in a frame of {normal_frame}")
    program.check_running()


if __name__ == "__main__":
    run_test(test, xembed_tray=False)
