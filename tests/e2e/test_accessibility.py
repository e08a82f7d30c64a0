# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user finds and hears, with Orca running: the window is a frame; the search
box, both lists and the three text panes have names in both languages and roles a screen
reader knows, the search box is labelled by its label; rows carry no trailing blank, and
no row claims the focus that the search box has. When typing or a navigation key changes
the selection, Orca speaks the selected Esperanto headword with its translation and the
selected German headword with its translation, and still follows the search box. The
About box, opened from the tray, is read in full, both paragraphs, also when Orca is behind
with its events on a busy machine."""

import re

from accessibility import accessible_tree, find_all
from checks import check, poll, step
from darvelio_program import TITLE
from desktop import run_test
from dictionary_fixture import entry_copy
from screen_reader import ScreenReader

SEARCH_LABEL = "Welches Wort suchst du? / Kiun vorton vi serĉas?"
TEXT_ROLES = {"text", "entry"}
LIST_ROLES = {"table", "list", "list box", "tree table"}
ROW_ROLES = {"table cell", "list item"}


def headword(line):
    return line.split(" ;", 1)[0]


def translation(line):
    return line.split(" ;", 1)[1]


# (accessible name, the roles that fit, what it shows while the Esperanto and the German
# entry are selected: its selected row, or the start of its text)
CONTROLS = [
    ("Esperanto-Stichwörter / Esperantaj kapvortoj", LIST_ROLES, lambda esperanto, german: headword(esperanto)),
    ("Deutsche Stichwörter / Germanaj kapvortoj", LIST_ROLES, lambda esperanto, german: headword(german)),
    ("Deutsche Übersetzung / Germana traduko", TEXT_ROLES, lambda esperanto, german: translation(esperanto)),
    ("Esperanto-Übersetzung / Esperanta traduko", TEXT_ROLES, lambda esperanto, german: translation(german)),
    ("Anleitung / Instrukcioj", TEXT_ROLES, lambda esperanto, german: "Verwende für die Suche"),
]

# (what the user does, the Esperanto and the German entry then selected); each step
# starts where the one before left the lists.
SELECTION_CHANGES = [
    ("type hundo", lambda desktop: desktop.type("hundo"), "hundo ;Hund", "Käse ;fromagxo"),
    ("press Down", lambda desktop: desktop.keys("Down"), "kato ;Katze", "Kasse ;kaso"),
    ("press End", lambda desktop: desktop.keys("End"), "zebro ;Zebra", "Straße ;strato"),
]


def named(tree, name):
    return find_all(tree, lambda node: node["name"] == name)


def shown(node):
    if node["role"] in LIST_ROLES:
        selected = find_all(node, lambda row: row["role"] in ROW_ROLES and "selected" in row["states"])
        return [row["name"] for row in selected]
    return node["text"]


def expect_controls(tree, esperanto, german):
    window = named(tree, TITLE)
    check([node["role"] for node in window] == ["frame"], f"the window's role is {[node['role'] for node in window]}, "
                                                          f"expected frame")

    focused = find_all(tree, lambda node: "focused" in node["states"])
    check(len(focused) == 1 and focused[0]["role"] in TEXT_ROLES and "editable" in focused[0]["states"],
          f"the focused objects are {[(node['role'], node['name']) for node in focused]}, expected the search box "
          f"alone (no list row may claim the focus)")
    search = focused[0]
    check(search["name"] == SEARCH_LABEL, f"the search box is named {search['name']!r}, expected {SEARCH_LABEL!r}")
    labels = [node["role"] for node in named(tree, SEARCH_LABEL) if node is not search]
    check(labels == ["label"], f"the objects named like the search box besides it are {labels}, expected its label")
    check(search["relations"].get("labelled by") == [SEARCH_LABEL],
          f"the search box's relations are {search['relations']}, expected labelled by {SEARCH_LABEL!r}")

    for name, roles, shows in CONTROLS:
        fitting = [node for node in named(tree, name) if node["role"] in roles]
        check(len(fitting) == 1, f"{len(fitting)} objects named {name!r} with a role of {sorted(roles)}; "
                                 f"of that name: {[node['role'] for node in named(tree, name)]}")
        expected = shows(esperanto, german)
        seen = shown(fitting[0])
        fits = seen == [expected] if fitting[0]["role"] in LIST_ROLES else (seen or "").startswith(expected)
        check(fits, f"{name!r} shows {seen!r}, expected {expected!r}")

    rows = find_all(tree, lambda node: node["role"] in ROW_ROLES)
    padded = [row["name"] for row in rows if row["name"] != row["name"].strip()]
    check(rows and not padded, f"rows with blanks around their text: {padded} (of {len(rows)} rows)")


# The dictionary writes the Esperanto letters in x-notation; a program may give them to the
# screen reader as the letters they stand for.
X_NOTATION = {"cx": "ĉ", "gx": "ĝ", "hx": "ĥ", "jx": "ĵ", "sx": "ŝ", "ux": "ŭ"}


def spoken_forms(word):
    letters = word
    for pair, letter in X_NOTATION.items():
        letters = letters.replace(pair, letter).replace(pair.capitalize(), letter.upper())
    return {word, letters}


def speaks_entry(line):
    """Whether an utterance has the entry's headword and translation, each as a word."""
    words = [re.compile("|".join(rf"(?<!\w){re.escape(form)}(?!\w)" for form in spoken_forms(word)))
             for word in (headword(line), translation(line))]
    return lambda utterance: all(word.search(utterance) for word in words)


