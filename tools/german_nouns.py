# SPDX-License-Identifier: GPL-3.0-or-later
"""The article and plural of the German nouns, shown right after the noun in both files:
"Hund (der, Hunde) ;hundo" and "hundo ;Hund (der, Hunde)".

One fact a noun, "Noun = article, plural", where the plural is "ohne Plural" or
"nur Plural" where that is the case, and a noun whose gender or plural depends on its sense
names the Esperanto word(s) of each sense after " | ":

    Hund = der, Hunde
    Milch = die, ohne Plural
    Leute = die, nur Plural
    Joghurt = der/das, Joghurts
    Steuer = die, Steuern | imposto
    Steuer = das, Steuer | stirilo

The facts are written by hand in data/source/de-nouns*.txt (HAND_GLOB) and, for the bulk of
the nouns, derived from Ding's German-English list (trans-de-en) and kept in
data/source/de-nouns-ding.list (DERIVED_NAME), so that generating needs no package. A noun
a hand file states is left out of the derived list, and at generating a hand file's fact
wins over the list's; a fact of one sense wins over the noun's for that sense.
"""

import gzip
import pathlib
import re
import subprocess

import german_forms

HAND_GLOB = "de-nouns*.txt"
DERIVED_NAME = "de-nouns-ding.list"
DING_LIST = "/usr/share/trans/de-en"
FREEDICT = "/usr/share/dictd/freedict-deu-eng.dict.dz"

ARTICLES = ("der", "die", "das")
WITHOUT_PLURAL = "ohne Plural"
ONLY_PLURAL = "nur Plural"
NOUN = r"[A-ZÄÖÜ][A-Za-zÄÖÜäöüßéè-]*"
FACT = re.compile(rf"^(?P<noun>{NOUN}) = (?P<article>[a-z/]+), (?P<plural>[^|]+?)(?: \| (?P<senses>.+))?$")
PLURALS = re.compile(rf"^{NOUN}(?:/{NOUN})*$")

HEADER = """\
# The article and plural of the German nouns of data/source, "Noun = article, plural" a
# line, derived from Ding's German-English list (trans-de-en, {ding}; GPL-2+, Frank
# Richter) and checked against hunspell's forms in {forms} and FreeDict's genders; where
# Ding gives no plural, that of German's regular class of the noun's gender and ending, which
# hunspell's speller accepts, alone of the noun's plural candidates (or no plural, for the
# classes of nouns German uses without one, where it accepts none). Written
# by python3 tools/generate-dictionary.py --refresh-german-nouns; never edit it by hand:
# write a noun the list lacks or gets wrong in a de-nouns*.txt file, which the refresh then
# leaves out of this list.
"""


class Fact:
    """The article(s) and plural of one noun, or of one of its senses."""

    def __init__(self, article, plural, rule=None):
        # rule: the name of the regular class that gave the fact, None for Ding's own
        self.article, self.plural, self.rule = article, plural, rule

    def marker(self):
        return f"({self.article}, {self.plural})"


def check_fact(article, plural):
    """The faults of an article and a plural, as a message, or None."""
    articles = article.split("/")
    if not all(a in ARTICLES for a in articles) or len(set(articles)) != len(articles) \
            or articles != sorted(articles, key=ARTICLES.index):
        return f"article {article!r} is none of der, die, das or two or three of them as der/das"
    if plural == ONLY_PLURAL:
        return None if article == "die" else f"a noun with {ONLY_PLURAL} takes die, not {article!r}"
    if plural != WITHOUT_PLURAL and not PLURALS.match(plural):
        return (f"plural {plural!r} is none of a noun, two as Pizzas/Pizzen, "
                f"{WITHOUT_PLURAL!r} or {ONLY_PLURAL!r}")
    return None


def parse_fact(line):
    """(noun, senses, Fact) of a fact line, senses a tuple of Esperanto words or None;
    None for comments and empty lines. Raises ValueError for a malformed line."""
    if not line.strip() or line.startswith("#"):
        return None
    match = FACT.match(line)
    if not match:
        raise ValueError('not "Noun = article, plural" or "Noun = article, plural | esperanto"')
    fault = check_fact(match.group("article"), match.group("plural"))
    if fault:
        raise ValueError(fault)
    senses = match.group("senses")
    senses = tuple(senses.split(", ")) if senses is not None else None
    if senses is not None and not all(sense and sense == sense.strip() for sense in senses):
        raise ValueError(f"empty sense or blank around one: {match.group('senses')!r}")
    return match.group("noun"), senses, Fact(match.group("article"), match.group("plural"))


