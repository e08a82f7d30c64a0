# SPDX-License-Identifier: GPL-3.0-or-later
"""Starting hidden in the tray with -hide, --hide or --hide=<value>: the window never
appears, the icon is in the tray, and the first click on it shows the window with the
results of the empty search drawn."""

from checks import check, step
from desktop import run_test
from dictionary_fixture import ESPERANTO, GERMAN, entry_copy

HIDE_OPTIONS = ["-hide", "--hide", "--hide=x"]


def test(desktop, executable):
    for option in HIDE_OPTIONS:
        step(f"start with {option}")
        program = desktop.start(executable, [option])
        program.wait_tray_icon()
        program.settle()
        check(not program.ever_showed_main_window(), f"with {option} the main window appeared")
        check(not program.startup_reports(), f"with {option} first results were reported while hidden: "
                                             f"{program.startup_reports()}")

        program.click_tray_icon()
        window = program.wait_main_window()
        check((16, 16) in desktop.icon_sizes(window) and (256, 256) in desktop.icon_sizes(window),
              f"the window shown from the tray has the icon sizes {desktop.icon_sizes(window)}")
        check(program.ever_showed_main_window(), "the desktop's record of mapped windows missed the main window")
        # F1 copies the row drawn in the result window, so this also shows it was drawn.
        program.copied_by("F1", entry_copy(ESPERANTO[0]))
        program.copied_by("F2", entry_copy(GERMAN[0]))
        check(program.startup_reports() == [(len(GERMAN), len(ESPERANTO))],
              f"first results reported as {program.startup_reports()}, expected one report of "
              f"{len(GERMAN)} German and {len(ESPERANTO)} Esperanto entries")
        program.stop()


if __name__ == "__main__":
    run_test(test)
