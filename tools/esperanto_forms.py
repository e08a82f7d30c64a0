# SPDX-License-Identifier: GPL-3.0-or-later
"""The inflected forms of the Esperanto headwords, added to esperanto.txt as one-way lines
that give the base's first German gloss, the grammatical form and the base:

    hundojn ;Hund: Akkusativ Plural (→ hundo)
    trinkis ;trinken: Vergangenheit (→ trinki)
    trovita ;finden: Partizip Perfekt Passiv (→ trovi)

Nouns in -o take -oj -on -ojn (names only -on), nouns used only in the plural (-oj) take
-ojn, adjectives in -a take -aj -an -ajn and the adverb in -e, verbs in -i take -as -is -os
-us -u and the participles in -ant- -int- -ont- (transitive verbs also -at- -it- -ot-) with
-a -aj -an -ajn -e. The correlatives in -o take -n only (kion), those in -u and -a and the
possessives -j -n -jn, and adjectives made of an adverb without ending (tiama) no adverb.
Pronouns, particles, prepositions, numbers, affixes and headwords of several words take none.

A form spelled like a headword of the source keeps that headword's glosses first and gets
its own gloss after them; a line of the source that already points to the same base (a
hand-written form) replaces the generated one, and so does an adverb of its own.
"""

import re

# "verb tr" or "verb ntr", one a line: the verbs whose transitivity the suffix rule of
# transitivity() does not give.
TRANSITIVITY_NAME = "eo-transitivity.lst"
MARKS = ("tr", "ntr")

PRONOUNS = {"mi", "ci", "vi", "li", "sxi", "gxi", "si", "ni", "ili", "oni"}
POSSESSIVES = {pronoun + "a" for pronoun in PRONOUNS}
# Words that end in a vowel of a grammatical ending without having the ending.
UNINFLECTED = PRONOUNS | {"aha", "cxi", "da", "do", "fi", "ha", "ho", "hura", "ja", "la", "malpli", "pli",
                          "pli-malpli", "po", "pri", "pro", "tra", "tri", "tro"}
# Adverbs without an ending: the adjective made of one (tiama, hodiauxa) has it as its adverb.
PLAIN_ADVERBS = {"ajn", "cxiam", "hieraux", "hodiaux", "iam", "kiam", "morgaux", "neniam", "nun", "tiam", "tuj"}
CORRELATIVE = re.compile(r"(ki|ti|i|cxi|neni)([oua])")
WORD = re.compile(r"[a-z]+(-[a-z]+)*")
NAME = re.compile(r"([A-Za-z][a-z]*-)*[A-Z][a-z]*")
COMPOUND_OF_NAME = re.compile(r"[A-Z][A-Za-z]*(-[a-z]+)+")

CASES = (("j", "Plural"), ("n", "Akkusativ"), ("jn", "Akkusativ Plural"))
ACCUSATIVE = (("n", "Akkusativ"),)
ADVERB = ("e", "Adverb")
TENSES = (("as", "Präsens"), ("is", "Vergangenheit"), ("os", "Zukunft"), ("us", "Konditional"),
          ("u", "Imperativ"))
ACTIVE = (("ant", "Präsens Aktiv"), ("int", "Perfekt Aktiv"), ("ont", "Futur Aktiv"))
PASSIVE = (("at", "Präsens Passiv"), ("it", "Perfekt Passiv"), ("ot", "Futur Passiv"))


def transitivity(verb, marks):
    """"tr", "ntr" or None (not known): the verb's mark, else what its suffix says, since
    -igi makes a verb transitive and -igxi intransitive."""
    if verb in marks:
        return marks[verb]
    if verb.endswith("igxi"):
        return "ntr"
    if verb.endswith("igi"):
        return "tr"
    return None


def word_class(headword):
    """The class whose forms the headword takes, or None."""
    if COMPOUND_OF_NAME.fullmatch(headword) and headword.endswith("o"):
        return "noun"
    if NAME.fullmatch(headword):
        return "name" if headword.endswith("o") else None
    if not WORD.fullmatch(headword) or headword in UNINFLECTED:
        return None
    if CORRELATIVE.fullmatch(headword):
        return "correlative"
    if headword in POSSESSIVES:
        return "possessive"
    if headword.endswith("oj"):
        return "plural noun"
    return {"o": "noun", "a": "adjective", "i": "verb"}.get(headword[-1])


def forms_of(headword, marks, headwords):
    """The forms of a headword as (form, grammatical description, is an adverb)."""
    kind = word_class(headword)
    if kind == "verb":
        stem = headword[:-1]
        yield from ((stem + ending, name, False) for ending, name in TENSES)
        participles = ACTIVE + (PASSIVE if transitivity(headword, marks) == "tr" else ())
        for suffix, name in participles:
            yield stem + suffix + "a", f"Partizip {name}", False
            yield from ((stem + suffix + "a" + ending, f"Partizip {name} {case}", False) for ending, case in CASES)
            yield stem + suffix + "e", f"Adverbialpartizip {name}", True
        return
    if kind == "plural noun":
        # The plural of a noun with a singular of its own is one of the singular's forms.
        if headword[:-1] not in headwords:
            yield headword + "n", "Akkusativ", False
        return
    endings = {"noun": CASES, "adjective": CASES, "possessive": CASES, "name": ACCUSATIVE,
               "correlative": ACCUSATIVE if headword.endswith("o") else CASES}.get(kind, ())
    yield from ((headword + ending, name, False) for ending, name in endings)
    if kind == "adjective" and headword[:-1] not in PLAIN_ADVERBS:
        yield headword[:-1] + ADVERB[0], ADVERB[1], True


def points_to(glosses, base):
    return any(gloss.endswith(f"(→ {base})") for gloss in glosses)


def add_forms(side, marks):
    """Adds the forms of every headword of the Esperanto side (see the module's comment)."""
    source = {headword: side.shown(headword) for headword in side.entries}
    for headword, glosses in source.items():
        if any("(→ " in gloss for gloss in glosses):
            continue
        meaning = glosses[0]
        for form, name, adverb in forms_of(headword, marks, source):
            known = source.get(form)
            if known is not None and (adverb or points_to(known, headword)):
                continue
            side.add(form, f"{meaning}: {name} (→ {headword})", None)


def read_transitivity(path, shown):
    """The marks of the transitivity list as verb -> mark, and its faults as messages that
    name the file as shown; a source without the list has no marks. A mark of a verb that
    the source lacks does no harm: it waits for the verb."""
    marks, errors = {}, []
    if not path.is_file():
        return marks, errors
    try:
        text = path.read_text(encoding="utf-8")
    except UnicodeDecodeError:
        return marks, [f"{shown}: not UTF-8"]
    for number, line in enumerate(text.split("\n"), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        verb, _, mark = line.partition(" ")
        if mark not in MARKS:
            errors.append(f"{shown}:{number}: not \"verb tr\" or \"verb ntr\": {line!r}")
        elif word_class(verb) != "verb":
            errors.append(f"{shown}:{number}: {verb!r} is no Esperanto verb")
        elif verb in marks:
            errors.append(f"{shown}:{number}: {verb!r} is marked twice")
        else:
            marks[verb] = mark
    return marks, errors