class Facts:
    """The facts of the nouns: noun -> Fact, and (noun, Esperanto word) -> Fact."""

    def __init__(self):
        self.nouns, self.senses = {}, {}

    def marker(self, noun, esperanto):
        """The marker of noun in the sense that esperanto translates, or None."""
        fact = self.senses.get((noun, esperanto)) or self.nouns.get(noun)
        return None if fact is None else fact.marker()


def read_file(path, shown):
    """The (line number, noun, senses, Fact) of a fact file, and its faults."""
    facts, errors = [], []
    try:
        text = path.read_text(encoding="utf-8")
    except UnicodeDecodeError:
        return facts, [f"{shown}: not UTF-8"]
    for number, line in enumerate(text.split("\n"), start=1):
        try:
            parsed = parse_fact(line)
        except ValueError as error:
            errors.append(f"{shown}:{number}: {error}")
            continue
        if parsed:
            facts.append((number, *parsed))
    return facts, errors


def is_hand_file(path):
    return path.match(HAND_GLOB)


def hand_files(source):
    return sorted(source.glob(HAND_GLOB))


def read_facts(source, deutsch, shown_path):
    """The facts of the hand files and the derived list of source for the German headwords
    of deutsch (a Side), and the faults of the hand files: a malformed line, a noun that is
    no German headword, a sense that is no Esperanto gloss of the noun, a noun or sense
    stated twice. The derived list gives a noun's fact where no hand file does (a hand file
    may state single senses beside it); a line of it that a hand file overrides or whose
    noun is no headword is left out: the data tests tell the list is stale."""
    facts, errors, where = Facts(), [], {}
    for path in hand_files(source):
        shown = shown_path(path)
        lines, faults = read_file(path, shown)
        errors += faults
        for number, noun, senses, fact in lines:
            at = f"{shown}:{number}"
            if noun not in deutsch.entries:
                errors.append(f"{at}: {noun!r} is no German headword of the source")
                continue
            for key in [(noun, None)] if senses is None else [(noun, sense) for sense in senses]:
                if key[1] is not None and key[1] not in deutsch.entries[noun]:
                    errors.append(f"{at}: {key[1]!r} is no Esperanto gloss of {noun!r}")
                elif key in where:
                    errors.append(f"{at}: {' | '.join(filter(None, key))} stated also on {where[key]}")
                else:
                    where[key] = at
                    if key[1] is None:
                        facts.nouns[noun] = fact
                    else:
                        facts.senses[key] = fact
    derived = source / DERIVED_NAME
    if derived.is_file():
        lines, faults = read_file(derived, shown_path(derived))
        errors += faults
        for _, noun, senses, fact in lines:
            if noun in deutsch.entries and noun not in facts.nouns and senses is None:
                facts.nouns[noun] = fact
    return facts, errors


def leave_out_plural_lines(facts, deutsch, sort_key, written):
    """Takes out of deutsch (the German side, a Side, with its forms) the generated lines of
    a noun's plural equal to it but for accents that name only the noun, "Brüder ;frato (→
    Bruder)", which would sort before the noun's marked line and take its lookup: the
    marker names the plural, and the lookup of Brüder selects "Bruder (der, Brüder) ;frato".
    written: base -> the forms the source writes, which stay (Gärten > gxardenoj (→
    Garten)). Returns the plurals taken out."""
    plurals = {}
    for noun, fact in facts.nouns.items():
        plurals.setdefault(noun, set()).update(fact.plural.split("/"))
    for (noun, _), fact in facts.senses.items():
        plurals.setdefault(noun, set()).update(fact.plural.split("/"))
    rivals = {}
    for headword in deutsch.entries:
        rivals.setdefault(sort_key(headword)[0], set()).add(headword)
    taken = []
    for noun, own in plurals.items():
        if noun not in deutsch.entries:
            continue
        others = rivals[sort_key(noun)[0]] - {noun}
        # Where another word would take the lookup all the same (Faden: faden, Fäden), all stay.
        if others and all(other in own and other not in written.get(noun, ())
                          and all(gloss.endswith(f" (→ {noun})") for gloss in deutsch.entries[other])
                          for other in others):
            for other in sorted(others):
                del deutsch.entries[other]
            taken += sorted(others)
    return taken


