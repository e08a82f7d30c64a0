# SPDX-License-Identifier: GPL-3.0-or-later
"""The Esperanto forms the generator adds to esperanto.txt, on a small source in a
temporary directory."""

import pathlib
import tempfile
import unittest

from data_files import generate

WORDS = """\
Hund = hundo
schön = bela
Afrika = Afriko
Eltern = gepatroj
finden = trovi
gehen = iri
laufen = kuri
vergrößern = grandigi
wachsen = grandigxi
intrigieren = intrigi
sein = esti
ist, sind (→ esti) < estas
indisch = barata
sperren = bari
glücklich = felicxa
glücklich = felicxe [Adverb]
damals = tiam
damalig = tiama
was = kio
jeder = cxiu
mein = mia
ich = mi
der = la
ja = ja
über = pri
drei = tri
abends = vespere
gute Laune = bona humoro
Verkleinerung < ~et~
"""
# A mark of a verb the source lacks (legi) waits for it.
TRANSITIVITY = "# a comment, then an empty line\n\ntrovi tr\niri ntr\nbari tr\nintrigi ntr\nlegi tr\n"

# Every line that points to the base, in the order of the file.
LINES = {
    "hundo": ["hundoj ;Hund: Plural (→ hundo)",
              "hundojn ;Hund: Akkusativ Plural (→ hundo)",
              "hundon ;Hund: Akkusativ (→ hundo)"],
    "bela": ["belaj ;schön: Plural (→ bela)",
             "belajn ;schön: Akkusativ Plural (→ bela)",
             "belan ;schön: Akkusativ (→ bela)",
             "bele ;schön: Adverb (→ bela)"],
    "Afriko": ["Afrikon ;Afrika: Akkusativ (→ Afriko)"],
    "gepatroj": ["gepatrojn ;Eltern: Akkusativ (→ gepatroj)"],
    "tiama": ["tiamaj ;damalig: Plural (→ tiama)",
              "tiamajn ;damalig: Akkusativ Plural (→ tiama)",
              "tiaman ;damalig: Akkusativ (→ tiama)"],
    "kio": ["kion ;was: Akkusativ (→ kio)"],
    "cxiu": ["cxiuj ;jeder: Plural (→ cxiu)",
             "cxiujn ;jeder: Akkusativ Plural (→ cxiu)",
             "cxiun ;jeder: Akkusativ (→ cxiu)"],
    "mia": ["miaj ;mein: Plural (→ mia)",
            "miajn ;mein: Akkusativ Plural (→ mia)",
            "mian ;mein: Akkusativ (→ mia)"],
    "felicxa": ["felicxaj ;glücklich: Plural (→ felicxa)",
                "felicxajn ;glücklich: Akkusativ Plural (→ felicxa)",
                "felicxan ;glücklich: Akkusativ (→ felicxa)"],
}
# The forms of the verbs, each with the line of one of them.
ACTIVE = "anta antaj antan antajn ante inta intaj intan intajn inte onta ontaj ontan ontajn onte"
PASSIVE = "ata ataj atan atajn ate ita itaj itan itajn ite ota otaj otan otajn ote"
VERBS = {
    "trovi": ("as is os us u " + ACTIVE + " " + PASSIVE,
              "trovitajn ;finden: Partizip Perfekt Passiv Akkusativ Plural (→ trovi)"),
    "iri": ("as is os us u " + ACTIVE, "irante ;gehen: Adverbialpartizip Präsens Aktiv (→ iri)"),
    "kuri": ("as is os us u " + ACTIVE, "kuros ;laufen: Zukunft (→ kuri)"),
    "grandigi": ("as is os us u " + ACTIVE + " " + PASSIVE,
                 "grandigata ;vergrößern: Partizip Präsens Passiv (→ grandigi)"),
    "grandigxi": ("as is os us u " + ACTIVE, "grandigxu ;wachsen: Imperativ (→ grandigxi)"),
    "intrigi": ("as is os us u " + ACTIVE, "intrigintaj ;intrigieren: Partizip Perfekt Aktiv Plural (→ intrigi)"),
    # estas is hand-written (see KEPT).
    "esti": ("as is os us u " + ACTIVE, "estis ;sein: Vergangenheit (→ esti)"),
}
# A form spelled like a headword of the source.
KEPT = [
    ("a word of another root keeps its glosses first",
     "barata ;indisch, sperren: Partizip Präsens Passiv (→ bari)"),
    ("the forms of two bases share a line",
     "barataj ;indisch: Plural (→ barata), sperren: Partizip Präsens Passiv Plural (→ bari)"),
    ("an adverb of its own is not replaced", "felicxe ;glücklich (Adverb)"),
    ("a hand-written form wins", "estas ;ist, sind (→ esti)"),
]
UNINFLECTED = ["mi", "la", "ja", "pri", "tri", "tiam", "vespere", "bona humoro", "~et~"]


