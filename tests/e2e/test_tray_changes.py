# SPDX-License-Identifier: GPL-3.0-or-later
"""A tray that goes away and comes back, and a tray that starts after the program (a panel
restarting, or starting late at login), for both kinds of tray: the XEmbed tray (trayer)
and a StatusNotifierWatcher with its host, the latter also for a Wayland client, which has
no other tray. A window hidden in a tray that goes away is
shown again; once a tray is there, the icon enters it and the window hides to it. An
XEmbed icon docks once in each tray: an icon that is replaced as the tray starts loses the
click made on it."""

from checks import check, poll, step
from darvelio_program import TITLE
from desktop import run_test
from dictionary_fixture import ESPERANTO, entry_copy
from status_notifier import StatusNotifierTray
from weston_session import WestonSession


def expect_usable(program):
    program.wait_main_window()
    program.copied_by("F1", entry_copy(ESPERANTO[0]))


class XEmbedTray:
    """trayer, started on creation."""

    def __init__(self, desktop):
        self.desktop = desktop
        self._docked_before = len(desktop.map_log.windows_taken_in())
        desktop.start_tray()

    def take_window(self, program):
        """A click on the icon once it has entered the tray, which it has entered once."""
        icon = program.wait_tray_icon()
        program.click_tray_icon()
        program.wait_main_window_hidden()
        log = self.desktop.map_log
        docked = [window for window in log.windows_taken_in()[self._docked_before:]
                  if log.made_by_same_client(icon, window)]
        check(docked == [icon.id], f"the program's windows docked in this tray are "
                                   f"{[hex(window) for window in docked]}, expected its one icon {icon.id:#x}")

    def wait_icon(self, program):
        program.wait_tray_icon()

    def stop(self):
        self.desktop.stop_tray()


class StatusNotifierHost(StatusNotifierTray):
    def take_window(self, program):
        """Activate on the item once it has registered."""
        self.activate(self.wait_item(program.pid))
        program.wait_main_window_hidden()

    def wait_icon(self, program):
        self.wait_item(program.pid)


TRAYS = [("XEmbed", XEmbedTray), ("StatusNotifier", StatusNotifierHost)]


def tray_goes_and_comes(desktop, executable, kind, tray_of):
    step(f"{kind}: the tray goes away while the window is hidden in it")
    tray = tray_of(desktop)
    program = desktop.start(executable, ["--hide"])
    tray.wait_icon(program)
    tray.stop()
    expect_usable(program)

    step(f"{kind}: a tray comes back; the icon enters it and the window hides to it")
    tray = tray_of(desktop)
    tray.take_window(program)
    program.stop()
    tray.stop()

    step(f"{kind}: a tray started after the program")
    program = desktop.start(executable, ["--hide"])
    expect_usable(program)
    check(program.tray_icon() is None, "an icon was embedded although there was no tray")
    tray = tray_of(desktop)
    tray.take_window(program)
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
    tray = StatusNotifierHost(desktop)
    tray.take_window(program)
    poll("the window to leave the compositor", lambda: not window_shown())
    tray.stop()
    poll("the window to come back on the compositor", window_shown)
    program.stop()


def test(desktop, executable):
    for kind, tray_of in TRAYS:
        tray_goes_and_comes(desktop, executable, kind, tray_of)
    wayland_status_notifier_tray(desktop, executable)


if __name__ == "__main__":
    run_test(test, xembed_tray=False)
