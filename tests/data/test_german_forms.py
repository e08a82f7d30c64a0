# SPDX-License-Identifier: GPL-3.0-or-later
"""The German inflected forms: the lines the generator makes of a forms list, the list the
refresh makes of a hunspell dictionary, and the committed list is that of Debian's."""

import pathlib
import runpy
import shutil
import sys
import unittest

from data_files import GENERATOR, SOURCE, GeneratorDirectories, generate

sys.path.insert(0, str(GENERATOR.parent))
import german_forms  # noqa: E402  (beside the generator, which imports it too)

SOURCE_FIXTURE = (
    "Mensch = homo\n"
    "angeben = indiki [nennen]\n"
    "angeben = fanfaroni [prahlen]\n"
    "Reise = vojagxo\n"
    "Reisen = vojagxado\n"
    "Fels = roko\n"
    "Felsen = roko\n"
    "hören = auxdi\n"
    "gehören = aparteni\n"
    "essen = mangxi\n"
    "aß > mangxis (→ essen)\n"
    "laut = lauxta\n"
    "laut = laux [gemäß]\n"
    "laut = lauxte [Adverb]\n"
    "Apfel = pomo\n"
    "Würde = digno\n"
    "werden = farigxi\n"
    "wurden > farigxis (→ werden)\n"
)
# form base kind, as the refresh writes them; Hunde's base is no headword.
FORMS_FIXTURE = (
    "# a comment\n"
    "aß essen verb\n"
    "angegeben angeben verb\n"
    "Felsen Fels noun\n"
    "gehört gehören verb\n"
    "gehört hören verb\n"
    "Hunde Hund noun\n"
    "lauten laut adjective\n"
    "Menschen Mensch noun\n"
    "Reisen Reise noun\n"
    "Äpfel Apfel noun\n"
    "Würden Würde noun\n"
)
# What each form line must read, after the pairs of the source.
FORM_LINES = [
    ("a plural", "Menschen ;homo (→ Mensch)"),
    ("a participle, with all glosses of the base", "angegeben ;indiki (nennen), fanfaroni (prahlen) (→ angeben)"),
    ("a form that is a headword: its own glosses first", "Reisen ;vojagxado, vojagxo (→ Reise)"),
    ("a form that is a headword with the base's glosses", "Felsen ;roko"),
    ("a form of two bases, in the list's order", "gehört ;aparteni (→ gehören), auxdi (→ hören)"),
    ("a form written by hand", "aß ;mangxis (→ essen)"),
    ("an adjective's form, without preposition and adverb", "lauten ;lauxta (→ laut)"),
    ("a form after a headword that differs in accents only", "Äpfel ;pomo (→ Apfel)"),
]


class Directories(GeneratorDirectories):
    def deutsch(self):
        return (self.output / "deutsch.txt").read_text(encoding="utf-8").split("\n")[:-1]


class FormLines(Directories):
    def test_each_form_line_reads_as_it_must(self):
        (self.source / "words.txt").write_text(SOURCE_FIXTURE, encoding="utf-8")
        (self.source / german_forms.FORMS_NAME).write_text(FORMS_FIXTURE, encoding="utf-8")
        run = generate(self.source, self.output)
        self.assertEqual(run.returncode, 0, run.stderr)
        deutsch = self.deutsch()
        for case, line in FORM_LINES:
            with self.subTest(case=case):
                self.assertIn(line, deutsch)
        with self.subTest(case="a form of no headword"):
            self.assertFalse([line for line in deutsch if line.startswith("Hunde ")])
        with self.subTest(case="a form that would hide a headword differing in accents only"):
            self.assertFalse([line for line in deutsch if line.startswith("Würden ")])
            self.assertIn("wurden ;farigxis (→ werden)", deutsch)
        with self.subTest(case="the file in the collation's order"):
            self.assertEqual(deutsch, sorted(deutsch, key=generator_sort_key()))
        with self.subTest(case="one way: the Esperanto file as without the forms"):
            with_forms = (self.output / "esperanto.txt").read_bytes()
            (self.source / german_forms.FORMS_NAME).unlink()
            self.assertEqual(generate(self.source, self.output).returncode, 0)
            self.assertEqual((self.output / "esperanto.txt").read_bytes(), with_forms)
            self.assertNotIn("Menschen ;homo (→ Mensch)", self.deutsch())

    def test_a_faulty_list_line_is_reported_with_file_and_line(self):
        (self.source / "words.txt").write_text(SOURCE_FIXTURE, encoding="utf-8")
        for case, line in [("no kind", "Menschen Mensch"), ("an unknown kind", "Menschen Mensch nomen"),
                           ("a blank too many", "Menschen  Mensch noun")]:
            with self.subTest(case=case):
                (self.source / german_forms.FORMS_NAME).write_text(f"# list\nHunde Hund noun\n{line}\n",
                                                                   encoding="utf-8")
                run = generate(self.source, self.output)
                self.assertEqual(run.returncode, 1)
                self.assertIn(f"{german_forms.FORMS_NAME}:3:", run.stderr)
                self.assertEqual(list(self.output.iterdir()), [])

    def test_check_sees_a_changed_forms_list(self):
        (self.source / "words.txt").write_text(SOURCE_FIXTURE, encoding="utf-8")
        forms = self.source / german_forms.FORMS_NAME
        forms.write_text(FORMS_FIXTURE, encoding="utf-8")
        self.assertEqual(generate(self.source, self.output).returncode, 0)
        forms.write_text(FORMS_FIXTURE.replace("Menschen Mensch noun\n", ""), encoding="utf-8")
        run = generate(self.source, self.output, "--check")
        self.assertEqual(run.returncode, 1)
        self.assertIn("deutsch.txt", run.stderr)


