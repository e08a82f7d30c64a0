# SPDX-License-Identifier: GPL-3.0-or-later
"""The German nouns' article and plural: the form of the marker in both files, every noun
headword of deutsch.txt has one or an allowed reason not to, both files give a noun the
same, the facts are stated once and of German nouns, and the committed list of Ding's
facts is what a refresh writes."""

import pathlib
import re
import runpy
import shutil
import unittest

from data_files import (GENERATED, GENERATOR, SOURCE, GeneratorDirectories, generate, german_nouns, lines,
                        pair_files, split_glosses, split_hint, split_noun, word_of)

# What starts a marker: an article followed by the comma or by the slash of a second one.
# No hint of the data starts so.
CANDIDATE = re.compile(r"\((?:der|die|das)[/,]")
MARKER = re.compile(r"^\((?P<articles>der|die|das|der/die|der/das|die/das|der/die/das), "
                    r"(?P<plural>ohne Plural|nur Plural|[A-ZÄÖÜ][^\s(),/]*(?:/[A-ZÄÖÜ][^\s(),/]*)*)\)$")
NOUN = re.compile(r"^[A-ZÄÖÜ][^\s(),;]*$")
EXCEPTIONS = pathlib.Path(__file__).with_name("german-nouns-unmarked.txt")


def marked_texts(name, line):
    """The texts of a line that may carry a marker, and those that may not: in deutsch.txt
    the headword, in esperanto.txt each gloss without its hint, which may not."""
    headword, _, translation = line.partition(" ;")
    glosses = split_glosses(translation)
    if name == "deutsch.txt":
        return [headword], glosses
    words = [split_hint(gloss)[0] for gloss in glosses]
    return words, [headword] + [gloss[len(word):] for gloss, word in zip(glosses, words)]


def marker_faults(name, line):
    """The faults of the markers of a line of the file name."""
    faults = []
    may, may_not = marked_texts(name, line)
    for text in may_not:
        if CANDIDATE.search(text):
            faults.append(f"a marker in {text!r}, where {name} has none")
    for text in may:
        if not CANDIDATE.search(text):
            continue
        word, marker = split_noun(text)
        match = MARKER.match(marker or "")
        if marker is None or not NOUN.match(word) or CANDIDATE.search(word):
            faults.append(f"{text!r}: the marker is not right after one noun")
        elif not match:
            faults.append(f"{text!r}: the marker is not (article, plural)")
        elif match.group("plural") == "nur Plural" and match.group("articles") != "die":
            faults.append(f"{text!r}: a noun with nur Plural takes die")
    return faults


MARKER_CASES = [
    ("deutsch.txt", "Hund (der, Hunde) ;hundo", True),
    ("deutsch.txt", "Steuer (die, Steuern) ;imposto (Abgabe)", True),
    ("deutsch.txt", "Joghurt (der/das, Joghurts) ;jogurto", True),
    ("deutsch.txt", "Pizza (die, Pizzas/Pizzen) ;pico", True),
    ("deutsch.txt", "Milch (die, ohne Plural) ;lakto", True),
    ("deutsch.txt", "Leute (die, nur Plural) ;homoj", True),
    ("deutsch.txt", "E-Mail-Adresse (die, E-Mail-Adressen) ;retadreso", True),
    ("deutsch.txt", "Hunde ;hundo (→ Hund)", True),
    ("deutsch.txt", "schnell ;rapida", True),
    ("esperanto.txt", "hundo ;Hund (der, Hunde)", True),
    ("esperanto.txt", "kastelo ;Schloss (das, Schlösser) (Burg), burgo (→ x)", True),
    ("esperanto.txt", "hundojn ;Hund: Akkusativ Plural (→ hundo)", True),
    ("deutsch.txt", "Hund (der,Hunde) ;hundo", False),
    ("deutsch.txt", "Hund (der, hunde) ;hundo", False),
    ("deutsch.txt", "Hund (der, Hunde, Hünde) ;hundo", False),
    ("deutsch.txt", "Hund (der, ) ;hundo", False),
    ("deutsch.txt", "Hund (das/der, Hunde) ;hundo", False),
    ("deutsch.txt", "Leute (der, nur Plural) ;homoj", False),
    ("deutsch.txt", "Hund (der, ohne plural) ;hundo", False),
    ("deutsch.txt", "Hund  (der, Hunde) ;hundo", False),
    ("deutsch.txt", "großer Hund (der, Hunde) ;hundego", False),
    ("deutsch.txt", "Hund (der, Hunde) (Tier) ;hundo", False),
    ("deutsch.txt", "Hund ;hundo (der, Hunde)", False),
    ("esperanto.txt", "hundo (der, Hunde) ;Hund", False),
    ("esperanto.txt", "kastelo ;Schloss (Burg) (das, Schlösser)", False),
    ("esperanto.txt", "kastelo ;Schloss (das, Schlösser)(Burg)", False),
]


