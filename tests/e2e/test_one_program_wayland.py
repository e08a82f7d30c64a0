# SPDX-License-Identifier: GPL-3.0-or-later
"""One program per session on Wayland (weston, Qt's wayland platform): a second start
with --lookup, given an activation token as a launcher gives one, hands the word to the
program that runs and ends with exit code 0; the window that runs looks it up, and the
compositor shows one Darvelio window."""

from checks import check, poll, step
from darvelio_program import TITLE
from desktop import run_test
from test_wayland import look_up, main_window
from weston_session import WestonSession


def darvelio_windows(weston):
    return [window for window in weston.toplevels() if window["title"] == TITLE]


def test(desktop, executable):
    weston = WestonSession(desktop)
    environment = weston.program_environment()
    first = desktop.start(executable, environment=environment)
    poll(f"the window {TITLE!r} on the compositor", lambda: main_window(weston, first))
    look_up(weston, first, "kato", "kato ;Katze")

    step("a second start with --lookup and an activation token")
    second = desktop.start(executable, ["--lookup", "hundo"],
                           environment=dict(environment, XDG_ACTIVATION_TOKEN="darvelio-e2e-token"))
    code = second.wait_exit("a second start with --lookup")
    check(code == 0, f"the second start ended with exit code {code}, expected 0")

    def press_and_read():
        first.check_running()
        desktop.keys("F1")
        return weston.clipboard()
    poll("F1 to copy the entry of the word handed over", press_and_read, lambda seen: seen == "hundo = Hund",
         interval=0.2)
    windows = darvelio_windows(weston)
    check([window["pid"] for window in windows] == [first.pid],
          f"the compositor shows the Darvelio windows {windows}, expected the first program's alone")


if __name__ == "__main__":
    run_test(test, xembed_tray=False)
