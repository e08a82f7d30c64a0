# SPDX-License-Identifier: GPL-3.0-or-later
"""A tray that goes away and comes back, and a tray that starts after the program (a panel
restarting, or starting late at login), for both kinds of tray: the XEmbed tray (trayer)
and a StatusNotifierWatcher with its host, the latter also for a Wayland client, which has
no other tray. A window hidden in a tray that goes away is
shown again; once a tray is there, the icon enters it and the window hides to it."""

from checks import check, poll, step
from darvelio_program import TITLE
from desktop import run_test
from dictionary_fixture import ESPERANTO, entry_copy
from status_notifier import StatusNotifierTray
from weston_session import WestonSession


def expect_usable(program):
    program.wait_main_window()
    program.copied_by("F1", entry_copy(ESPERANTO[0]))


def xembed_tray(desktop, executable):
    step("XEmbed: the tray goes away while the window is hidden in it")
    desktop.start_tray()
    program = desktop.start(executable, ["--hide"])
    program.wait_tray_icon()
    desktop.stop_tray()
    expect_usable(program)

    step("XEmbed: the tray comes back; the icon enters it and the window hides to it")
    desktop.start_tray()
    program.click_tray_icon()
    program.wait_main_window_hidden()
    program.stop()
    desktop.stop_tray()

    step("XEmbed: a tray started after the program")
    program = desktop.start(executable, ["--hide"])
    expect_usable(program)
    check(program.tray_icon() is None, "an icon was embedded although there was no tray")
    desktop.start_tray()
    program.click_tray_icon()
    program.wait_main_window_hidden()
    program.stop()
    desktop.stop_tray()


def status_notifier_tray(desktop, executable):
    step("StatusNotifier: the watcher goes away while the window is hidden in its tray")
    tray = StatusNotifierTray(desktop)
    program = desktop.start(executable, ["--hide"])
    tray.wait_item(program.pid)
    tray.stop()
    expect_usable(program)

    step("StatusNotifier: a watcher comes back; the item registers again and the window hides to it")
    tray = StatusNotifierTray(desktop)
    tray.activate(tray.wait_item(program.pid))
    program.wait_main_window_hidden()
    program.stop()
    tray.stop()

    step("StatusNotifier: a watcher started after the program")
    program = desktop.start(executable, ["--hide"])
    expect_usable(program)
    tray = StatusNotifierTray(desktop)
    tray.activate(tray.wait_item(program.pid))
    program.wait_main_window_hidden()
    program.stop()
    tray.stop()


def wayland_status_notifier_tray(desktop, executable):
    step("Wayland: a watcher started after the program takes the window; when it goes, the window returns")
    weston = WestonSession(desktop)
    program = desktop.start(executable, ["--hide"], environment=weston.program_environment())

    def window_shown():
        program.check_running()
        return weston.toplevel(program.pid, TITLE) is not None
    poll("the window on the compositor", window_shown)
    tray = StatusNotifierTray(desktop)
    tray.activate(tray.wait_item(program.pid))
    poll("the window to leave the compositor", lambda: not window_shown())
    tray.stop()
    poll("the window to come back on the compositor", window_shown)
    program.stop()


def test(desktop, executable):
    xembed_tray(desktop, executable)
    status_notifier_tray(desktop, executable)
    wayland_status_notifier_tray(desktop, executable)


if __name__ == "__main__":
    run_test(test, xembed_tray=False)
