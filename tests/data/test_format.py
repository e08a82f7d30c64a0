# SPDX-License-Identifier: GPL-3.0-or-later
"""The format rules of both generated files, each fault reported with file and line."""

import re
import unittest

from data_files import DATA, GENERATED, lines, split_glosses, split_hint, word_of

SUPERSIGNS = set("ĉĝĥĵŝŭĈĜĤĴŜŬ")
# The base forms an inflected form points to: "Menschen ;homo (→ Mensch)", "dem ;la (→ der, das)".
POINTER = re.compile(r"\(→ ([^()]*)\)$")


def faults_in(name):
    data = (DATA / name).read_bytes()
    faults = []
    if data.startswith(b"\xef\xbb\xbf"):
        faults.append("byte-order mark")
    if b"\r" in data:
        faults.append("carriage return (line ends must be LF)")
    if not data.endswith(b"\n"):
        faults.append("the last line has no LF")
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as error:
        return faults + [f"not UTF-8 at byte {error.start}"]

    seen_lines, seen_headwords = {}, {}
    headwords = {word_of(line.partition(" ;")[0]) for _, line in lines(name)}
    for number, line in lines(name):
        where = f"{name}:{number}"
        headword, separator, translation = line.partition(" ;")
        if not separator:
            faults.append(f"{where}: no ' ;' in {line!r}")
            continue
        if line in seen_lines:
            faults.append(f"{where}: the same line as line {seen_lines[line]}")
        seen_lines.setdefault(line, number)
        if headword in seen_headwords:
            faults.append(f"{where}: headword {headword!r} also on line {seen_headwords[headword]}")
        seen_headwords.setdefault(headword, number)
        if "\t" in line:
            faults.append(f"{where}: tab")
        if SUPERSIGNS.intersection(line):
            faults.append(f"{where}: a letter with circumflex or breve instead of x-notation")
        glosses = split_glosses(translation)
        for field, text in [("headword", headword)] + [("gloss", gloss) for gloss in glosses]:
            if not text:
                faults.append(f"{where}: empty {field}")
            elif text != text.strip():
                faults.append(f"{where}: blank at the start or end of the {field} {text!r}")
        words = [split_hint(gloss)[0] for gloss in glosses]
        repeated = sorted({word for word in words if words.count(word) > 1})
        if repeated:
            faults.append(f"{where}: gloss repeated: {', '.join(repeated)}")
        for gloss in glosses:
            word, hint = split_hint(gloss)
            if hint is not None and hint in words:
                faults.append(f"{where}: the hint of {gloss!r} is another gloss of the entry")
            # A contraction points to the words it is made of (zum: zu dem), any other
            # form to its base, which must be an entry of the same file.
            pointer = POINTER.search(gloss)
            bases = pointer.group(1).split(", ") if pointer else []
            for base in bases:
                if " " not in base and base not in headwords:
                    faults.append(f"{where}: {gloss!r} points to {base!r}, which is no headword")
    return faults


class Format(unittest.TestCase):
    def test_both_files_keep_the_format_rules(self):
        for name in GENERATED:
            with self.subTest(file=name):
                faults = faults_in(name)
                if faults:
                    self.fail(f"{len(faults)} fault(s), the first:\n" + "\n".join(faults[:25]))


if __name__ == "__main__":
    unittest.main()