def marker_keeping_lookups(facts, deutsch, sort_key):
    """facts.marker, but None for a noun whose marker would make the lookup of the noun
    select another headword, equal to it but for case or accents: the marker's "(" sorts
    after the " ;" of that headword's line, which came after the noun's without markers
    (Krieg ;milito, krieg ;ricevi (→ kriegen); Alter ;agxo, älter ;pli aga; Bruder ;frato,
    Brüder ;frato (→ Bruder)). deutsch is the German side (a Side) with all its lines,
    sort_key the files' order."""
    rivals = {}
    for headword in deutsch.entries:
        rivals.setdefault(sort_key(headword)[0], []).append(headword)
    rivals = {headword: [other for other in group if other != headword]
              for group in rivals.values() for headword in group}
    nouns = (set(facts.nouns) | {noun for noun, _ in facts.senses}) & deutsch.entries.keys()
    hidden = set()

    def marker(noun, esperanto):
        return None if noun in hidden else facts.marker(noun, esperanto)

    def first_lines(of_marker):
        deutsch.noun_marker = of_marker
        return {headword: sort_key(deutsch.line(headword)) for headword in nouns | {other for noun in nouns
                                                                                  for other in rivals[noun]}}

    plain = first_lines(lambda noun, esperanto: None)
    # Leaving a marker out moves the noun's line up, before a rival's maybe: until none moves.
    while True:
        now = first_lines(marker)
        moved = {noun for noun in nouns - hidden
                 if any(plain[noun] < plain[other] and now[other] < now[noun] for other in rivals[noun])}
        if not moved:
            return marker
        hidden |= moved


# Ding's list: "German :: English", the German side's parts divided by " | ", each a list
# of synonyms divided by "; ". The first part is the entry, "Hund {m} [zool.]", the second,
# where it is the plurals, "Hunde {pl}", one for each synonym of the first.
DING_TAGGED = re.compile(r"^(?P<words>[^{}]+?) \{(?P<tag>[mfn](?:,[mfn])*|pl)\}(?P<rest>.*)$")
# What may stand before the word: a note in brackets, "(kleinerer) Wald {m}", or its
# article, "die Polizei {f}".
DING_LEADING = re.compile(r"^(?:\([^()]*\) |(?:der|die|das) )")
# A plural entry that names a taxon, "Eichhörnchen {pl} (Sciurus) (zoologische Gattung)",
# is the plural of the animal or plant, not a noun that has only a plural.
DING_TAXON = re.compile(r"\((?:zoologisch|botanisch|biologisch)[^()]*\)|\([^()]*(?<!Waffen)[Gg]attung[^()]*\)")
GENDER_ARTICLE = {"m": "der", "f": "die", "n": "das"}
FREEDICT_ENTRY = re.compile(rf"^(?P<word>{NOUN}) /[^/]*/ <(?P<genders>(?:(?:masc|fem|neut), )+)n, sg>", re.M)
FREEDICT_ARTICLE = {"masc": "der", "fem": "die", "neut": "das"}


def ding_word(synonym):
    """(word, tag) of a tagged synonym, word None where it is no single noun with at most
    notes after it ("seichte Stelle {f}", "Steuer {f} auf den Abbau ..."); None for a
    synonym without a tag."""
    match = DING_TAGGED.match(DING_LEADING.sub("", synonym.strip()))
    if not match:
        return None
    rest = match.group("rest").strip()
    single = re.fullmatch(NOUN, match.group("words")) and not (rest and rest[0] not in "[(</")
    return (match.group("words") if single else None), match.group("tag")


def articles_of(tags):
    return frozenset(GENDER_ARTICLE[tag] for tag in tags.split(","))


PLAIN = str.maketrans("äöüÄÖÜ", "aouAOU")


def same_start(noun, plural):
    """Whether plural may be one of noun: it starts with the same two letters, umlauts
    aside (Haus, Häuser; Datum, Daten)."""
    return noun[:2].translate(PLAIN) == plural[:2].translate(PLAIN)


