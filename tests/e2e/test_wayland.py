# SPDX-License-Identifier: GPL-3.0-or-later
"""Darvelio as a native Wayland client (Qt's wayland platform) on weston: the window's
contents come up at 850x520, typing and F1 work, and neither the maximise button of the
title bar Qt draws nor the compositor's maximise and fullscreen shortcuts end the program
(a maximised state that a window of fixed size cannot fill is a protocol error that ends
the connection) or leave it at another size."""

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
    program.check_running()


if __name__ == "__main__":
    run_test(test, xembed_tray=False)
