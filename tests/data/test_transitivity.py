# SPDX-License-Identifier: GPL-3.0-or-later
"""The transitivity marks of the Esperanto verbs: "(tr)" or "(ntr)" right after the verb,
in the headword of esperanto.txt (boli (ntr) ;kochen (intransitiv)) and after the gloss,
before its hint, in deutsch.txt (kochen ;kuiri (tr) (Speisen), boli (ntr)). Inflected forms
and phrases of several words carry none: a form's base carries it."""

import re
import unittest

from data_files import GeneratorDirectories, entries, generate, split_glosses

# The verbs of esperanto.txt without a mark, each with the reason.
EXCEPTIONS = {
    "alrideti": "used both with an object (alrideti iun) and with al (alrideti al iu)",
    "avari": "used both with an object (avari monon) and without (avari je io)",
    "enrompi": "transitive for breaking a door in (enrompi pordon), intransitive for breaking into a "
               "house (enrompi en domon); the gloss einbrechen covers both",
    "kviti": "the standard dictionaries have kvita and kvitigi, not this verb; its use is unclear",
    "rilaksi": "transitive for relaxing something (rilaksi la muskolojn), as often intransitive for "
               "relaxing oneself; the gloss entspannen covers both",
}
# Words ending in -i that are no verbs: they take neither forms nor a mark.
NOT_VERBS = ["mi", "vi", "li", "si", "ni", "ili", "oni", "cxi", "tri", "pli-malpli"]

MARKED_HEADWORD = re.compile(r"(?P<verb>[a-z][a-z-]*i) \((?P<mark>tr|ntr)\)")
POINTER = re.compile(r" \(→ [^()]*\)$")
# A bracket that is meant as a mark, well written or not: (tr), (Ntr), ( tr), (tr/ntr).
LOOKS_LIKE_A_MARK = re.compile(r"\(\s*n?tr\s*[)/]", re.IGNORECASE)
HINTS = {"tr": "transitiv", "ntr": "intransitiv"}
BRACKETS = re.compile(r" \(([^()]*)\)")


def headword_faults(line):
    """The faults of the mark in the headword of a line of esperanto.txt."""
    headword, _, translation = line.partition(" ;")
    match = MARKED_HEADWORD.fullmatch(headword)
    if match is None:
        return ["malformed mark, or a mark on no verb"] if LOOKS_LIKE_A_MARK.search(headword) or re.search(
            r"\b(in)?transitiv\b|\bn?tr$", headword) else []
    said = {HINTS[match.group("mark")]}
    contradicting = set(HINTS.values()) - said
    if any(hint in contradicting for hint in BRACKETS.findall(translation)):
        return [f"a German gloss's hint contradicts the mark ({match.group('mark')})"]
    return []


MARKED_GLOSS = re.compile(r"[a-z][a-z-]*i \((tr|ntr)\)(?P<hints>( \([^()]*\))*)")


def gloss_faults(line):
    """The faults of the marks in the glosses of a line of deutsch.txt."""
    faults = []
    for gloss in split_glosses(line.partition(" ;")[2]):
        gloss = POINTER.sub("", gloss)
        if not LOOKS_LIKE_A_MARK.search(gloss):
            continue
        match = MARKED_GLOSS.fullmatch(gloss)
        if match is None or LOOKS_LIKE_A_MARK.search(match.group("hints")):
            faults.append(f"{gloss!r}: malformed mark, not right after the verb, or on no verb")
        elif set(BRACKETS.findall(match.group("hints"))) & set(HINTS.values()):
            faults.append(f"{gloss!r}: a hint that repeats or contradicts the mark")
    return faults