def plurals_of(noun, index, entry, plurals):
    """The plurals of the entry's synonym noun, the index-th of entry: the plurals belong
    to the synonyms one by one, a single synonym may have two; where the numbers differ,
    the one plural that starts with noun, umlauts aside, and with no other synonym of the
    entry (Bäuerin; Bauersfrau | Bäuerinnen)."""
    if len(entry) == len(plurals):
        own = [plurals[index]]
    elif len(entry) == 1:
        # those that can't be its own are synonyms' (Ohren; Lauscher)
        own = [plural for plural in plurals if plural is not None and same_start(noun, plural)]
    else:
        def starts(plural, word):
            return plural is not None and word is not None and plural.translate(PLAIN).startswith(word.translate(PLAIN))
        own = [plural for plural in plurals if starts(plural, noun)
               and not any(starts(plural, other[0]) for other in entry if other is not None and other[0] != noun)]
        own = own if len(own) == 1 else []
    return tuple(own) if own and all(plural is not None and same_start(noun, plural) for plural in own) else ()


def read_ding(text):
    """word -> list of (articles, plurals) of its entries, articles a frozenset ("nur
    Plural" entries: frozenset(); the plural that names a taxon: None) and plurals a tuple,
    empty where the entry gives none."""
    records = {}
    for line in text.split("\n"):
        if line.startswith("#") or " :: " not in line:
            continue
        parts = line.split(" :: ")[0].split(" | ")
        taxa = [bool(DING_TAXON.search(synonym)) for synonym in parts[0].split("; ")]
        entry = [ding_word(synonym) for synonym in parts[0].split("; ")]
        # The second part holds the plurals where all of its tagged synonyms are plurals; an
        # untagged one is the plural of its synonym all the same (Pakete {pl}; Päckchen).
        synonyms = parts[1].split("; ") if len(parts) > 1 else []
        plurals = [ding_word(synonym) for synonym in synonyms]
        tagged = [word for word in plurals if word is not None]
        if not tagged or any(tag != "pl" for _, tag in tagged):
            plurals = []
        plurals = [(synonym if re.fullmatch(NOUN, synonym) else None) if word is None else word[0]
                   for synonym, word in zip(synonyms, plurals)]
        for index, word in enumerate(entry):
            if word is None or word[0] is None:
                continue
            if word[1] == "pl":
                records.setdefault(word[0], []).append((None if taxa[index] else frozenset(), ()))
                continue
            records.setdefault(word[0], []).append((articles_of(word[1]), plurals_of(word[0], index, entry, plurals)))
    return records


def read_freedict(text):
    """word -> the articles FreeDict gives it, over all its entries."""
    genders = {}
    for match in FREEDICT_ENTRY.finditer(text):
        articles = {FREEDICT_ARTICLE[gender] for gender in match.group("genders").split(", ") if gender}
        genders.setdefault(match.group("word"), set()).update(articles)
    return genders


def join_articles(articles):
    return "/".join(article for article in ARTICLES if article in articles)


NOT_IN_DING = "not in Ding's list"
ONLY_TAXON_IN_DING = "only a taxon's plural in Ding"
NO_PLURAL_IN_DING = "no plural in Ding"


def ding_articles(word, records):
    """The one article Ding's entries of word give it, or None."""
    articles = frozenset().union(*(articles for articles, _ in records.get(word, ())))
    return next(iter(articles)) if len(articles) == 1 else None


def ding_fact(word, records):
    """The Fact Ding's entries of word give, or the reason they give none."""
    entries = records.get(word)
    if not entries:
        return None, NOT_IN_DING
    gendered = [(articles, plurals) for articles, plurals in entries if articles]
    if not gendered:
        if all(articles is None for articles, _ in entries):
            return None, ONLY_TAXON_IN_DING
        return Fact("die", ONLY_PLURAL), None
    union = frozenset().union(*(articles for articles, _ in gendered))
    if union not in {articles for articles, _ in gendered}:
        return None, f"genders differ by sense in Ding ({join_articles(union)})"
    given = [plurals for _, plurals in gendered if plurals]
    if len(gendered) < len(entries):
        # An entry of the word as a plural makes it its own plural (Meister {pl}), unless
        # another entry gives another.
        if any(plurals != (word,) for plurals in given):
            return None, "Ding has it both as a plural and with a gender"
        given = [(word,)]
    if not given:
        return None, NO_PLURAL_IN_DING
    widest = max(given, key=len)
    if not all(set(plurals) <= set(widest) for plurals in given):
        return None, f"plurals differ by sense in Ding ({', '.join(sorted(set().union(*given)))})"
    # Two genders or two plurals are as often two senses (der/das Schnitzel, Drucke/Drücke)
    # as two forms of one: which is the case is decided by hand, by the Esperanto glosses.
    if len(union) > 1 or len(widest) > 1:
        return None, f"two genders or plurals in Ding ({join_articles(union)}, {'/'.join(widest)})"
    return Fact(join_articles(union), widest[0]), None