def headword_lines(name):
    """headword without marker -> the (line number, marker, translation) of its lines."""
    result = {}
    for number, line in lines(name):
        headword, _, translation = line.partition(" ;")
        word, marker = split_noun(headword)
        result.setdefault(word, []).append((number, marker, translation))
    return result


def read_exceptions():
    """noun -> the reason the list gives for it to carry no marker."""
    reasons, reason = {}, None
    for line in EXCEPTIONS.read_text(encoding="utf-8").split("\n"):
        if line.startswith("# ") and line.endswith(":"):
            reason = line[2:-1]
        elif line and not line.startswith("#"):
            reasons[line] = reason
    return reasons


def german_words_of_the_source():
    """German word -> the Esperanto words it is paired with in the source files of pairs."""
    words = {}
    for path in pair_files():
        for line in path.read_text(encoding="utf-8").split("\n"):
            for operator in (" = ", " > "):
                if operator in line and not line.startswith("#"):
                    german, _, esperanto = line.partition(operator)
                    words.setdefault(german, set()).add(re.sub(r" \[[^\]]*\]$", "", esperanto))
    return words


def unmarked_nouns():
    """The noun headwords of deutsch.txt with a line of its own glosses (those of the source,
    not those of a form it is spelled like) that has no marker: German words of the source
    of one capitalised word whose Esperanto is not all capitalised as that of a name
    (Deutschland = Germanio). A headword of several words is a phrase whose words inflect
    each on its own (erste Hilfe, der ersten Hilfe): no one article and plural go with it."""
    result = {}
    deutsch = headword_lines("deutsch.txt")
    for word, esperanto in german_words_of_the_source().items():
        if not NOUN.match(word) or "~" in word or all(text[:1].isupper() for text in esperanto):
            continue
        for number, marker, translation in deutsch[word]:
            own = {word_of(split_hint(gloss)[0]) for gloss in split_glosses(translation)} & esperanto
            if marker is None and own:
                result.setdefault(word, number)
    return result


class Markers(unittest.TestCase):
    def test_the_checker_tells_good_and_bad_markers(self):
        for name, line, good in MARKER_CASES:
            with self.subTest(line=line):
                self.assertEqual(not marker_faults(name, line), good, marker_faults(name, line))

    def test_both_files_keep_the_marker_form(self):
        for name in GENERATED:
            with self.subTest(file=name):
                faults = [f"{name}:{number}: {fault}" for number, line in lines(name)
                          for fault in marker_faults(name, line)]
                if faults:
                    self.fail(f"{len(faults)} fault(s), the first:\n" + "\n".join(faults[:25]))

    def test_every_noun_headword_has_its_marker_or_an_allowed_reason(self):
        exceptions = read_exceptions()
        self.assertTrue(all(exceptions.values()), "a noun of the list stands before any reason")
        unmarked = unmarked_nouns()
        missing = [f"deutsch.txt:{number}: {word!r} has no article and plural: give it a fact in "
                   "data/source/de-nouns*.txt, or a reason in " + EXCEPTIONS.name
                   for word, number in unmarked.items() if word not in exceptions]
        stale = [f"{EXCEPTIONS.name}: {word!r} is no unmarked noun headword of deutsch.txt"
                 for word in exceptions if word not in unmarked]
        if missing or stale:
            self.fail(f"{len(missing) + len(stale)} fault(s), the first:\n" + "\n".join((missing + stale)[:25]))

    def test_both_files_give_a_noun_the_same_marker(self):
        # deutsch.txt: (noun, Esperanto gloss) -> marker; esperanto.txt: (noun, headword) -> marker
        deutsch = {}
        for word, entries in headword_lines("deutsch.txt").items():
            for _, marker, translation in entries:
                for gloss in split_glosses(translation):
                    deutsch[(word, split_hint(gloss)[0])] = marker
        faults = []
        for number, line in lines("esperanto.txt"):
            headword, _, translation = line.partition(" ;")
            for gloss in split_glosses(translation):
                word, marker = split_noun(split_hint(gloss)[0])
                if (word, headword) in deutsch and deutsch[(word, headword)] != marker:
                    faults.append(f"esperanto.txt:{number}: {headword} ;{gloss}, but deutsch.txt gives "
                                  f"{word} {deutsch[(word, headword)]} ;{headword}")
        if faults:
            self.fail(f"{len(faults)} fault(s), the first:\n" + "\n".join(faults[:25]))