def generator_sort_key():
    """The generator's own sort key (the generator is a script, loaded here from its file)."""
    return runpy.run_path(str(GENERATOR), run_name="generate_dictionary")["sort_key"]


# A small dictionary in hunspell's format, its rules those of Debian's German one.
AFF_FIXTURE = """\
SET UTF-8
NEEDAFFIX h
ONLYINCOMPOUND o
SFX S Y 1
SFX S 0 s .
SFX T Y 1
SFX T 0 es .
SFX E Y 1
SFX E 0 e .
SFX P Y 1
SFX P 0 en .
SFX N Y 1
SFX N 0 n .
SFX R Y 3
SFX R 0 er [^e]
SFX R 0 ern [^e]
SFX R 0 r e
SFX j Y 1
SFX j 0 -/zocf .
SFX A Y 14
SFX A 0 e [^u]er
SFX A 0 er [^u]er
SFX A 0 en [^u]er
SFX A 0 em [^u]er
SFX A 0 es [^u]er
SFX A 0 r e
SFX A 0 n e
SFX A 0 m e
SFX A 0 s e
SFX A 0 e [^elr]
SFX A 0 er [^elr]
SFX A 0 en [^elr]
SFX A 0 em [^elr]
SFX A 0 es [^elr]
SFX C Y 4
SFX C 0 ere [^elr]
SFX C 0 st [^elr]
SFX C 0 ste [^elr]
SFX C 0 este [^elr]
SFX I Y 2
SFX I n 0 en
SFX I en t [^dimnt]en
SFX X Y 2
SFX X en t [^ditmnw]en
SFX X en st [^dimnßstwzx]en
SFX Y Y 2
SFX Y en te [^dimntw]en
SFX Y en ten [^dimntw]en
SFX W Y 2
SFX W en 0 en
SFX W n 0 [^e]n
"""
DIC_FIXTURE = """\
33
Mensch/Pj
Menschen/hj
Buch/ST
Bücher/N
Haus/T
Häuser/h
Trupp/SEP
Schutz/T
Schütze/N
Rohr/EPST
Röhre/N
Luxemburg/RS
Kloster/NS
Klöster/N
sagen/IXY
gesagt/A
machen/IXYW
gemacht/A
lachen/IXYW
gelacht
wild/AC
groß/A
größer/A
größte/A
geben/I
gegeben/A
angeben/I
angegeben/A
kaufen/IXY
gekauft/A
reiten/I
bereiten/IXY
beritten/A
"""
HEADWORDS = {"Mensch": ["homo"], "Buch": ["libro"], "Haus": ["domo"], "Trupp": ["grupeto"],
              "Truppe": ["trupo"], "Schutz": ["protekto"], "Schütze": ["pafisto"], "Rohr": ["tubo"],
              "Luxemburg": ["Luksemburgio"], "Kloster": ["monahxejo", "klostro"], "sagen": ["diri"],
              "machen": ["fari"], "lachen": ["ridi"], "wild": ["sovagxa"], "groß": ["granda"],
              "geben": ["doni"], "angeben": ["indiki"], "einkaufen": ["acxeti"], "reiten": ["rajdi"],
              "bereiten": ["prepari"]}