# German's regular plural classes for a noun Ding gives a gender but no plural: (name,
# articles, endings, what the plural adds to the noun, or None where it equals the noun). A
# class gives the plural only where hunspell's speller accepts it and none of the noun's
# other plural candidates (PLURAL_ENDINGS, umlauted or not), and its dictionary confirms it.
# (A masculine in -en takes the same plural where it has one, but nothing in hunspell tells
# Nacken, Nacken from Osten, without a plural: those are written by hand.)
PLURAL_CLASSES = (
    ("feminine -ung, -heit, -keit, -schaft, -ion, -tät, -ei, -ik, -ur: -en", {"die"},
     ("ung", "heit", "keit", "schaft", "ion", "tät", "ei", "ik", "ur"), "en"),
    ("feminine -in: -innen", {"die"}, ("in",), "nen"),
    ("feminine -e, -el, -er: -n", {"die"}, ("e", "el", "er"), "n"),
    ("-nis: -nisse", {"die", "das"}, ("nis",), "se"),
    ("neuter -chen, -lein: the same", {"das"}, ("chen", "lein"), None),
    ("masculine or neuter -er, -el: the same", {"der", "das"}, ("er", "el"), None),
)
PLURAL_ENDINGS = ("e", "en", "n", "er", "s", "nen", "se")
# The endings of abstract nouns, which have a plural less often than not.
ABSTRACT = ("heit", "keit", "tät", "nis", "schaft", "ik")
# The feminine endings a compound's first part joins with an s (Zeitungsleser).
LINKED_BY_S = ("ung", "heit", "keit", "schaft", "ion", "tät")
# What a masculine or neuter singular adds in its cases, or the same plural in the dative:
# no plural candidates (des Adlers, den Adlern).
CASE_ENDINGS = ("s", "es", "n")


def plural_candidates(noun, article):
    """The words that might be the plural of noun: the noun with each plural ending, umlauted
    or not, and the umlauted noun; the noun's case forms of the singular aside."""
    stems = [noun] + ([german_forms.with_umlaut(noun)] if german_forms.with_umlaut(noun) else [])
    words = {stem + ending for stem in stems for ending in ("",) + PLURAL_ENDINGS} - {noun}
    if noun.endswith(("us", "um")):
        words.add(noun[:-2] + "en")  # Organismus, Organismen
    if article != "die":
        words -= {noun + ending for ending in CASE_ENDINGS}
    elif noun.endswith(LINKED_BY_S):
        words.discard(noun + "s")  # Direktions-, the first part of a compound
    return words


def regular_class(noun, article, forms):
    """(name, plural) of the regular class of noun, or None where it is in none. An ending
    -el, -er or -en counts after a consonant only, where it is unstressed (Spiel, Papier)."""
    for name, articles, endings, adds in PLURAL_CLASSES:
        ending = next((ending for ending in endings if noun.endswith(ending)), None)
        if article not in articles or ending is None or len(noun) < len(ending) + 2:
            continue
        if ending in ("el", "er", "en") and noun[-len(ending) - 1] in "aeiouyäöü":
            continue
        if adds is None and noun.lower() in forms["verbs"]:
            continue  # das Erbrechen: an infinitive, no diminutive
        return name, noun if adds is None else noun + adds
    return None


def plural_in_dictionary(noun, plural, forms):
    """Whether hunspell's dictionary gives the noun that plural, True or False, or None where
    it has no stem for the noun nor for a last part of it. Its speller makes compounds of
    any parts; its stems have the plural's flags or not (Direktion/Pm: Direktionen;
    Dankbarkeit/m: none): the plural, or the dative plural in -n of a plural equal to the
    noun (Adlern), is a form of the noun's stem or, for a compound the dictionary lacks, of
    its last part's (Welthandel: Handel)."""
    shown = plural + "n" if plural == noun and noun.endswith(("el", "er")) else plural
    for cut in range(0, len(noun) - 2):
        part = noun[cut].upper() + noun[cut + 1:]
        if part in forms["stems"]:
            return part + shown[len(noun):] in forms["stems"][part]
    return None


