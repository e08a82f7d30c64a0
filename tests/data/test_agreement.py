# SPDX-License-Identifier: GPL-3.0-or-later
"""The two generated files agree: every "German = Esperanto" pair of the source is in
both, each side under the other's headword, and each file holds at least 12,000 entries.
The one-way lines of esperanto.txt, hand-written or generated forms, need no German partner,
but the base each of them points to is a headword of esperanto.txt."""

import re
import unittest

from data_files import GENERATED, entries, pair_files, split_glosses, split_hint, word_of

MINIMUM_ENTRIES = 12000
POINTER = re.compile(r"\(→ (?P<base>[^()]*)\)")
PAIR = re.compile(r"^(?P<german>.+?) = (?P<esperanto>.+?)(?: \[[^\]]*\])?$")


def glosses_by_headword(name):
    result = {}
    for _, headword, translation in entries(name):
        # A noun whose senses differ in article or plural has a line for each.
        words = result.setdefault(word_of(headword), set())
        for gloss in split_glosses(translation):
            words.add(gloss)
            words.add(word_of(split_hint(gloss)[0]))
    return result


def source_pairs():
    for path in pair_files():
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
            match = PAIR.match(line)
            if match and not line.startswith("#"):
                yield f"{path.name}:{number}", match.group("german"), match.group("esperanto")


class Agreement(unittest.TestCase):
    def test_every_pair_is_in_both_files(self):
        deutsch, esperanto = (glosses_by_headword(name) for name in GENERATED)
        missing = []
        for where, german, esperanto_word in source_pairs():
            if esperanto_word not in deutsch.get(german, ()):
                missing.append(f"{where}: deutsch.txt lacks {german!r} ;{esperanto_word!r}")
            if german not in esperanto.get(esperanto_word, ()):
                missing.append(f"{where}: esperanto.txt lacks {esperanto_word!r} ;{german!r}")
        if missing:
            self.fail(f"{len(missing)} missing, the first:\n" + "\n".join(missing[:25]))

    def test_every_esperanto_form_points_to_a_headword(self):
        esperanto = entries("esperanto.txt")
        headwords = {headword for _, headword, _ in esperanto}
        missing = [f"esperanto.txt:{number}: {headword!r} points to {match.group('base')!r}, no headword"
                   for number, headword, translation in esperanto
                   for match in POINTER.finditer(translation) if match.group("base") not in headwords]
        if missing:
            self.fail(f"{len(missing)} missing, the first:\n" + "\n".join(missing[:25]))

    def test_each_file_holds_enough_entries(self):
        for name in GENERATED:
            with self.subTest(file=name):
                self.assertGreaterEqual(len(entries(name)), MINIMUM_ENTRIES)


if __name__ == "__main__":
    unittest.main()