FORMAT = [
    ("esperanto.txt", "boli (ntr) ;kochen (intransitiv), sieden", True),
    ("esperanto.txt", "boligi (tr) ;kochen (transitiv)", True),
    ("esperanto.txt", "kuiri (tr) ;kochen (Speisen)", True),
    ("esperanto.txt", "bolis ;kochen (intransitiv): Vergangenheit (→ boli)", True),
    ("esperanto.txt", "demandi sin ;fragen (sich)", True),
    ("esperanto.txt", "hundo ;Hund", True),
    ("esperanto.txt", "boli(ntr) ;kochen", False),
    ("esperanto.txt", "boli (Ntr) ;kochen", False),
    ("esperanto.txt", "boli ( ntr) ;kochen", False),
    ("esperanto.txt", "boli (tr/ntr) ;kochen", False),
    ("esperanto.txt", "boli (ntr) (tr) ;kochen", False),
    ("esperanto.txt", "boli ntr ;kochen", False),
    ("esperanto.txt", "boli (intransitiv) ;kochen", False),
    ("esperanto.txt", "hundo (tr) ;Hund", False),
    ("esperanto.txt", "bolis (ntr) ;kochen: Vergangenheit (→ boli)", False),
    ("esperanto.txt", "demandi (tr) sin ;fragen (sich)", False),
    ("esperanto.txt", "boli (ntr) ;kochen (transitiv)", False),
    ("deutsch.txt", "kochen ;kuiri (tr) (Speisen), boli (ntr), boligi (tr)", True),
    ("deutsch.txt", "kocht ;kuiri (tr) (Speisen), boli (ntr), boligi (tr) (→ kochen)", True),
    ("deutsch.txt", "gibt ;donas (→ geben)", True),
    ("deutsch.txt", "fragen (sich) ;demandi sin", True),
    ("deutsch.txt", "Schloss ;kastelo (Burg), seruro (Türschloss)", True),
    ("deutsch.txt", "kochen ;boli(ntr)", False),
    ("deutsch.txt", "kochen ;boli (NTR)", False),
    ("deutsch.txt", "kochen ;boli (tr/ntr)", False),
    ("deutsch.txt", "kochen ;kuiri (Speisen) (tr)", False),
    ("deutsch.txt", "kochen ;boli (ntr) (intransitiv)", False),
    ("deutsch.txt", "kochen ;boli (ntr) (transitiv)", False),
    ("deutsch.txt", "Hund ;hundo (tr)", False),
    ("deutsch.txt", "gibt ;donas (tr) (→ geben)", False),
]


def esperanto_marks():
    """The verbs of esperanto.txt -> their mark (None for those without), and the faults of
    its headwords. A verb is a headword of one word in -i whose tense forms point to it."""
    lines = entries("esperanto.txt")
    tense_forms = {re.sub(r"(as|is|os)$", "i", headword) for _, headword, translation in lines
                   if re.fullmatch(r"[a-z][a-z-]*(as|is|os)", headword)
                   and translation.endswith(f"(→ {re.sub(r'(as|is|os)$', 'i', headword)})")}
    marks, faults = {}, []
    for number, headword, translation in lines:
        match = MARKED_HEADWORD.fullmatch(headword)
        verb = match.group("verb") if match else headword
        if verb not in tense_forms:
            if match:
                faults.append(f"esperanto.txt:{number}: {headword!r} is marked but has no forms of a verb")
            continue
        marks[verb] = match.group("mark") if match else None
    return marks, faults


class Format(unittest.TestCase):
    def test_the_mark_is_written_right_after_the_verb(self):
        for name, line, good in FORMAT:
            check = headword_faults if name == "esperanto.txt" else gloss_faults
            with self.subTest(file=name, line=line):
                self.assertEqual(check(line) == [], good, check(line))

    def test_both_files_write_their_marks_so(self):
        for name, check in (("esperanto.txt", headword_faults), ("deutsch.txt", gloss_faults)):
            with self.subTest(file=name):
                faults = [f"{name}:{number}: {fault}" for number, headword, translation in entries(name)
                          for fault in check(f"{headword} ;{translation}")]
                if faults:
                    self.fail(f"{len(faults)} fault(s), the first:\n" + "\n".join(faults[:25]))