# Classes of nouns German uses without a plural, where hunspell's speller accepts none of the
# noun's plural candidates: (name, articles, endings, the ending(s) all its Esperanto glosses
# share, or None). Doctrines in -ismus, sciences in -ik (fiziko), abstract verbal nouns made
# of an infinitive (das Lesen: legado) and substances in -in (Adrenalin: adrenalino).
WITHOUT_PLURAL_CLASSES = (
    ("masculine -ismus, a doctrine", {"der"}, ("ismus",), None),
    ("feminine -ik, a science", {"die"}, ("ik",), "iko"),
    ("neuter infinitive, an action", {"das"}, ("en",), "ado"),
    ("neuter -in, a substance", {"das"}, ("in",), "ino"),
)
# A science in -kunde (Erdkunde: geografio) has no plural either; the speller's Kunden are
# those of der Kunde, so this class is decided before the regular ones and without it.
SCIENCE_IN_KUNDE = ("feminine -kunde, a science", {"die"}, ("kunde",), ("io", "iko"))


def without_plural_class(noun, article, glosses, forms, classes=WITHOUT_PLURAL_CLASSES):
    """The name of the class of nouns without a plural (of classes) that noun is in, or None."""
    own = [gloss for gloss in glosses if "(→ " not in gloss]
    for name, articles, endings, gloss_ending in classes:
        if article not in articles or not noun.endswith(endings):
            continue
        if gloss_ending is not None and not (own and all(gloss.endswith(gloss_ending) for gloss in own)):
            continue
        if gloss_ending == "ado" and noun.lower() not in forms["verbs"]:
            continue
        return name
    return None


def class_fact(noun, article, glosses, forms, accepted):
    """(Fact, the name of its class) for a noun of article that Ding gives no plural, by the
    regular classes, or (None, None); accepted is the set of the plural candidates hunspell's
    speller accepts."""
    science = without_plural_class(noun, article, glosses, forms, (SCIENCE_IN_KUNDE,))
    if science is not None:
        return Fact(article, WITHOUT_PLURAL), science
    candidates = plural_candidates(noun, article)
    regular = regular_class(noun, article, forms)
    if regular is not None:
        name, plural = regular
        # The speller alone confirms a plural that adds an ending, the dictionary's stem one
        # equal to the noun, which the speller always accepts.
        # The speller takes a capitalised verb for a word too (Eilen: eilen). An abstract
        # noun (Zufriedenheit) has a plural only where the dictionary says so.
        in_dictionary = plural_in_dictionary(noun, plural, forms)
        if not candidates & accepted - {plural} and (plural == noun or plural in accepted) \
                and (in_dictionary or in_dictionary is None and plural != noun and not noun.endswith(ABSTRACT)
                     and plural.lower() not in forms["verbs"]):
            return Fact(article, plural), name
    name = without_plural_class(noun, article, glosses, forms)
    if name is not None and not candidates & accepted:
        return Fact(article, WITHOUT_PLURAL), name
    return None, None


def regular_plural(noun, article, plural):
    """Whether plural is the one plural German grammar gives a feminine noun in -in, -e, -el
    or -er (Hündinnen, Mitten, Klingeln, Leitern), which hunspell's stems hold only with
    the flags of compound parts."""
    if article != "die":
        return False
    return plural == noun + "nen" if noun.endswith("in") else noun.endswith(("e", "el", "er")) and plural == noun + "n"


def confirmed(noun, fact, forms, freedict):
    """Why hunspell or FreeDict contradict the fact of noun, or None: hunspell has a plural
    noun as a form of another (Daten: Datum), knows the noun but not its plural as a form of
    it nor as a word, or FreeDict gives a gender the fact lacks."""
    if fact.plural == ONLY_PLURAL:
        if noun in forms["of"]:
            return f"hunspell has it as a form of another noun ({', '.join(sorted(forms['of'][noun]))})"
        return None
    for plural in fact.plural.split("/"):
        if plural != noun and not regular_plural(noun, fact.article, plural) \
                and plural not in forms["noun"].get(noun, ()) and plural not in forms["words"] \
                and (noun in forms["words"] or noun in forms["noun"]):
            return f"hunspell knows the noun but not its plural ({plural})"
    genders = freedict.get(noun)
    if genders and not genders <= set(fact.article.split("/")):
        return f"FreeDict gives another gender ({join_articles(genders)})"
    return None


LINKS = ("s", "es", "n", "en", "-")


