# SPDX-License-Identifier: GPL-3.0-or-later
"""The small dictionary the end-to-end tests give the program."""

# Each list in the order the program sorts it to (German collation, letter case
# ignored); the files get the lines in reverse, so the program has to sort them.
ESPERANTO = [
    "abelo ;Biene", "autobuso ;Bus", "auxto ;Auto", "cigaro ;Zigarre", "cxevalo ;Pferd",
    "domo ;Haus", "fromagxo ;Käse", "hundo ;Hund", "kato ;Katze", "libro ;Buch",
    "muso ;Maus", "oleo ;Öl", "pano ;Brot", "sako ;Sack", "sxafo ;Schaf",
    "urso ;Bär", "zebro ;Zebra",
]
GERMAN = [
    "Auto ;auxto", "Bär ;urso", "Biene ;abelo", "Brot ;pano", "Hund ;hundo",
    "Käse ;fromagxo", "Kasse ;kaso", "Öl ;oleo", "Straße ;strato",
]


def file_text(lines):
    return "".join(line + "\n" for line in reversed(lines))


def entry_copy(line):
    """The text F1 or F2 copies for a dictionary line "headword ;translation"."""
    headword, translation = line.split(" ;", 1)
    return f"{headword} = {translation}"
