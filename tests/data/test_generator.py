# SPDX-License-Identifier: GPL-3.0-or-later
"""The generator's own rules, on a small source in a temporary directory."""

import unittest

from data_files import GeneratorDirectories, generate

# Read in name order: the pairs of 1-base.txt come before those of 2-more.txt.
FIXTURE = {
    "2-more.txt": "Kehle = gorgxo\nHals = kolo\nÄhre = spiko\n",
    "1-base.txt": "# a comment, then an empty line\n\n"
                  "Schloss = kastelo [Burg]\n"
                  "Schloss = seruro [Türschloss]\n"
                  "Hals = kolo\n"
                  "Hals = gorgxo [Kehle]\n"
                  "abends = vespere\n"
                  "ist > estas (→ sein)\n"
                  "mich (→ mi) < min\n",
}
EXPECTED = {
    "deutsch.txt": "abends ;vespere\n"
                   "Ähre ;spiko\n"
                   "Hals ;kolo, gorgxo (Kehle)\n"
                   "ist ;estas (→ sein)\n"
                   "Kehle ;gorgxo\n"
                   "Schloss ;kastelo (Burg), seruro (Türschloss)\n",
    "esperanto.txt": "gorgxo ;Hals, Kehle\n"
                     "gorgxoj ;Hals: Plural (→ gorgxo)\n"
                     "gorgxojn ;Hals: Akkusativ Plural (→ gorgxo)\n"
                     "gorgxon ;Hals: Akkusativ (→ gorgxo)\n"
                     "kastelo ;Schloss (Burg)\n"
                     "kasteloj ;Schloss (Burg): Plural (→ kastelo)\n"
                     "kastelojn ;Schloss (Burg): Akkusativ Plural (→ kastelo)\n"
                     "kastelon ;Schloss (Burg): Akkusativ (→ kastelo)\n"
                     "kolo ;Hals\n"
                     "koloj ;Hals: Plural (→ kolo)\n"
                     "kolojn ;Hals: Akkusativ Plural (→ kolo)\n"
                     "kolon ;Hals: Akkusativ (→ kolo)\n"
                     "min ;mich (→ mi)\n"
                     "seruro ;Schloss (Türschloss)\n"
                     "seruroj ;Schloss (Türschloss): Plural (→ seruro)\n"
                     "serurojn ;Schloss (Türschloss): Akkusativ Plural (→ seruro)\n"
                     "seruron ;Schloss (Türschloss): Akkusativ (→ seruro)\n"
                     "spiko ;Ähre\n"
                     "spikoj ;Ähre: Plural (→ spiko)\n"
                     "spikojn ;Ähre: Akkusativ Plural (→ spiko)\n"
                     "spikon ;Ähre: Akkusativ (→ spiko)\n"
                     "vespere ;abends\n",
}
# Each faulty line follows one good line, so the fault is reported on line 2.
FAULTS = [
    ("tab in a word", "Hund\t= hundo"),
    ("separator of the generated files", "Hund ;x = hundo"),
    ("letter with circumflex", "Stuhl = seĝo"),
    ("capital letter with circumflex", "China = Ĉinio"),
    ("empty German side", " = hundo"),
    ("empty Esperanto side", "Hund = "),
    ("no direction", "Hund - hundo"),
    ("two directions", "Hund = hundo = Köter"),
    ("unclosed hint", "Hund = hundo [Tier"),
    ("empty hint", "Hund = hundo []"),
]


class Generator(GeneratorDirectories):
    def write_source(self, files):
        for name, text in files.items():
            (self.source / name).write_text(text, encoding="utf-8")

    def test_merges_pairs_and_writes_both_files(self):
        self.write_source(FIXTURE)
        run = generate(self.source, self.output)
        self.assertEqual(run.returncode, 0, run.stderr)
        for name, expected in EXPECTED.items():
            with self.subTest(file=name):
                self.assertEqual((self.output / name).read_bytes(), expected.encode("utf-8"))

    def test_check_tells_stale_files_and_writes_nothing(self):
        self.write_source(FIXTURE)
        generate(self.source, self.output)
        self.assertEqual(generate(self.source, self.output, "--check").returncode, 0)
        stale = self.output / "esperanto.txt"
        stale.write_text(EXPECTED["esperanto.txt"].replace("kolo ;Hals\n", ""), encoding="utf-8")
        before = stale.read_bytes()
        run = generate(self.source, self.output, "--check")
        self.assertEqual(run.returncode, 1)
        self.assertIn("esperanto.txt", run.stderr)
        self.assertNotIn("deutsch.txt", run.stderr)
        self.assertEqual(stale.read_bytes(), before)

    def test_faulty_lines_are_reported_with_file_and_line(self):
        for case, line in FAULTS:
            with self.subTest(case=case):
                for old in self.source.iterdir():
                    old.unlink()
                self.write_source({"words.txt": f"Katze = kato\n{line}\n"})
                self.assert_stopped_at_line_2(generate(self.source, self.output), "words.txt")


if __name__ == "__main__":
    unittest.main()