HAND_FORMS = {"geben": {"gibt", "gab", "gegeben"}, "reiten": {"ritt", "geritten"}}
# The forms each base must get from the fixture dictionary, and no others.
EXPECTED_FORMS = {
    "Mensch": {"Menschen"},
    "Buch": {"Buchs", "Buches", "Bücher", "Büchern"},
    "Haus": {"Hauses"},  # Häuser needs an affix: no word of its own
    "Trupp": {"Trupps"},  # Truppe, Truppen are the headword Truppe's
    "Schutz": {"Schutzes"},  # the headword Schütze is no plural of Schutz
    "Rohr": {"Rohre", "Rohren", "Rohrs", "Rohres"},  # one sense: the forms of its flags
    "Luxemburg": {"Luxemburgs"},  # a name: no Luxemburger
    "Kloster": set(),  # Kloster, Klöster with two senses: left to the hand
    "sagen": {"sage", "sagt", "sagst", "sagte", "sagten", "gesagt", "gesagte", "gesagter", "gesagten",
              "gesagtem", "gesagtes"},
    "machen": {"mache", "macht", "machst", "machte", "machten", "mach", "gemacht", "gemachte",
               "gemachter", "gemachten", "gemachtem", "gemachtes"},
    "lachen": {"lache", "lacht", "lachst", "lachte", "lachten", "lach", "gelacht"},
    "wild": {"wilde", "wilder", "wilden", "wildem", "wildes", "wildere", "wildeste"},
    "groß": {"große", "großer", "großen", "großem", "großes", "größer", "größere", "größerer", "größeren",
             "größerem", "größeres", "größte", "größter", "größten", "größtem", "größtes"},
    "geben": {"gebe", "gebt", "gegeben", "gegebene", "gegebener", "gegebenen", "gegebenem", "gegebenes"},
    "angeben": {"angebe", "angebt", "angegeben", "angegebene", "angegebener", "angegebenen", "angegebenem",
                "angegebenes"},
    # bereiten is weak: beritten is the strong reiten's prefixed participle, no form of it
    "bereiten": {"bereite"},
}


class Refresh(Directories):
    def test_each_base_gets_its_forms_and_no_others(self):
        hunspell = german_forms.Hunspell(AFF_FIXTURE, DIC_FIXTURE)
        triples = german_forms.hunspell_pairs(hunspell, HEADWORDS, HAND_FORMS)
        for base, expected in EXPECTED_FORMS.items():
            with self.subTest(base=base):
                self.assertEqual({form for form, of, _ in triples if of == base}, expected)
        with self.subTest(case="a headword hunspell doesn't know"):
            self.assertFalse([form for form, of, _ in triples if of == "einkaufen"])
        with self.subTest(case="the kinds"):
            kinds = {of: kind for _, of, kind in triples}
            self.assertEqual((kinds["Buch"], kinds["sagen"], kinds["groß"]), ("noun", "verb", "adjective"))

    def test_the_option_writes_the_list_and_the_forms(self):
        dictionary = pathlib.Path(self.directory.name, "de_TEST")
        dictionary.with_suffix(".aff").write_text(AFF_FIXTURE, encoding="utf-8")
        dictionary.with_suffix(".dic").write_text(DIC_FIXTURE, encoding="utf-8")
        (self.source / "words.txt").write_text("Buch = libro\nsagen = diri\n", encoding="utf-8")
        run = generate(self.source, self.output, "--refresh-german-forms", str(dictionary))
        self.assertEqual(run.returncode, 0, run.stderr)
        listed = (self.source / german_forms.FORMS_NAME).read_text(encoding="utf-8")
        self.assertTrue(listed.startswith("#"))
        self.assertIn(str(dictionary), listed.split("\n\n")[0])
        self.assertIn("Büchern Buch noun\n", listed)
        self.assertIn("Bücher ;libro (→ Buch)", self.deutsch())
        self.assertIn("gesagt ;diri (→ sagen)", self.deutsch())
        self.assertEqual(generate(self.source, self.output, "--check").returncode, 0)

    def test_a_missing_dictionary_is_reported_and_nothing_written(self):
        (self.source / "words.txt").write_text("Buch = libro\n", encoding="utf-8")
        run = generate(self.source, self.output, "--refresh-german-forms", str(pathlib.Path(self.directory.name, "none")))
        self.assertEqual(run.returncode, 1)
        self.assertIn("none.aff", run.stderr)
        self.assertEqual(list(self.output.iterdir()), [])
        self.assertFalse((self.source / german_forms.FORMS_NAME).exists())


DEBIAN_DICTIONARY = pathlib.Path(german_forms.HUNSPELL_DICTIONARY)


@unittest.skipUnless(DEBIAN_DICTIONARY.with_suffix(".aff").is_file(), "hunspell-de-de is not installed")
class Committed(Directories):
    def test_the_committed_list_is_what_a_refresh_writes(self):
        shutil.copytree(SOURCE, self.source, dirs_exist_ok=True)
        run = generate(self.source, self.output, "--refresh-german-forms")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual((self.source / german_forms.FORMS_NAME).read_bytes(),
                         (SOURCE / german_forms.FORMS_NAME).read_bytes(),
                         "the forms list is out of date: run "
                         "python3 tools/generate-dictionary.py --refresh-german-forms")


if __name__ == "__main__":
    unittest.main()
