# SPDX-License-Identifier: GPL-3.0-or-later
"""One program per session: a second start shows the hidden window of the program that
runs and ends with exit code 0, leaving one process and one tray icon; --lookup and
--lookup-selection as second starts show the window with the word searched; --hide as a
second start changes nothing; and a start that finds no session bus, or a program that
does not answer (stopped), runs on its own."""

import os
import signal
import subprocess

from checks import TIMEOUT, check, step
from desktop import run_test
from dictionary_fixture import entry_copy

# A selection as a mouse makes it in a browser: blanks around the word, and more lines.
SELECTION = "  Käse \t\nund noch eine Zeile\n"


def expect_handed_over(second, what):
    code = second.wait_exit(what)
    check(code == 0, f"{what}: exit code {code}, expected 0")
    check(not second.ever_showed_main_window(), f"{what}: the second start showed a window of its own")


def expect_one_icon(first, second):
    """One icon in the tray, the first program's, and the second start gone."""
    check(second.process.poll() is not None, "the second start is still running")
    first.settle()
    icons = first.desktop.embedded_windows_of(first.pid)
    check(len(icons) == 1, f"the first program has {len(icons)} icons in the tray, expected 1")
    check(not first.desktop.embedded_windows_of(second.pid), "the second start left an icon in the tray")


def select_primary(desktop, text):
    """Makes text the primary selection, as selecting it with the mouse would; xclip keeps
    offering it in the background."""
    subprocess.run(["xclip", "-selection", "primary", "-i"], input=text.encode(), env=desktop.env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=TIMEOUT, check=True)


def hide(program):
    program.click_tray_icon()
    program.wait_main_window_hidden()


def test(desktop, executable):
    first = desktop.start(executable, ["--hide"])
    first.wait_tray_icon()

    step("a second start shows the hidden window of the first")
    second = desktop.start(executable)
    expect_handed_over(second, "a second start")
    first.wait_main_window()
    expect_one_icon(first, second)
    desktop.type("hund")
    first.copied_by("F1", entry_copy("hundo ;Hund"))

    step("--hide as a second start changes nothing, hidden or shown")
    hide(first)
    expect_handed_over(desktop.start(executable, ["--hide"]), "--hide as a second start")
    first.settle()
    check(first.main_window() is None, "--hide as a second start showed the hidden window")
    first.click_tray_icon()
    first.wait_main_window()
    expect_handed_over(desktop.start(executable, ["--hide"]), "--hide as a second start")
    first.settle()
    check(first.main_window() is not None, "--hide as a second start hid the window")

    step("--lookup Hund shows the window and selects Hund in the German list")
    hide(first)
    second = desktop.start(executable, ["--lookup", "Hund"])
    expect_handed_over(second, "--lookup Hund")
    first.wait_main_window()
    first.copied_by("F2", entry_copy("Hund ;hundo"))
    first.copied_by("ctrl+c", "Hund")

    step("--lookup=Käse while the window is shown")
    expect_handed_over(desktop.start(executable, ["--lookup=Käse"]), "--lookup=Käse")
    first.copied_by("F2", entry_copy("Käse ;fromagxo"))

    step("--lookup-selection looks up the first line of the primary selection")
    desktop.keys("Escape")
    hide(first)
    select_primary(desktop, SELECTION)
    expect_handed_over(desktop.start(executable, ["--lookup-selection"]), "--lookup-selection")
    first.wait_main_window()
    first.copied_by("ctrl+c", "Käse")
    first.copied_by("F2", entry_copy("Käse ;fromagxo"))

    step("a start while the program that runs is stopped runs on its own")
    os.kill(first.pid, signal.SIGSTOP)
    try:
        alone = desktop.start(executable)
        alone.wait_main_window()
        alone.stop()
    finally:
        os.kill(first.pid, signal.SIGCONT)

    step("a start without a session bus runs on its own")
    alone = desktop.start(executable, environment={"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/bus"})
    alone.wait_main_window()
    alone.check_running()
    first.check_running()
    alone.stop()

    first.check_running()
    check(first.dialog() is None, "an error box is open")


if __name__ == "__main__":
    run_test(test)