class Facts(unittest.TestCase):
    def test_each_noun_and_sense_is_stated_once_and_of_a_german_noun(self):
        sources = german_words_of_the_source()
        faults, stated = [], {}
        for path in german_nouns.hand_files(SOURCE) + [SOURCE / german_nouns.DERIVED_NAME]:
            facts, errors = german_nouns.read_file(path, path.name)
            faults += errors
            for number, noun, senses, _ in facts:
                where = f"{path.name}:{number}"
                if noun not in sources or not NOUN.match(noun):
                    faults.append(f"{where}: {noun!r} is no German noun of the source")
                    continue
                for sense in senses or (None,):
                    if sense is not None and sense not in sources[noun]:
                        faults.append(f"{where}: {sense!r} is no Esperanto word of {noun!r}")
                    if (noun, sense) in stated:
                        faults.append(f"{where}: {noun}{'' if sense is None else ' | ' + sense} is stated also on "
                                      f"{stated[(noun, sense)]} (after a hand fact, refresh the list: "
                                      "python3 tools/generate-dictionary.py --refresh-german-nouns)")
                    stated.setdefault((noun, sense), where)
        if faults:
            self.fail(f"{len(faults)} fault(s), the first:\n" + "\n".join(faults[:25]))


# The generator on a source of its own: facts of Ding's list, of a hand file that wins over
# the list's, of senses, and a form of the forms list.
FIXTURE = {
    "words.txt": "Hund = hundo\nSteuer = imposto\nSteuer = stirilo [Fahrzeug]\nSchloss = kastelo [Burg]\n"
                 "Leute = homoj\nJoghurt = jogurto\nMilch = lakto\nDeutschland = Germanio\nAlter = agxo\n"
                 "älter > pli aga\nschnell = rapida\n",
    "de-nouns.txt": "# hand facts\nSteuer = die, Steuern | imposto\nSteuer = das, Steuer | stirilo\n"
                    "Leute = die, nur Plural\nJoghurt = der/das, Joghurts\nMilch = die, ohne Plural\n",
    german_nouns.DERIVED_NAME: "# from Ding\nHund = der, Hunde\nSchloss = das, Schlösser\nMilch = die, Milche\n"
                               "Alter = das, Alter\n",
    "de-forms-hunspell.list": "Hunde Hund noun\n",
}
EXPECTED = {
    "deutsch.txt": "Alter ;agxo\n"  # its marker would put it after "älter ;", the lookup of Alter selecting älter
                   "älter ;pli aga\n"
                   "Deutschland ;Germanio\n"
                   "Hund (der, Hunde) ;hundo\n"
                   "Hunde ;hundo (→ Hund)\n"
                   "Joghurt (der/das, Joghurts) ;jogurto\n"
                   "Leute (die, nur Plural) ;homoj\n"
                   "Milch (die, ohne Plural) ;lakto\n"
                   "Schloss (das, Schlösser) ;kastelo (Burg)\n"
                   "schnell ;rapida\n"
                   "Steuer (das, Steuer) ;stirilo (Fahrzeug)\n"
                   "Steuer (die, Steuern) ;imposto\n",
    "esperanto.txt": "agxo ;Alter\n",
}
ESPERANTO_LINES = ["hundo ;Hund (der, Hunde)", "hundojn ;Hund: Akkusativ Plural (→ hundo)",
                   "homoj ;Leute (die, nur Plural)",
                   "imposto ;Steuer (die, Steuern)", "stirilo ;Steuer (das, Steuer) (Fahrzeug)",
                   "kastelo ;Schloss (das, Schlösser) (Burg)", "kasteloj ;Schloss (Burg): Plural (→ kastelo)",
                   "jogurto ;Joghurt (der/das, Joghurts)", "lakto ;Milch (die, ohne Plural)", "Germanio ;Deutschland",
                   "agxo ;Alter"]
