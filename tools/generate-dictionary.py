#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the bundled dictionary, data/deutsch.txt and data/esperanto.txt, from the
pairs in data/source/*.txt.

Source lines (the left side is always German, the right side always Esperanto):

    # comment                 ignored, as are empty lines
    Hund = hundo              a pair: "Hund ;hundo" and "hundo ;Hund"
    Schloss = kastelo [Burg]  a pair with a sense hint, shown as "(Burg)" after the gloss
    ist > estas (→ sein)      one way, German headword only: "ist ;estas (→ sein)"
    mich (→ mi) < min         one way, Esperanto headword only: "min ;mich (→ mi)"

All glosses of one headword are merged into one line in the order they first appear
(files in name order, then line order); a repeated gloss is dropped, and so is a hint
that equals another gloss of the same entry. esperanto.txt then gets the inflected forms
of the Esperanto headwords (esperanto_forms.py); the transitive verbs among them are marked
in data/source/eo-transitivity.lst. Every Esperanto verb with a known transitivity carries it
in both files, "boli (ntr)" (transitivity_marks.py).

    python3 tools/generate-dictionary.py            write both files
    python3 tools/generate-dictionary.py --check    write nothing; exit 1 if they differ

The German inflected forms listed in data/source/de-forms-hunspell.list are added as
one-way lines of deutsch.txt (see german_forms.py); --refresh-german-forms writes that
list anew from Debian's German hunspell dictionary before generating.
The German nouns carry their article and plural, "Hund (der, Hunde) ;hundo" and "hundo
;Hund (der, Hunde)", from data/source/de-nouns*.txt and de-nouns-ding.list (see
german_nouns.py); --refresh-german-nouns writes that list anew from Ding's German-English
list (trans-de-en) before generating.
"""

import argparse
import os
import pathlib
import re
import sys
import unicodedata

import esperanto_forms
import german_forms
import german_nouns
import transitivity_marks

REPOSITORY = pathlib.Path(__file__).resolve().parent.parent
OUTPUT_NAMES = ("deutsch.txt", "esperanto.txt")
OPERATORS = (" = ", " > ", " < ")
# Esperanto letters are written in x-notation throughout the data.
SUPERSIGNS = set("ĉĝĥĵŝŭĈĜĤĴŜŬ")
HINT = re.compile(r"^(?P<word>.*?) \[(?P<hint>[^\[\]]*)\]$")


class SourceError(Exception):
    pass


def check_text(text):
    """Faults that make a word unusable on either side of a pair."""
    if not text:
        raise SourceError("empty side")
    if text != text.strip(" "):
        raise SourceError(f"blank at the start or end of {text!r}")
    if "  " in text:
        raise SourceError(f"double blank in {text!r}")
    if "[" in text or "]" in text:
        raise SourceError(f"stray bracket in {text!r} (a hint is one [..] at the end of the line)")


def parse_line(line):
    """One source line as (operator, german, esperanto, hint), or None for comments and
    empty lines. Raises SourceError for a malformed line."""
    if "\t" in line:
        raise SourceError("tab in the line")
    if " ;" in line:
        raise SourceError('" ;" in the line (it separates headword and gloss in the generated files)')
    letters = sorted(SUPERSIGNS.intersection(line))
    if letters:
        raise SourceError(f"{''.join(letters)} in the line: write Esperanto in x-notation (cx, gx, hx, jx, sx, ux)")
    if "\r" in line:
        raise SourceError("carriage return in the line (the source uses LF line ends)")
    if not line.strip() or line.lstrip().startswith("#"):
        return None
    found = [(line.find(op), op) for op in OPERATORS if op in line]
    if not found:
        raise SourceError('no " = ", " > " or " < " between the German and the Esperanto side')
    total = sum(line.count(op) for op in OPERATORS)
    if total > 1:
        raise SourceError('more than one " = ", " > " or " < " in the line')
    position, operator = found[0]
    german = line[:position]
    esperanto = line[position + len(operator):]
    hint = None
    match = HINT.match(esperanto)
    if match:
        esperanto, hint = match.group("word"), match.group("hint")
        if not hint or hint != hint.strip(" "):
            raise SourceError(f"empty hint or blank inside its brackets: [{hint}]")
    for text in (german, esperanto):
        check_text(text)
    return operator.strip(), german, esperanto, hint


class Side:
    """The entries of one generated file: headword -> glosses with their hints, in order.
    german_headwords tells the side whose headwords are German, where a noun's article and
    plural follow the headword; on the other they follow the gloss. noun_marker(noun,
    esperanto) gives them, "(der, Hunde)", or None."""

    def __init__(self, german_headwords):
        self.entries = {}
        self.german_headwords = german_headwords
        self.noun_marker = lambda noun, esperanto: None

    def add(self, headword, gloss, hint):
        glosses = self.entries.setdefault(headword, {})
        # The first occurrence of a gloss decides its place and its hint.
        glosses.setdefault(gloss, hint)

    def shown(self, headword):
        """The glosses of a headword as the file shows them, each with its hint."""
        glosses = self.entries[headword]
        return [f"{gloss} ({hint})" if hint is not None and hint != gloss and hint not in glosses else gloss
                for gloss, hint in glosses.items()]

    def lines_of(self, headword):
        """The lines of a headword: one, or on the German side one for each article and
        plural its senses have (Steuer (das, Steuer) ;stirilo; Steuer (die, Steuern) ;imposto)."""
        glosses = zip(self.entries[headword], self.shown(headword))
        if not self.german_headwords:
            marked = [with_marker(text, gloss, self.noun_marker(gloss, headword)) for gloss, text in glosses]
            return [f"{headword} ;{', '.join(marked)}"]
        by_marker = {}
        for gloss, text in glosses:
            by_marker.setdefault(self.noun_marker(headword, gloss), []).append(text)
        return [f"{with_marker(headword, headword, marker)} ;{', '.join(texts)}" for marker, texts in by_marker.items()]

    def line(self, headword):
        """The headword's line that the lookup of the headword selects, its first."""
        return min(self.lines_of(headword), key=sort_key)

    def lines(self):
        result = [line for headword in self.entries for line in self.lines_of(headword)]
        result.sort(key=sort_key)
        return result


def with_marker(text, word, marker):
    """text, which starts with word, with marker right after the word."""
    return text if marker is None else f"{word} {marker}{text[len(word):]}"


# The order of the collation the program sorts by (ICU's root collation, case ignored,
# punctuation significant) for the characters the files hold: spaces, then
# punctuation and symbols in this order, then digits, then letters, accents deciding
# only between lines that are equal without them. A file in this order is already
# sorted when the program loads it in most locales, which saves it the sort.
PUNCTUATION_ORDER = " _-,;:!?.'\"()/→+=~"
PRIMARY = str.maketrans({mark: chr(1 + rank) for rank, mark in enumerate(PUNCTUATION_ORDER)} | {"…": chr(1 + PUNCTUATION_ORDER.index(".")) * 3})


def primary(text):
    """The text with case and accents dropped and punctuation mapped to its rank."""
    decomposed = unicodedata.normalize("NFD", text.casefold())
    return "".join(c for c in decomposed if not unicodedata.combining(c)).translate(PRIMARY)


def sort_key(line):
    """The collation's order where the characters decide it: the letters and marks
    without case and accents first, then the accents, unaccented first; the line
    decides the remaining ties, so the order never depends on the order of the source."""
    return primary(line), unicodedata.normalize("NFD", line.casefold()), line


def shown_path(path):
    """The path relative to the working directory where that is shorter, for messages."""
    relative = os.path.relpath(path)
    return relative if len(relative) < len(str(path)) else str(path)


def read_sources(source_directory, marks):
    """Both sides from every source file in name order, and the list of faults; marks are
    the verbs' transitivity, which a hint "transitiv" or "intransitiv" must match."""
    deutsch, esperanto = Side(german_headwords=True), Side(german_headwords=False)
    errors = []
    files = [path for path in sorted(source_directory.glob("*.txt")) if not german_nouns.is_hand_file(path)]
    if not files:
        errors.append(f"{source_directory}: no source files (*.txt)")
    for path in files:
        data = path.read_bytes()
        path = shown_path(path)
        if data.startswith(b"\xef\xbb\xbf"):
            errors.append(f"{path}:1: byte-order mark (the source is UTF-8 without one)")
            data = data[3:]
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as error:
            line = data[: error.start].count(b"\n") + 1
            errors.append(f"{path}:{line}: not UTF-8")
            continue
        for number, line in enumerate(text.split("\n"), start=1):
            try:
                parsed = parse_line(line)
            except SourceError as error:
                errors.append(f"{path}:{number}: {error}")
                continue
            if parsed is None:
                continue
            operator, german, esperanto_word, hint = parsed
            fault = transitivity_marks.hint_fault(esperanto_word, hint, marks)
            if fault:
                errors.append(f"{path}:{number}: {fault}")
                continue
            if operator in "=>":
                deutsch.add(german, esperanto_word, hint)
            if operator in "=<":
                esperanto.add(esperanto_word, german, hint)
    return deutsch, esperanto, errors


def render(lines):
    return "".join(line + "\n" for line in lines).encode("utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 if the generated files are not up to date")
    parser.add_argument("--source", type=pathlib.Path, default=REPOSITORY / "data" / "source",
                        help="directory of the source files (default: data/source)")
    parser.add_argument("--output", type=pathlib.Path, default=REPOSITORY / "data",
                        help="directory of deutsch.txt and esperanto.txt (default: data)")
    parser.add_argument("--refresh-german-forms", metavar="DICTIONARY", nargs="?",
                        const=german_forms.HUNSPELL_DICTIONARY,
                        help="first write the list of German forms anew from a hunspell dictionary "
                             f"(default: {german_forms.HUNSPELL_DICTIONARY}.aff/.dic)")
    parser.add_argument("--refresh-german-nouns", action="store_true",
                        help="first write the list of the German nouns' articles and plurals anew "
                             f"from Ding's list ({german_nouns.DING_LIST}, trans-de-en)")
    arguments = parser.parse_args()
    if arguments.check and (arguments.refresh_german_forms or arguments.refresh_german_nouns):
        parser.error("--check writes nothing, --refresh-german-forms and --refresh-german-nouns write a list: "
                     "give one")

    transitivity = arguments.source / esperanto_forms.TRANSITIVITY_NAME
    marks, errors = esperanto_forms.read_transitivity(transitivity, shown_path(transitivity))
    deutsch, esperanto, faults = read_sources(arguments.source, marks)
    errors += faults
    facts, faults = german_nouns.read_facts(arguments.source, deutsch, shown_path)
    errors += faults
    if errors:
        for error in errors:
            print(error, file=sys.stderr)
        print(f"{len(errors)} error(s) in the source; nothing written", file=sys.stderr)
        return 1
    esperanto_forms.add_forms(esperanto, marks)
    transitivity_marks.mark_headwords(esperanto, marks)
    # The German forms take their glosses from their base's entry, marks included.
    transitivity_marks.mark_glosses(deutsch, marks)

    forms_path = arguments.source / german_forms.FORMS_NAME
    if arguments.refresh_german_forms:
        try:
            german_forms.refresh(forms_path, arguments.refresh_german_forms, deutsch, sort_key)
        except OSError as error:
            print(f"{error.filename}: {error.strerror}; is hunspell-de-de installed?", file=sys.stderr)
            return 1
        print(f"{shown_path(forms_path)}: written from {arguments.refresh_german_forms}")
    try:
        forms = german_forms.read_pairs(forms_path)
    except ValueError as error:
        print(f"{error}; nothing written", file=sys.stderr)
        return 1
    if arguments.refresh_german_nouns:
        try:
            left_open = german_nouns.refresh(arguments.source, deutsch, sort_key, german_forms.FORMS_NAME,
                                             german_forms.HUNSPELL_DICTIONARY)
        except OSError as error:
            print(f"{error.filename}: {error.strerror}; are trans-de-en, dict-freedict-deu-eng and hunspell-de-de "
                  "installed?", file=sys.stderr)
            return 1
        print(f"{shown_path(arguments.source / german_nouns.DERIVED_NAME)}: written from {german_nouns.DING_LIST}; "
              f"{len(left_open)} nouns left to the hand files (de-nouns*.txt), by reason:")
        for reason, count in german_nouns.count_reasons(left_open):
            print(f"  {count:5} {reason}")
        facts, _ = german_nouns.read_facts(arguments.source, deutsch, shown_path)
    written = german_forms.hand_forms_of(deutsch)
    german_forms.add_forms(deutsch, forms, sort_key)
    german_nouns.leave_out_plural_lines(facts, deutsch, sort_key, written)
    deutsch.noun_marker = esperanto.noun_marker = german_nouns.marker_keeping_lookups(facts, deutsch, sort_key)

    outputs = {name: render(side.lines()) for name, side in zip(OUTPUT_NAMES, (deutsch, esperanto))}
    if arguments.check:
        stale = []
        for name, content in outputs.items():
            path = arguments.output / name
            if not path.is_file() or path.read_bytes() != content:
                stale.append(shown_path(path))
        if stale:
            print(f"{' and '.join(stale)} not up to date with {shown_path(arguments.source)}; "
                  "run python3 tools/generate-dictionary.py", file=sys.stderr)
            return 1
        return 0

    for name, content in outputs.items():
        path = arguments.output / name
        if not path.is_file() or path.read_bytes() != content:
            path.write_bytes(content)
        print(f"{shown_path(path)}: {len(content.splitlines())} entries")
    return 0


if __name__ == "__main__":
    sys.exit(main())