class EsperantoForms(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as directory:
            source, output = pathlib.Path(directory, "source"), pathlib.Path(directory, "out")
            source.mkdir()
            output.mkdir()
            (source / "words.txt").write_text(WORDS, encoding="utf-8")
            (source / "eo-transitivity.lst").write_text(TRANSITIVITY, encoding="utf-8")
            run = generate(source, output)
            if run.returncode != 0:
                raise AssertionError(run.stderr)
            cls.lines = (output / "esperanto.txt").read_text(encoding="utf-8").split("\n")[:-1]
            cls.line_of = {line.partition(" ;")[0]: line for line in cls.lines}
            cls.deutsch = (output / "deutsch.txt").read_text(encoding="utf-8")

    def pointing_to(self, base):
        return [line for line in self.lines if line.endswith(f"(→ {base})")]

    def test_each_class_gives_its_forms_and_no_others(self):
        for base, expected in LINES.items():
            with self.subTest(base=base):
                self.assertEqual(self.pointing_to(base), expected)

    def test_verbs_have_passive_participles_only_when_transitive(self):
        for verb, (endings, example) in VERBS.items():
            with self.subTest(verb=verb):
                forms = sorted(line.partition(" ;")[0] for line in self.pointing_to(verb))
                self.assertEqual(forms, sorted(verb[:-1] + ending for ending in endings.split()))
                self.assertEqual(self.line_of.get(example.partition(" ;")[0]), example)

    def test_a_headword_spelled_like_a_form_keeps_its_entry(self):
        for case, line in KEPT:
            with self.subTest(case=case):
                self.assertEqual(self.line_of.get(line.partition(" ;")[0]), line)

    def test_words_without_a_grammatical_ending_have_no_forms(self):
        for word in UNINFLECTED:
            with self.subTest(word=word):
                self.assertEqual(self.pointing_to(word), [])

    def test_forms_are_lines_of_esperanto_txt_only(self):
        self.assertNotIn("→", self.deutsch)

    def test_faulty_marks_are_reported_with_file_and_line(self):
        faults = [("unknown mark", "trovi transitiv"), ("no verb", "hundo tr"), ("pronoun", "mi tr"),
                  ("marked twice", "trovi ntr"), ("no mark", "trovi"), ("two blanks", "iri  ntr")]
        for case, line in faults:
            with self.subTest(case=case), tempfile.TemporaryDirectory() as directory:
                source, output = pathlib.Path(directory, "source"), pathlib.Path(directory, "out")
                source.mkdir()
                output.mkdir()
                (source / "words.txt").write_text(WORDS, encoding="utf-8")
                (source / "eo-transitivity.lst").write_text(f"trovi tr\n{line}\n", encoding="utf-8")
                run = generate(source, output)
                self.assertEqual(run.returncode, 1)
                self.assertIn("eo-transitivity.lst:2:", run.stderr)
                self.assertNotIn("eo-transitivity.lst:1:", run.stderr)
                self.assertEqual(list(output.iterdir()), [])


if __name__ == "__main__":
    unittest.main()
