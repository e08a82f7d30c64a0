# SPDX-License-Identifier: GPL-3.0-or-later
"""What the data tests share: where the files are, how an entry's glosses split, and how
the generator runs on a source of a test's own."""

import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
DATA = REPOSITORY / "data"
SOURCE = DATA / "source"
GENERATOR = REPOSITORY / "tools" / "generate-dictionary.py"
sys.path.insert(0, str(GENERATOR.parent))
import german_nouns  # noqa: E402  (beside the generator, which imports it too)
GENERATED = ("deutsch.txt", "esperanto.txt")
# The article and plural after a German noun: "Hund (der, Hunde)", "Leute (die, nur Plural)".
NOUN_MARKER = re.compile(r" \((?P<article>(?:der|die|das)(?:/(?:die|das))*), (?P<plural>[^()]+)\)$")


def split_glosses(translation):
    """The glosses of a translation: split at ", " outside parentheses, so that
    "rechte(r, s)" stays one gloss."""
    glosses, depth, start = [], 0, 0
    for position, character in enumerate(translation):
        if character == "(":
            depth += 1
        elif character == ")":
            depth -= 1
        elif depth == 0 and translation.startswith(", ", position):
            glosses.append(translation[start:position])
            start = position + 2
    glosses.append(translation[start:])
    return glosses


def split_hint(gloss):
    """A gloss as (word, hint): "kastelo (Burg)" gives ("kastelo", "Burg"); a German noun's
    article and plural are no hint: "Schloss (das, Schlösser) (Burg)" gives
    ("Schloss (das, Schlösser)", "Burg"), "Hund (der, Hunde)" ("Hund (der, Hunde)", None)."""
    if gloss.endswith(")") and " (" in gloss and not NOUN_MARKER.fullmatch(gloss[gloss.rfind(" ("):]):
        cut = gloss.rfind(" (")
        return gloss[:cut], gloss[cut + 2:-1]
    return gloss, None


def split_noun(text):
    """A headword or gloss without its hint as (word, marker): "Hund (der, Hunde)" gives
    ("Hund", "(der, Hunde)"), "hundo" ("hundo", None)."""
    match = NOUN_MARKER.search(text)
    return (text, None) if match is None else (text[:match.start()], match.group(0)[1:])


def word_of(text):
    """A headword or gloss without its German noun's marker."""
    return split_noun(text)[0]


def pair_files():
    """The source files of pairs, without those of the nouns' articles and plurals."""
    return [path for path in sorted(SOURCE.glob("*.txt")) if not german_nouns.is_hand_file(path)]


def lines(name):
    """The lines of one generated file as (line number, line)."""
    text = (DATA / name).read_text(encoding="utf-8")
    return list(enumerate(text.split("\n")[:-1], start=1))


def entries(name):
    """The lines of one generated file as (line number, headword, translation)."""
    return [(number, *line.partition(" ;")[::2]) for number, line in lines(name)]


def generate(source, output, *arguments):
    """Runs the generator on source, writing to output."""
    return subprocess.run([sys.executable, str(GENERATOR), "--source", str(source), "--output", str(output),
                           *arguments], capture_output=True, text=True)


class GeneratorDirectories(unittest.TestCase):
    """A test with an empty source directory and an empty output directory of its own."""

    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.source = pathlib.Path(self.directory.name, "source")
        self.output = pathlib.Path(self.directory.name, "out")
        self.source.mkdir()
        self.output.mkdir()

    def tearDown(self):
        self.directory.cleanup()