# A faulty line of a hand file, reported on its line 2.
FACT_FAULTS = [
    ("stated twice", "Hund = der, Hunde\nHund = der, Hunde"),
    ("a sense stated twice", "Steuer = die, Steuern | imposto\nSteuer = das, Steuer | imposto"),
    ("no headword", "Hund = der, Hunde\nKatze = die, Katzen"),
    ("a sense that is no gloss", "Hund = der, Hunde\nSteuer = die, Steuern | kato"),
    ("no article", "Hund = der, Hunde\nSteuer = dre, Steuern"),
    ("articles out of order", "Hund = der, Hunde\nJoghurt = das/der, Joghurts"),
    ("no plural", "Hund = der, Hunde\nSteuer = die"),
    ("nur Plural with der", "Hund = der, Hunde\nLeute = der, nur Plural"),
    ("a plural in small letters", "Hund = der, Hunde\nSteuer = die, steuern"),
    ("an empty sense", "Hund = der, Hunde\nSteuer = die, Steuern | "),
]


class Generator(GeneratorDirectories):
    def write(self, files):
        for name, text in files.items():
            (self.source / name).write_text(text, encoding="utf-8")

    def test_markers_in_both_files(self):
        self.write(FIXTURE)
        run = generate(self.source, self.output)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual((self.output / "deutsch.txt").read_text(encoding="utf-8"), EXPECTED["deutsch.txt"])
        esperanto = (self.output / "esperanto.txt").read_text(encoding="utf-8").split("\n")
        for line in ESPERANTO_LINES:
            with self.subTest(line=line):
                self.assertIn(line, esperanto)

    def test_a_plural_line_of_the_forms_list_gives_way_to_the_marker(self):
        # Brüder, made by the forms list, names only Bruder: it goes, and the marker stays.
        # Gärten is written in the source, faden is another word: their nouns lose the marker.
        self.write({"words.txt": "Bruder = frato\nGarten = gxardeno\nGärten > gxardenoj (→ Garten)\n"
                                 "Faden = fadeno\nfade = senguxsta\n",
                    german_nouns.DERIVED_NAME: "Bruder = der, Brüder\nGarten = der, Gärten\nFaden = der, Fäden\n",
                    "de-forms-hunspell.list": "Brüder Bruder noun\nFäden Faden noun\nfaden fade adjective\n"})
        run = generate(self.source, self.output)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual((self.output / "deutsch.txt").read_text(encoding="utf-8"),
                         "Bruder (der, Brüder) ;frato\n"
                         "fade ;senguxsta\n"
                         "Faden ;fadeno\n"
                         "Fäden ;fadeno (→ Faden)\n"
                         "faden ;senguxsta (→ fade)\n"
                         "Garten ;gxardeno\n"
                         "Gärten ;gxardenoj (→ Garten)\n")

    def test_faulty_facts_are_reported_with_file_and_line(self):
        for case, text in FACT_FAULTS:
            with self.subTest(case=case):
                for old in [*self.source.iterdir(), *self.output.iterdir()]:
                    old.unlink()
                self.write({"words.txt": FIXTURE["words.txt"], "de-nouns-a.txt": text + "\n"})
                run = generate(self.source, self.output)
                self.assertEqual(run.returncode, 1)
                self.assertIn("de-nouns-a.txt:2:", run.stderr)
                self.assertNotIn("de-nouns-a.txt:1:", run.stderr)
                self.assertEqual(list(self.output.iterdir()), [])

    def test_a_noun_stated_in_two_hand_files_is_reported_in_the_later(self):
        self.write({"words.txt": FIXTURE["words.txt"], "de-nouns-a.txt": "Hund = der, Hunde\n",
                    "de-nouns-b.txt": "Hund = der, Hunde\n"})
        run = generate(self.source, self.output)
        self.assertEqual(run.returncode, 1)
        self.assertIn("de-nouns-b.txt:1: Hund stated also on", run.stderr)
        self.assertIn("de-nouns-a.txt:1", run.stderr)