def is_compound_head(head, records, forms):
    """Whether head, the first part of a compound, is a word: a noun of Ding's or hunspell's,
    with or without a linking s, es, n, en or hyphen (Geburts-, Straßen-), or a verb's stem
    (Schreib-)."""
    candidates = {head} | {head[:-len(link)] for link in LINKS if head.endswith(link) and len(head) > len(link) + 1}
    return any(word in records or word in forms["words"] or word.lower() + "en" in forms["verbs"]
               for word in candidates)


def compound_fact(noun, records, forms):
    """The Fact a compound takes from its last part (Abendkleid: Kleid, das, Kleider), the
    longest last part Ding knows, with the compound's plurals; None where there is none or
    the last part has no single fact."""
    for cut in range(3, len(noun) - 2):
        head, last = noun[:cut], noun[cut:]
        hyphen = head.endswith("-")
        if not (last[0].islower() or hyphen) or not is_compound_head(head, records, forms):
            continue
        part = last if hyphen else last[0].upper() + last[1:]
        if part not in records:
            continue
        fact, _ = ding_fact(part, records)
        if fact is None or fact.plural == ONLY_PLURAL:
            return None
        plurals = [head + (plural if hyphen else plural[0].lower() + plural[1:]) for plural in fact.plural.split("/")]
        return Fact(fact.article, "/".join(plurals))
    return None


def is_noun_headword(headword, glosses):
    """A headword that names a thing: one capitalised word whose glosses are not all names
    (Deutschland = Germanio) nor all forms of another word."""
    own = [gloss for gloss in glosses if "(→ " not in gloss]
    return bool(re.match(rf"^{NOUN}$", headword)) and bool(own) and not all(gloss[:1].isupper() for gloss in own)


def read_forms(path, hunspell):
    """The German nouns' forms hunspell knows: "noun": base -> its forms and "of": form ->
    its bases, from the forms list at path; "words": the nouns and their forms of the
    hunspell dictionary (a german_forms.Hunspell), compounds aside; "stems": its nouns'
    stems -> their forms; "verbs": its verbs."""
    words = set()
    for stem, flags in hunspell.stems.items():
        if stem[:1].isupper():
            words |= hunspell.endings(stem, flags)
    verbs = {stem for stem in hunspell.stems if hunspell.is_verb(stem)}
    stems = {stem: hunspell.endings(stem, flags) for stem, flags in hunspell.stems.items() if stem[:1].isupper()}
    forms = {"noun": {}, "of": {}, "words": words, "verbs": verbs, "stems": stems}
    if path.is_file():
        for line in path.read_text(encoding="utf-8").split("\n"):
            fields = line.split(" ")
            if len(fields) == 3 and fields[2] == "noun":
                forms["noun"].setdefault(fields[1], set()).add(fields[0])
                forms["of"].setdefault(fields[0], set()).add(fields[1])
    return forms


ADJECTIVE_NOUN = "an adjective as a noun, its article deciding its ending (ein Beamter, der Beamte)"


def is_adjective_noun(noun, fact, records):
    """Whether noun is an adjective in its form after ein (Beamter, Gefangener), whose
    plural is that after die (Beamten) or none (Gefangene): no "der" goes with it; or the
    plural of one that Ding lists as a plural only (Angehörige: Angehöriger)."""
    if fact.plural == ONLY_PLURAL:
        return noun.endswith("e") and any(articles for articles, _ in records.get(noun + "r", ()))
    return noun.endswith("er") and any(plural in (noun[:-1], noun[:-1] + "n") for plural in fact.plural.split("/"))


