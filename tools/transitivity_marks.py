# SPDX-License-Identifier: GPL-3.0-or-later
"""The transitivity mark of the Esperanto verbs, "(tr)" or "(ntr)" right after the verb in
its infinitive: after the headword in esperanto.txt and after the gloss, before its hint,
in deutsch.txt:

    boli (ntr) ;kochen (intransitiv), sieden
    boligi (tr) ;kochen (transitiv)
    kochen ;kuiri (tr) (Speisen), boli (ntr), boligi (tr)

The mark is the verb's in data/source/eo-transitivity.lst, else the one its suffix gives
(esperanto_forms.transitivity); a verb with neither has none. Only a verb of one word is
marked: the inflected forms (trinkis, estas) carry theirs in the base they point to, and a
phrase (demandi sin, ludi rolon) shows by its object or preposition how it is used.

A German gloss that stands for two Esperanto verbs tells them apart by the hint "transitiv"
or "intransitiv" (kochen = boli [intransitiv]): esperanto.txt shows it after the German
gloss, while in deutsch.txt the mark says it already and the hint is left out there. A
hint that contradicts the verb's mark is a fault of the source.
"""

import esperanto_forms

HINTS = {"tr": "transitiv", "ntr": "intransitiv"}


def mark_of(word, marks):
    """"tr" or "ntr" for a verb whose transitivity is known, else None."""
    if esperanto_forms.word_class(word) != "verb":
        return None
    return esperanto_forms.transitivity(word, marks)


def marked(word, mark):
    return word if mark is None else f"{word} ({mark})"


def hint_fault(esperanto, hint, marks):
    """The fault of a source pair whose hint names a transitivity its verb lacks, or None."""
    said = [mark for mark, text in HINTS.items() if text == hint]
    if not said:
        return None
    mark = mark_of(esperanto, marks)
    if mark is None:
        return f"hint [{hint}] on {esperanto!r}, which is no verb with a mark in {esperanto_forms.TRANSITIVITY_NAME}"
    if mark != said[0]:
        return f"hint [{hint}] on {esperanto!r}, which is {mark} in {esperanto_forms.TRANSITIVITY_NAME}"
    return None


def mark_glosses(side, marks):
    """Marks the Esperanto verbs among the glosses of side (deutsch.txt), leaving out the
    hints that only repeat the mark."""
    for headword, glosses in side.entries.items():
        renamed = {}
        for gloss, hint in glosses.items():
            mark = mark_of(gloss, marks)
            renamed.setdefault(marked(gloss, mark), None if mark is not None and hint == HINTS[mark] else hint)
        side.entries[headword] = renamed


def mark_headwords(side, marks):
    """Marks the Esperanto verbs among the headwords of side (esperanto.txt)."""
    side.entries = {marked(headword, mark_of(headword, marks)): glosses
                    for headword, glosses in side.entries.items()}
