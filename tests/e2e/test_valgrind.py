# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under valgrind's memcheck, once with each kind of tray (the XEmbed
tray and a StatusNotifierWatcher with its host): started and shown, its icon in the
tray, a word looked up and its entry copied with F1, then closed from the title bar. An
invalid read or write, a use of an uninitialised value or a definite leak has valgrind
end it with exit code 99 instead of the program's 0. Valgrind writes its report to the
program's stderr."""

import os
import re
import shutil

from checks import check, poll, step
from desktop import run_test
from dictionary_fixture import entry_copy
from status_notifier import StatusNotifierTray

SUPPRESSIONS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "valgrind.supp"))
VALGRIND_ERROR_EXIT_CODE = 99
VALGRIND = ["valgrind", "--tool=memcheck", f"--error-exitcode={VALGRIND_ERROR_EXIT_CODE}", "--leak-check=full",
            "--errors-for-leak-kinds=definite", "--show-leak-kinds=definite", "--track-origins=no",
            "--num-callers=30", f"--suppressions={SUPPRESSIONS}"]
# Under valgrind the program starts and ends some tens of times slower than without.
SLOW_TIMEOUT = 90.0


def valgrind_summary(report):
    """The lines of valgrind's closing summary: the heap, the leaks, the errors."""
    return [line.split("== ", 1)[1].strip() for line in report.splitlines()
            if re.match(r"==\d+== +(in use at exit|total heap usage|definitely lost|indirectly lost|possibly lost"
                        r"|still reachable|suppressed|ERROR SUMMARY|All heap blocks were freed)", line)]


def xembed_tray(desktop):
    desktop.start_tray()
    stop = desktop.stop_tray
    return (lambda program: poll("the tray icon to be embedded in the tray", program.tray_icon,
                                 timeout=SLOW_TIMEOUT)), stop


def status_notifier_tray(desktop):
    tray = StatusNotifierTray(desktop)
    return (lambda program: poll(f"the program (pid {program.pid}) to register a StatusNotifierItem",
                                 lambda: tray.items_of(program.pid), timeout=SLOW_TIMEOUT)), tray.stop


# (the tray, what starts it and gives a wait for the program's icon in it and a stop)
TRAYS = [("XEmbed", xembed_tray), ("StatusNotifier", status_notifier_tray)]


def run_under_valgrind(desktop, executable, kind, start_tray):
    step(f"with the {kind} tray")
    wait_icon, stop_tray = start_tray(desktop)
    program = desktop.start(executable, wrapper=VALGRIND)
    poll("the program's first results on the screen (darvelio-first-results on stderr)", program.startup_reports,
         timeout=SLOW_TIMEOUT)
    program.wait_main_window(timeout=SLOW_TIMEOUT)
    wait_icon(program)

    step("look up a word and copy its entry with F1")
    desktop.type("hund")
    program.copied_by("F1", entry_copy("hundo ;Hund"))

    step("close the window from its title bar")
    desktop.send_protocol_message(program.main_window(), "WM_DELETE_WINDOW", 0)
    code = program.wait_exit("closing the window", timeout=SLOW_TIMEOUT)
    summary = valgrind_summary(program.stderr())
    for line in summary:
        step(f"valgrind: {line}")
    check(code != VALGRIND_ERROR_EXIT_CODE, "valgrind found errors (exit code 99); its report is above")
    check(code == 0, f"exit code {code} after closing the window, expected 0")
    check(any(line.startswith("ERROR SUMMARY: 0 errors") for line in summary),
          f"valgrind's summary has no \"ERROR SUMMARY: 0 errors\": {summary}")
    check(any(line.startswith(("definitely lost: 0 bytes", "All heap blocks were freed")) for line in summary),
          f"valgrind reports definite leaks: {summary}")
    stop_tray()


def test(desktop, executable):
    check(shutil.which("valgrind"), "missing tool: valgrind (Debian package valgrind)")
    for kind, start_tray in TRAYS:
        run_under_valgrind(desktop, executable, kind, start_tray)


if __name__ == "__main__":
    run_test(test, xembed_tray=False)
