#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints a random sample of the marked German nouns and of the marked Esperanto verbs of
the bundled dictionary, for judging them by hand against a reference:

    python3 tools/sample_marked_entries.py --seed 23 --count 200

A noun is one item for each marker it carries (a noun whose gender or plural depends on
its sense is one item a sense), a verb one item for each mark; beside each stands what it
translates, so that the judge sees the sense:

    noun  Bank (die, Bänke)  benko (Sitzbank)
    verb  boli (ntr)  kochen (intransitiv), sieden

The items are collected from both files, ordered, and drawn with Python's random.Random
and the given seed, so that the same files and seed give the same sample.
"""

import argparse
import pathlib
import random
import re

REPOSITORY = pathlib.Path(__file__).resolve().parent.parent
NOUN = r"[A-ZÄÖÜ][A-Za-zÄÖÜäöüßéè-]*"
NOUN_MARKER = r"(?:der|die|das)(?:/(?:der|die|das))*, [^()]+"
VERB = r"[a-z]+i"
VERB_MARK = r"n?tr"
MARKED_NOUN = re.compile(rf"^(?P<word>{NOUN}) \((?P<marker>{NOUN_MARKER})\)")
MARKED_VERB = re.compile(rf"^(?P<word>{VERB}) \((?P<marker>{VERB_MARK})\)")


def split_glosses(glosses):
    """The glosses of a line, divided at the commas outside brackets."""
    parts, depth, start = [], 0, 0
    for index, char in enumerate(glosses):
        depth += {"(": 1, ")": -1}.get(char, 0)
        if char == "," and depth == 0:
            parts.append(glosses[start:index].strip())
            start = index + 1
    parts.append(glosses[start:].strip())
    return [part for part in parts if part]


def read_lines(path):
    for line in path.read_text(encoding="utf-8").split("\n"):
        if " ;" in line:
            yield line.split(" ;", 1)


def collect(headword_lines, gloss_lines, pattern):
    """(word, marker) -> what it translates: its own glosses where it is a headword with the
    marker, else the headwords it glosses."""
    own, glossed = {}, {}
    for headword, glosses in headword_lines:
        match = pattern.match(headword)
        if match and match.end() == len(headword):
            own.setdefault((match["word"], match["marker"]), []).append(glosses)
    for headword, glosses in gloss_lines:
        if "(→ " in glosses:
            continue
        for gloss in split_glosses(glosses):
            match = pattern.match(gloss)
            if match:
                glossed.setdefault((match["word"], match["marker"]), []).append(headword)
    items = {key: " | ".join(own[key]) for key in own}
    for key, headwords in glossed.items():
        items.setdefault(key, "← " + ", ".join(dict.fromkeys(headwords)))
    return items


def sample(items, count, seed):
    keys = sorted(items)
    return sorted(random.Random(seed).sample(keys, min(count, len(keys))))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--count", type=int, required=True)
    parser.add_argument("--data", type=pathlib.Path, default=REPOSITORY / "data")
    arguments = parser.parse_args()
    deutsch = list(read_lines(arguments.data / "deutsch.txt"))
    esperanto = list(read_lines(arguments.data / "esperanto.txt"))
    for kind, items in (("noun", collect(deutsch, esperanto, MARKED_NOUN)),
                        ("verb", collect(esperanto, deutsch, MARKED_VERB))):
        print(f"# {kind}s: {len(items)} marked, {min(arguments.count, len(items))} drawn with seed {arguments.seed}")
        for word, marker in sample(items, arguments.count, arguments.seed):
            print(f"{kind}  {word} ({marker})  {items[word, marker]}")


if __name__ == "__main__":
    main()