# Ding's list as the refresh reads it, and what it derives for the headwords of SIDE.
DING = """\
# a comment
Hund {m} [zool.] | Hunde {pl} | Haushund {m} :: dog | dogs | domestic dog
Kleid {n} | Kleider {pl} :: dress | dresses
Abfahrt {f}; Abreise {f} | Abfahrten {pl}; Abreisen {pl} :: departure | departures
Steuer {f} [fin.] | Steuern {pl} :: tax | taxes
Steuer {n} :: rudder
Bank {f} | Banken {pl} :: bank | banks
Bank {f} | Bänke {pl} :: bench | benches
Pizza {f} | Pizzas {pl}; Pizzen {pl} :: pizza | pizzas
Leute {pl} :: people
Daten {pl} :: data
(kleinerer) Wald {m}; Waldstreifen {m}; Holz {n} [veraltet] | Wälder {pl}; Waldstreifen {pl} :: wood | woods
Bäuerin {f}; Bauersfrau {f} | Bäuerinnen {pl} :: farmer's wife | farmers' wives
die Polizei {f} | Polizeien {pl} :: police | police forces
Zimt {m} [cook.] :: cinnamon
Beamter {m} | Beamten {pl} :: civil servant | civil servants
Antwort {f} | Antworte {pl} :: answer | answers
Meister {m} :: master
Meister {pl} :: masters
Tisch {m} | Tische {pl} :: table | tables
Steuer {f} auf Bier | Steuern {pl} auf Bier :: beer tax | beer taxes
"""
DERIVED = {"Hund": "(der, Hunde)", "Abendkleid": "(das, Abendkleider)", "Leute": "(die, nur Plural)",
           "Wald": "(der, Wälder)", "Bäuerin": "(die, Bäuerinnen)", "Polizei": "(die, Polizeien)",
           "Meister": "(der, Meister)", "Abreise": "(die, Abreisen)"}
LEFT_OPEN = {
    "Steuer": "genders differ by sense", "Bank": "plurals differ by sense", "Pizza": "two genders or plurals",
    "Zimt": german_nouns.NO_PLURAL_IN_DING, "Beamter": "an adjective as a noun", "Antwort": "hunspell knows the noun",
    "Daten": "a form of another noun", "Tisch": "FreeDict gives another gender",
    "Sparschwein": german_nouns.NOT_IN_DING, "Nachtkleid": german_nouns.NOT_IN_DING,
}
HUNSPELL = {"noun": {"Hund": {"Hunde", "Hundes"}, "Antwort": {"Antworten"}, "Nachtkleid": {"Nachtkleides"}},
            "of": {"Daten": {"Datum"}}, "words": {"Hund", "Hunde", "Antwort", "Antworten", "Abend", "Nacht", "Kleid"},
            "verbs": set(), "stems": {}}