class Marks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.marks, cls.faults = esperanto_marks()

    def test_every_verb_headword_has_its_mark(self):
        self.assertEqual(self.faults, [])
        unmarked = sorted(verb for verb, mark in self.marks.items() if mark is None)
        self.assertEqual(unmarked, sorted(EXCEPTIONS))
        self.assertGreater(len(self.marks), 2000)

    def test_words_in_i_that_are_no_verbs_have_no_mark(self):
        headwords = {headword for _, headword, _ in entries("esperanto.txt")}
        for word in NOT_VERBS:
            with self.subTest(word=word):
                self.assertIn(word, headwords)
                self.assertNotIn(word, self.marks)

    def test_both_files_give_a_verb_the_same_mark(self):
        faults = []
        for number, headword, translation in entries("deutsch.txt"):
            for gloss in split_glosses(translation):
                word, _, rest = POINTER.sub("", gloss).partition(" (")
                if word not in self.marks:
                    continue
                given = rest.partition(")")[0] if rest.partition(")")[0] in HINTS else None
                if given != self.marks[word]:
                    faults.append(f"deutsch.txt:{number}: {gloss!r}, esperanto.txt: {self.marks[word]}")
        if faults:
            self.fail(f"{len(faults)} fault(s), the first:\n" + "\n".join(faults[:25]))

    def test_only_transitive_verbs_have_passive_participles(self):
        passive = set()
        for _, headword, translation in entries("esperanto.txt"):
            for match in re.finditer(r"Partizip \w+ Passiv[^(]*\(→ (?P<verb>[^()]*)\)", translation):
                passive.add(match.group("verb"))
        for mark in HINTS:
            with self.subTest(mark=mark):
                verbs = {verb for verb, given in self.marks.items() if given == mark}
                self.assertEqual(verbs & passive, verbs if mark == "tr" else set())
        self.assertEqual(passive - set(self.marks), set())


# The generator on a source of its own: the marks in both files, a hint that only repeats the
# mark left out of deutsch.txt, a verb without a known mark, a phrase, the forms and a German
# form whose glosses are its base's.
FIXTURE = """\
kochen = kuiri [Speisen]
kochen = boli [intransitiv]
kochen = boligi [transitiv]
sieden = boli
verbinden = konekti
entspannen = rilaksi
fragen (sich) = demandi sin
Hund = hundo
kocht > kuiras (→ kochen)
"""
TRANSITIVITY = "kuiri tr\nboli ntr\n"
GERMAN_FORMS = "kochte kochen verb\n"
DEUTSCH = """\
entspannen ;rilaksi
fragen (sich) ;demandi sin
Hund ;hundo
kochen ;kuiri (tr) (Speisen), boli (ntr), boligi (tr)
kocht ;kuiras (→ kochen)
kochte ;kuiri (tr) (Speisen), boli (ntr), boligi (tr) (→ kochen)
sieden ;boli (ntr)
verbinden ;konekti
"""
ESPERANTO_LINES = [
    "boli (ntr) ;kochen (intransitiv), sieden",
    "boligi (tr) ;kochen (transitiv)",
    "kuiri (tr) ;kochen (Speisen)",
    "konekti ;verbinden",
    "rilaksi ;entspannen",
    "demandi sin ;fragen (sich)",
    "bolis ;kochen (intransitiv): Vergangenheit (→ boli)",
    "kuirita ;kochen (Speisen): Partizip Perfekt Passiv (→ kuiri)",
    "boligita ;kochen (transitiv): Partizip Perfekt Passiv (→ boligi)",
]
# Each faulty line follows one good line, so the fault is reported on line 2.
HINT_FAULTS = [
    ("the hint contradicts the mark", "kochen = boli [transitiv]"),
    ("the hint contradicts the suffix", "kochen = boligi [intransitiv]"),
    ("a hint of transitivity on no verb", "Hund = hundo [transitiv]"),
    ("a hint of transitivity on a verb without a mark", "entspannen = rilaksi [intransitiv]"),
]


class Generator(GeneratorDirectories):
    def write(self, words):
        (self.source / "words.txt").write_text(words, encoding="utf-8")
        (self.source / "eo-transitivity.lst").write_text(TRANSITIVITY, encoding="utf-8")
        (self.source / "de-forms-hunspell.list").write_text(GERMAN_FORMS, encoding="utf-8")

    def test_marks_the_verbs_in_both_files(self):
        self.write(FIXTURE)
        run = generate(self.source, self.output)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual((self.output / "deutsch.txt").read_text(encoding="utf-8"), DEUTSCH)
        esperanto = (self.output / "esperanto.txt").read_text(encoding="utf-8").split("\n")
        for line in ESPERANTO_LINES:
            with self.subTest(line=line):
                self.assertIn(line, esperanto)
        self.assertEqual([line for line in esperanto if line.startswith(("bolata ", "bolita ", "bolota "))], [])

    def test_a_hint_that_contradicts_the_mark_is_reported_with_file_and_line(self):
        for case, line in HINT_FAULTS:
            with self.subTest(case=case):
                self.write(f"Katze = kato\n{line}\n")
                self.assert_stopped_at_line_2(generate(self.source, self.output), "words.txt")


if __name__ == "__main__":
    unittest.main()
