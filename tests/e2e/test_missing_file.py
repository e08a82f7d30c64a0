# SPDX-License-Identifier: GPL-3.0-or-later
"""A dictionary file that is missing: the error box, captioned with the executable's name,
comes before the window with the reason and the two instructions. OK (Return, or Escape)
goes on with the lists that could be loaded; Abort ends the program at once with exit
code 0, no window shown."""

import ctypes
import errno
from locale import LC_ALL

from accessibility import accessible_tree, find
from checks import check, poll, step
from desktop import run_test
from dictionary_fixture import GERMAN, entry_copy

ERROR_BOX_TITLE = "darvelio"
NAVIGATION_KEYS = ["Down", "Next", "End", "Up", "Prior", "Home"]
ERROR_BOX_TEXT = ('Unable to open file "{path}": {reason}.\r\n\r\n'
                  "Press OK to ignore and risk data corruption.\r\n"
                  "Press Abort to kill the program.")


def system_reason(error, locale):
    """The system's description of an error in the given locale, as the program gives it."""
    libc = ctypes.CDLL(None)
    libc.setlocale.restype = ctypes.c_char_p
    libc.setlocale.argtypes = [ctypes.c_int, ctypes.c_char_p]
    libc.strerror.restype = ctypes.c_char_p
    previous = libc.setlocale(LC_ALL, None)
    libc.setlocale(LC_ALL, locale.encode())
    reason = libc.strerror(error).decode()
    libc.setlocale(LC_ALL, previous)
    return reason


def wait_error_box(program, missing):
    box = poll(f"the error box for the missing {missing}", program.dialog)
    desktop = program.desktop
    check(desktop.title(box) == ERROR_BOX_TITLE,
          f"error box titled {desktop.title(box)!r}, expected {ERROR_BOX_TITLE!r}")
    check("_NET_WM_STATE_MODAL" in desktop.atoms(box, "_NET_WM_STATE"), "the error box is not modal")
    check(not program.ever_showed_main_window(), "the main window appeared before the error box was answered")
    desktop.focus(box)
    return box


def expect_copy_keys_leave_clipboard(program, keys):
    """The search box's text goes to the clipboard first; keys copying from an empty list
    must leave it there."""
    desktop = program.desktop
    program.copied_by("ctrl+c", "hund")
    desktop.keys(*keys)
    program.settle()
    check(desktop.clipboard() == "hund", f"{'/'.join(keys)} on an empty list changed the clipboard to "
                                         f"{desktop.clipboard()!r}")


def go_on_without_esperanto(desktop, executable):
    step("esperanto.txt missing, OK with Return: the German list works")
    program = desktop.start(executable, esperanto=None)
    wait_error_box(program, "esperanto.txt")
    desktop.keys("Return")
    program.wait_main_window()
    desktop.type("hund")
    program.copied_by("F2", entry_copy("Hund ;hundo"))
    desktop.keys("End")
    program.copied_by("F2", entry_copy(GERMAN[-1]))
    expect_copy_keys_leave_clipboard(program, ["F1"])
    check(program.dialog() is None, "another error box opened while looking up")
    check(program.startup_reports() == [(len(GERMAN), 0)],
          f"first results reported as {program.startup_reports()}, expected {len(GERMAN)} German, 0 Esperanto")
    program.stop()


def go_on_without_german(desktop, executable):
    step("deutsch.txt missing, OK with Escape: both lists empty (esperanto.txt left unread), "
         "navigating them does no harm")
    program = desktop.start(executable, german=None)
    wait_error_box(program, "deutsch.txt")
    desktop.keys("Escape")
    program.wait_main_window()
    desktop.type("hund")
    desktop.keys(*NAVIGATION_KEYS)
    expect_copy_keys_leave_clipboard(program, ["F1", "F2"])
    check(program.dialog() is None, "another error box opened while looking up")
    check(program.startup_reports() == [(0, 0)],
          f"first results reported as {program.startup_reports()}, expected two empty lists")
    program.stop()


def abort(desktop, executable):
    step("deutsch.txt missing, Abort: the program ends at once")
    program = desktop.start(executable, german=None)
    wait_error_box(program, "deutsch.txt")
    # OK has the focus; the next button is Abort.
    desktop.keys("Tab", "space")
    code = program.wait_exit("Abort in the error box")
    check(code == 0, f"exit code {code} after Abort, expected 0")
    check(not program.ever_showed_main_window(), "the main window appeared although Abort was pressed")


def error_box_text(desktop, executable):
    # The reason is the system's own, in the user's language.
    step("the error box's text and buttons, read through accessibility")
    program = desktop.start(executable, german=None, accessible=True)
    wait_error_box(program, "deutsch.txt")
    box = poll("the error box among the program's accessible objects",
               lambda: find(accessible_tree(desktop, program.pid), "alert"))[0]
    texts = [label["name"] for label in find(box, "label") if label["name"]]
    expected = ERROR_BOX_TEXT.format(path=f"{program.directory}/deutsch.txt",
                                     reason=system_reason(errno.ENOENT, desktop.env["LANG"]))
    buttons = [(button["name"], "focused" in button["states"]) for button in find(box, "push button")]
    check(buttons == [("OK", True), ("Abort", False)],
          f"error box buttons (name, has the focus) {buttons}, expected OK with the focus, then Abort")
    check(texts == [expected], f"error box text {texts!r}, expected [{expected!r}]")


def test(desktop, executable):
    go_on_without_esperanto(desktop, executable)
    go_on_without_german(desktop, executable)
    abort(desktop, executable)
    error_box_text(desktop, executable)


if __name__ == "__main__":
    run_test(test)