# The regular classes for a noun Ding gives a gender but no plural: (noun, article, its
# Esperanto glosses, the plural candidates hunspell's speller accepts, the forms of the
# dictionary's stems) -> the marker, or None where the noun stays open.
CLASS_CASES = [
    ("Bildung", "die", ["eduko"], {"Bildungen"}, {}, "(die, Bildungen)"),
    ("Direktion", "die", ["direkcio"], {"Direktionen", "Direktions"}, {}, "(die, Direktionen)"),
    ("Lampe", "die", ["lampo"], {"Lampen"}, {}, "(die, Lampen)"),
    ("Klingel", "die", ["sonorilo"], {"Klingeln"}, {}, "(die, Klingeln)"),
    ("Lehrerin", "die", ["instruistino"], {"Lehrerinnen"}, {}, "(die, Lehrerinnen)"),
    ("Kenntnis", "die", ["scio"], {"Kenntnisse"}, {"Kenntnis": {"Kenntnis", "Kenntnisse"}}, "(die, Kenntnisse)"),
    ("Adler", "der", ["aglo"], set(), {"Adler": {"Adler", "Adlern", "Adlers"}}, "(der, Adler)"),
    ("Seeadler", "der", ["maraglo"], set(), {"Adler": {"Adler", "Adlern", "Adlers"}}, "(der, Seeadler)"),
    ("Mädchen", "das", ["knabino"], set(), {"Mädchen": {"Mädchen", "Mädchens"}}, "(das, Mädchen)"),
    ("Häuschen", "das", ["dometo"], set(), {}, None),  # a plural equal to the noun needs the dictionary
    ("Realismus", "der", ["realismo"], set(), {}, "(der, ohne Plural)"),
    ("Physik", "die", ["fiziko"], set(), {}, "(die, ohne Plural)"),
    ("Fabrik", "die", ["fabriko"], {"Fabriken"}, {"Fabrik": {"Fabrik", "Fabriken"}}, "(die, Fabriken)"),
    ("Lesen", "das", ["legado"], set(), {}, "(das, ohne Plural)"),
    ("Adrenalin", "das", ["adrenalino"], set(), {}, "(das, ohne Plural)"),
    ("Vogelkunde", "die", ["ornitologio"], {"Vogelkunden"}, {}, "(die, ohne Plural)"),
    ("Geburtsurkunde", "die", ["naskigxatesto"], {"Geburtsurkunden"}, {}, "(die, Geburtsurkunden)"),
    # two candidates accepted: Mutter, Muttern (screw nuts) or Mütter
    ("Mutter", "die", ["patrino"], {"Muttern", "Mütter"}, {}, None),
    ("Vater", "der", ["patro"], {"Väter"}, {"Vater": {"Vater", "Vaters", "Vätern"}}, None),
    # the dictionary's stem has no plural: a mass noun
    ("Speichel", "der", ["salivo"], set(), {"Speichel": {"Speichel", "Speichels"}}, None),
    ("Welthandel", "der", ["monda komerco"], set(), {"Handel": {"Handel", "Handels"}}, None),
    ("Dankbarkeit", "die", ["danko"], {"Dankbarkeiten"}, {"Dankbarkeit": {"Dankbarkeit"}}, None),
    # an abstract noun the dictionary lacks has a plural only where it says so
    ("Fäulnis", "die", ["putro"], {"Fäulnisse"}, {}, None),
    # the speller's Eilen is the verb eilen
    ("Eile", "die", ["rapido"], {"Eilen"}, {}, None),
    ("Damespiel", "das", ["damludo"], set(), {}, None),
    ("Hotelier", "der", ["hotelisto"], {"Hoteliers"}, {}, None),
    ("Erbrechen", "das", ["vomo"], set(), {}, None),
    ("Leben", "das", ["vivo"], set(), {}, None),
    ("Organismus", "der", ["organismo"], {"Organismen"}, {}, None),
    ("Vitamin", "das", ["vitamino"], {"Vitamine"}, {}, None),
    ("Nacken", "der", ["nuko"], set(), {"Nacken": {"Nacken", "Nackens"}}, None),
]
VERBS = {"lesen", "leben", "eilen", "erbrechen"}


