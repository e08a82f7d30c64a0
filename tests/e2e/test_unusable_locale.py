# SPDX-License-Identifier: GPL-3.0-or-later
"""A locale whose collation ICU cannot open, named by LANG, LC_COLLATE or LC_ALL: the
program collates as ICU's root collation does, as for a locale ICU doesn't know, with no
error box; the lists come up sorted and lookups land where they belong."""

from checks import check, poll, step
from desktop import run_test
from dictionary_fixture import ESPERANTO, GERMAN, entry_copy

ERROR_BOX_TITLE = "darvelio"

# Environment variables the program is started with: names ICU can't parse as a locale
# (a first part of 12 letters or more), each in another of the three variables, and
# beside them a well-formed name of a locale ICU has no collation for.
ENVIRONMENTS = [
    {"LANG": "abcdefghijkl"},
    {"LC_COLLATE": "xxxxxxxxxxxx"},
    {"LC_ALL": "abcdefghijklmnopqrstuvwxyz"},
    {"LANG": "xx_YY.UTF-8"},
]

# (typed text, selected Esperanto entry, selected German entry): the root collation
# orders the fixture as the German one does, letter case ignored.
LOOKUPS = [
    ("ĉeval", "cxevalo ;Pferd", "Hund ;hundo"),
    ("KÄSE", "kato ;Katze", "Käse ;fromagxo"),
]


def run_in(desktop, executable, environment):
    step(f"started with {environment}")
    program = desktop.start(executable, environment=environment)
    poll("the main window or an error box", lambda: program.main_window() or program.dialog())
    check(program.dialog() is None, "an error box came up")
    program.wait_main_window()
    for typed, esperanto, german in LOOKUPS:
        desktop.keys("Escape")
        desktop.type(typed)
        program.copied_by("F1", entry_copy(esperanto))
        program.copied_by("F2", entry_copy(german))
    desktop.keys("End")
    program.copied_by("F1", entry_copy(ESPERANTO[-1]))
    program.copied_by("F2", entry_copy(GERMAN[-1]))
    desktop.keys("Home")
    program.copied_by("F1", entry_copy(ESPERANTO[0]))
    program.copied_by("F2", entry_copy(GERMAN[0]))
    program.settle()
    boxes = desktop.map_log.titles_mapped_by(program.pid).count(ERROR_BOX_TITLE)
    check(boxes == 0, f"{boxes} error box(es) shown")
    program.stop()


def test(desktop, executable):
    for environment in ENVIRONMENTS:
        run_in(desktop, executable, environment)


if __name__ == "__main__":
    run_test(test)
