# SPDX-License-Identifier: GPL-3.0-or-later
"""A StatusNotifierWatcher that is slow to answer, as a desktop's may be while the session
starts, and a session bus that ends. Started with --hide while the watcher holds its
answer, the program does not wait for it: the window comes up (no tray is known yet) and
a word typed is looked up; once the watcher answers, 1.5 s or more after the question, the
icon registers and the window hides to it. A watcher that answers 1.2 or 3 s late, with
nobody holding it, gets the icon too. When the session bus ends while the window is hidden
in the StatusNotifierItem tray, the window comes back and still looks words up. With no
tray at all, a start in the tray that first shows an error box (the bus's answer comes
while it waits) shows the window once the box is answered. A click on the icon in a tray
that has just come back works before the new watcher has answered the program."""

from checks import check, poll, step
from desktop import run_test
from dictionary_fixture import entry_copy
from status_notifier import StatusNotifierTray

HELD_DELAY = 1.5
UNHELD_DELAYS = [1.2, 3.0]


def look_up(desktop, program, typed, line):
    desktop.keys("Escape")
    desktop.type(typed)
    program.copied_by("F1", entry_copy(line))


def hide_to(tray, item, program):
    """Activate until the window is hidden: a start in the tray may have kept it hidden."""
    if program.main_window() is not None:
        tray.activate(item)
    program.wait_main_window_hidden()


def held_watcher(desktop, executable):
    step(f"a watcher that holds its answer, then gives it {HELD_DELAY} s or more after the question")
    tray = StatusNotifierTray(desktop, answer_delay=HELD_DELAY, held=True)
    program = desktop.start(executable, ["--hide"])
    program.wait_main_window()
    look_up(desktop, program, "hund", "hundo ;Hund")
    check(not tray.items_of(program.pid), "the program registered an item before the watcher answered")
    tray.release()
    item = tray.wait_item(program.pid)
    hide_to(tray, item, program)
    step("Activate shows the window again, with the word still looked up")
    tray.activate(item)
    program.wait_main_window()
    program.copied_by("F1", entry_copy("hundo ;Hund"))
    return tray, program, item


def bus_ends(desktop, tray, program, item):
    step("the session bus ends while the window is hidden in the StatusNotifierItem tray")
    tray.activate(item)
    program.wait_main_window_hidden()
    desktop.stop_bus()
    program.wait_main_window()
    look_up(desktop, program, "kat", "kato ;Katze")
    program.stop()


def unheld_watcher(desktop, executable, delay):
    step(f"a watcher that answers {delay} s late")
    tray = StatusNotifierTray(desktop, answer_delay=delay)
    program = desktop.start(executable, ["--hide"])
    item = tray.wait_item(program.pid)
    hide_to(tray, item, program)
    tray.activate(item)
    program.wait_main_window()
    program.stop()
    tray.stop()


def no_tray_and_an_error_box(desktop, executable):
    step("no tray, --hide and an error box at start: after OK the window is shown")
    program = desktop.start(executable, ["--hide"], german=None)
    box = poll("the error box for the missing deutsch.txt", program.dialog)
    desktop.focus(box)
    desktop.keys("Return")
    program.wait_main_window()
    program.stop()


def click_before_the_answer(desktop, executable):
    step("a watcher comes back and holds its answer: Activate on the item hides the window all the same")
    tray = StatusNotifierTray(desktop)
    program = desktop.start(executable, ["--hide"])
    tray.wait_item(program.pid)
    tray.stop()
    program.wait_main_window()
    tray = StatusNotifierTray(desktop, held=True)
    tray.activate(tray.wait_item(program.pid))
    program.wait_main_window_hidden()
    tray.release()
    program.stop()
    tray.stop()


def test(desktop, executable):
    click_before_the_answer(desktop, executable)
    no_tray_and_an_error_box(desktop, executable)
    for delay in UNHELD_DELAYS:
        unheld_watcher(desktop, executable, delay)
    bus_ends(desktop, *held_watcher(desktop, executable))


if __name__ == "__main__":
    run_test(test, xembed_tray=False)