class Derivation(unittest.TestCase):
    def test_what_ding_gives_and_what_it_leaves_open(self):
        side = runpy.run_path(str(GENERATOR), run_name="generate_dictionary")["Side"](german_headwords=True)
        for noun in list(DERIVED) + list(LEFT_OPEN) + ["Berlin"]:
            side.add(noun, "Berlino" if noun == "Berlin" else "x", None)
        derived, reasons = german_nouns.derive(side, set(), german_nouns.read_ding(DING), {"Tisch": {"die"}},
                                               HUNSPELL, lambda words: set(words) & {"Abendkleider"})
        self.assertEqual({noun: fact.marker() for noun, fact in derived.items()}, DERIVED)
        self.assertEqual(set(reasons), set(LEFT_OPEN), "a name (Berlin) is no noun to derive")
        for noun, reason in LEFT_OPEN.items():
            with self.subTest(noun=noun):
                self.assertIn(reason, reasons[noun])

    def test_the_regular_classes_where_ding_gives_no_plural(self):
        for noun, article, glosses, accepted, stems, marker in CLASS_CASES:
            with self.subTest(noun=noun):
                forms = HUNSPELL | {"verbs": VERBS, "stems": stems}
                fact, rule = german_nouns.class_fact(noun, article, glosses, forms, accepted)
                self.assertEqual(None if fact is None else fact.marker(), marker)
                self.assertEqual(rule is None, fact is None)

    def test_a_noun_a_hand_file_states_is_left_out(self):
        side = runpy.run_path(str(GENERATOR), run_name="generate_dictionary")["Side"](german_headwords=True)
        side.add("Hund", "hundo", None)
        derived, reasons = german_nouns.derive(side, {"Hund"}, german_nouns.read_ding(DING), {}, HUNSPELL, set)
        self.assertEqual((derived, reasons), ({}, {}))


# Lines of Ding's list, a word of theirs, the marker of the fact they give it or None, and
# whether the word is the plural of an adjective as a noun.
DING_CASES = [
    # a noun listed only in the plural has only a plural
    (["Kosten {pl} :: costs"], "Kosten", "(die, nur Plural)", False),
    # the plural name of a taxon is the plural of the animal or plant: it makes the word its
    # own plural beside an entry with its gender, and gives no fact alone
    (["Flieder {pl} (Syringa) (botanische Gattung) [bot.] | gemeiner Flieder (Syringa vulgaris) :: lilacs",
      "Holunder {m}; Flieder {m} [Norddt.] [bot.] :: elder"],
     "Flieder", "(der, Flieder)", False),
    (["Hamster {pl} (Cricetinae) (zoologische Unterfamilie) [zool.] :: hamsters (zoological subfamily)"],
     "Hamster", None, False),
    (["Linsen {pl} (Lens) (botanische Gattung) [bot.] | Speiselinse {f}; Linse {f} :: lentils | lentil"],
     "Linsen", None, False),
    # the plural of an adjective as a noun, listed as a synonym of another noun
    (["Angehöriger {m} (einer Gruppe/Kategorie) [soc.] | Angehörigen {pl} :: member | members",
      "Familie {f}; Angehörige {pl} | Familien {pl} :: family | families"],
     "Angehörige", "(die, nur Plural)", True),
]


class DingFacts(unittest.TestCase):
    def test_the_facts_that_ding_entries_give(self):
        for text, word, marker, adjective in DING_CASES:
            with self.subTest(word=word):
                records = german_nouns.read_ding("\n".join(text))
                fact, reason = german_nouns.ding_fact(word, records)
                self.assertEqual(None if fact is None else fact.marker(), marker, reason)
                if fact is not None:
                    self.assertEqual(german_nouns.is_adjective_noun(word, fact, records), adjective)


PACKAGES = (german_nouns.DING_LIST, german_nouns.FREEDICT, "/usr/share/hunspell/de_DE.dic", "/usr/bin/hunspell")


@unittest.skipUnless(all(pathlib.Path(path).is_file() for path in PACKAGES),
                     "trans-de-en, dict-freedict-deu-eng, hunspell-de-de or hunspell is not installed")
class Committed(GeneratorDirectories):
    def test_the_committed_list_is_what_a_refresh_writes(self):
        shutil.copytree(SOURCE, self.source, dirs_exist_ok=True)
        run = generate(self.source, self.output, "--refresh-german-nouns")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual((self.source / german_nouns.DERIVED_NAME).read_bytes(),
                         (SOURCE / german_nouns.DERIVED_NAME).read_bytes(),
                         "the list of the nouns' articles and plurals is out of date: run "
                         "python3 tools/generate-dictionary.py --refresh-german-nouns")


if __name__ == "__main__":
    unittest.main()
