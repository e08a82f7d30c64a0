# SPDX-License-Identifier: GPL-3.0-or-later
"""Ending the program while its window is shown: Quit from the tray menu, and closing the
window from its title bar (WM_DELETE_WINDOW), which ends the program instead of hiding it
in the tray. Each ends it with exit code 0."""

from checks import check, step
from desktop import run_test

QUIT = 3


def quit_from_menu(program):
    program.click_menu_item(program.open_tray_menu(), QUIT)


def close_from_title_bar(program):
    program.desktop.send_protocol_message(program.main_window(), "WM_DELETE_WINDOW", 0)


WAYS_TO_END = [
    ("Quit from the tray menu", quit_from_menu),
    ("closing from the title bar", close_from_title_bar),
]


def test(desktop, executable):
    for what, end in WAYS_TO_END:
        step(what)
        program = desktop.start(executable)
        program.wait_main_window()
        program.wait_tray_icon()
        end(program)
        code = program.wait_exit(what)
        check(code == 0, f"exit code {code} after {what}, expected 0")


if __name__ == "__main__":
    run_test(test)
