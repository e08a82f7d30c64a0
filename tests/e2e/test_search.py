# SPDX-License-Identifier: GPL-3.0-or-later
"""Looking words up: typing Esperanto letters and umlauts, reading both selected entries
with F1 and F2, moving through the lists, Escape, cutting and pasting the search text, and
typing after a click elsewhere in the window, which goes to the search box all the same."""

from checks import check, step
from desktop import run_test
from dictionary_fixture import ESPERANTO, GERMAN, entry_copy

# (typed text, selected Esperanto entry, selected German entry). Each Esperanto word is
# found only through x-notation: the same letters without their accents land on another
# entry (cigaro, sako, autobuso). Letter case is ignored; a word after the last entry
# selects the last one.
LOOKUPS = [
    ("ĉeval", "cxevalo ;Pferd", "Hund ;hundo"),
    ("ŝaf", "sxafo ;Schaf", "Straße ;strato"),
    ("aŭt", "auxto ;Auto", "Bär ;urso"),
    ("KÄSE", "kato ;Katze", "Käse ;fromagxo"),
    ("straß", "sxafo ;Schaf", "Straße ;strato"),
]

# The middle of the German translation pane, from the window's layout (mainform.ui).
TRANSLATION_PANE = (6 + 429 + 200, 158 + 21 + 67)

# Navigation starts where a search for "domo" lands, (5, 4); then (keys, Esperanto
# position, German position): each list moves within its own length (17 and 9 entries).
NAVIGATION_START = ("domo", 5, 4)
NAVIGATION = [
    (["Next", "Next"], 15, 8),
    (["Down"], 16, 8),
    (["Up"], 15, 7),
    (["Prior"], 10, 2),
    (["End"], 16, 8),
    (["Home"], 0, 0),
]


def expect_selected(program, esperanto, german):
    program.copied_by("F1", entry_copy(esperanto))
    program.copied_by("F2", entry_copy(german))


def test(desktop, executable):
    program = desktop.start(executable)
    window = program.wait_main_window()

    for typed, esperanto, german in LOOKUPS:
        step(f"look up {typed!r}")
        desktop.keys("Escape")
        desktop.type(typed)
        expect_selected(program, esperanto, german)

    step("Escape empties the search box and goes to the first entries")
    desktop.keys("Escape")
    expect_selected(program, ESPERANTO[0], GERMAN[0])
    program.copied_by("ctrl+c", "")

    # Observing the search's result first: navigating while a search is pending would
    # have the search move the lists back.
    typed, esperanto, german = NAVIGATION_START
    desktop.type(typed)
    expect_selected(program, ESPERANTO[esperanto], GERMAN[german])
    for keys, esperanto, german in NAVIGATION:
        step(f"press {' '.join(keys)}")
        desktop.keys(*keys)
        expect_selected(program, ESPERANTO[esperanto], GERMAN[german])

    step("Ctrl+X cuts the search text, Ctrl+V puts it back and searches again")
    desktop.keys("Escape")
    desktop.type("ŝaf")
    program.copied_by("F1", entry_copy("sxafo ;Schaf"))
    desktop.keys("Down")
    program.copied_by("F1", entry_copy("urso ;Bär"))
    desktop.keys("ctrl+x")
    program.wait_clipboard("ŝaf", "Ctrl+X cuts the whole search text")
    desktop.keys("ctrl+v")
    program.copied_by("F1", entry_copy("sxafo ;Schaf"))
    # Pasting again replaces the text rather than adding to it.
    desktop.keys("ctrl+c", "ctrl+v")
    program.copied_by("ctrl+c", "ŝaf")
    desktop.keys("ctrl+x")
    program.copied_by("ctrl+c", "")
    expect_selected(program, ESPERANTO[0], GERMAN[0])

    step("after a click into the translation pane, typing still goes to the search box")
    x, y, _, _ = desktop.geometry(window)
    desktop.click(x + TRANSLATION_PANE[0], y + TRANSLATION_PANE[1])
    desktop.type("hund")
    expect_selected(program, "hundo ;Hund", "Hund ;hundo")
    check(program.dialog() is None, "an error box is open")


if __name__ == "__main__":
    run_test(test)