def derive(deutsch, by_hand, records, freedict, forms, spelled):
    """noun -> Fact for the German noun headwords of deutsch that no hand file states, and
    noun -> the reason for those that get none. spelled(words) gives those of words that
    hunspell's speller, which knows compounds, accepts."""
    derived, reasons, compounds, ungiven = {}, {}, {}, {}
    for noun, glosses in deutsch.entries.items():
        if noun in by_hand or not is_noun_headword(noun, glosses):
            continue
        fact, reason = ding_fact(noun, records)
        if fact is not None and is_adjective_noun(noun, fact, records):
            fact, reason = None, ADJECTIVE_NOUN
        if fact is not None:
            reason = confirmed(noun, fact, forms, freedict)
            if reason is None:
                derived[noun] = fact
                continue
        elif reason == NO_PLURAL_IN_DING and ding_articles(noun, records):
            ungiven[noun] = ding_articles(noun, records)
        elif reason in (NOT_IN_DING, ONLY_TAXON_IN_DING):
            # A compound takes the gender and plural of its last part, where hunspell knows
            # the plural so formed. (One Ding lists without a plural may have none.)
            fact = compound_fact(noun, records, forms)
            if fact is not None and is_adjective_noun(noun, fact, records):
                reason = ADJECTIVE_NOUN
            elif fact is not None:
                compounds[noun] = fact
        reasons[noun] = reason
    plurals = {plural for fact in compounds.values() for plural in fact.plural.split("/")}
    # An adjective as a noun (Abgeordneter) is no masculine in -er: its adjective has the
    # dative ending -em (abgeordnetem).
    adjectives = {noun[:-2].lower() + "em" for noun in ungiven if noun.endswith("er")}
    candidates = {word for noun, article in ungiven.items() for word in plural_candidates(noun, article)}
    known = spelled(sorted(plurals | candidates | adjectives))
    for noun, article in ungiven.items():
        if noun.endswith("er") and noun[:-2].lower() + "em" in known:
            reasons[noun] = ADJECTIVE_NOUN
            continue
        fact, rule = class_fact(noun, article, deutsch.entries[noun], forms, known)
        genders = freedict.get(noun)
        if fact is not None and not (genders and not genders <= {article}):
            derived[noun] = fact
            fact.rule = rule
            del reasons[noun]
    for noun, fact in compounds.items():
        if all(plural in known or plural in forms["noun"].get(noun, ()) for plural in fact.plural.split("/")):
            derived[noun] = fact
            del reasons[noun]
    return derived, reasons


RULES = [name for name, *_ in PLURAL_CLASSES + WITHOUT_PLURAL_CLASSES + (SCIENCE_IN_KUNDE,)]


def render(derived, sort_key, forms_name):
    """The derived list: Ding's facts first, then those of each regular class under its name."""
    sections = []
    for rule in [None] + RULES:
        nouns = sorted((noun for noun, fact in derived.items() if fact.rule == rule), key=sort_key)
        heading = "" if rule is None else f"\n# Ding gives the gender, the plural is that of the class: {rule}\n"
        sections.append(heading + "".join(f"{noun} = {derived[noun].article}, {derived[noun].plural}\n"
                                          for noun in nouns))
    return HEADER.format(ding=DING_LIST, forms=forms_name) + "".join(sections)


def refresh(source, deutsch, sort_key, forms_name, hunspell_dictionary, ding=DING_LIST, freedict=FREEDICT):
    """Writes the derived list in source from Ding's list, checked against the forms list
    (forms_name), the hunspell dictionary (path without .aff/.dic) and FreeDict's list,
    for the nouns of deutsch that the hand files leave open; returns noun -> the reason for
    each noun that got no fact."""
    records = read_ding(pathlib.Path(ding).read_text(encoding="utf-8"))
    with gzip.open(freedict, "rt", encoding="utf-8") as text:
        genders = read_freedict(text.read())
    hunspell = german_forms.Hunspell(pathlib.Path(f"{hunspell_dictionary}.aff").read_text(encoding="utf-8"),
                                     pathlib.Path(f"{hunspell_dictionary}.dic").read_text(encoding="utf-8"))
    by_hand = set()
    for path in hand_files(source):
        by_hand |= {noun for _, noun, senses, _ in read_file(path, path)[0] if senses is None}
    def spelled(words):
        run = subprocess.run(["hunspell", "-d", hunspell_dictionary, "-l"], input="\n".join(words) + "\n",
                             capture_output=True, text=True, encoding="utf-8", check=True)
        return set(words) - set(run.stdout.split("\n"))

    derived, reasons = derive(deutsch, by_hand, records, genders, read_forms(source / forms_name, hunspell), spelled)
    (source / DERIVED_NAME).write_text(render(derived, sort_key, forms_name), encoding="utf-8")
    return reasons


def count_reasons(reasons):
    """(reason, count) for the reasons of the nouns without a fact, their details (the
    genders and plurals named in brackets) aside, the most frequent first."""
    counts = {}
    for reason in reasons.values():
        kind = reason.split(" (")[0]
        counts[kind] = counts.get(kind, 0) + 1
    return sorted(counts.items(), key=lambda item: (-item[1], item[0]))