# The beginning and the end of the About box's text, which stand in its two paragraphs.
ABOUT_BEGINNING = '"Darvelio" ist ein Freeware-Deutsch-Esperanto-Wörterbuch von Brelund.'
ABOUT_END = "Ĉi tie vi ĉiam trovas la aktualan eldonon."


def about_box_read(desktop, program, reader):
    step("the About box from the tray: Orca reads both paragraphs")
    reader.mark()
    menu = program.open_tray_menu()
    program.click_menu_item(menu, 2)
    poll("the About box", program.dialog)
    # Orca presents the box with its caption, unless it is behind with the box's events and
    # goes straight to what has the focus: the text.
    text = reader.wait_utterance("the About text", lambda utterance: ABOUT_BEGINNING in utterance)
    # Read as the focused text, the role follows.
    check(text.startswith(ABOUT_BEGINNING) and ABOUT_END in text and "\n\n" in text,
          f"Orca read the About text as {text!r}, expected both paragraphs, from {ABOUT_BEGINNING!r} to {ABOUT_END!r}")
    desktop.keys("Return")
    poll("the About box to close", lambda: program.dialog() is None)


def test(desktop, executable):
    reader = ScreenReader(desktop)
    program = desktop.start(executable, accessible=True)
    program.wait_main_window()
    poll("Orca to follow the search box (seen: the role and name of what it follows)", reader.locus_of_focus,
         lambda locus: locus and locus[0] in TEXT_ROLES)

    for what, act, esperanto, german in SELECTION_CHANGES:
        step(f"{what}: Orca speaks {entry_copy(esperanto)!r} and {entry_copy(german)!r}")
        reader.mark()
        act(desktop)
        for line in (esperanto, german):
            reader.wait_utterance(f"{headword(line)!r} with {translation(line)!r}", speaks_entry(line))
        locus = reader.locus_of_focus()
        check(locus and locus[0] in TEXT_ROLES and locus[1] == SEARCH_LABEL,
              f"after the announcement Orca follows {locus}, expected the search box")
        program.copied_by("F1", entry_copy(esperanto))
        program.copied_by("F2", entry_copy(german))
        expect_controls(accessible_tree(desktop, program.pid), esperanto, german)
    about_box_read(desktop, program, reader)


if __name__ == "__main__":
    run_test(test)
