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
# Richter) and checked against hunspell's forms in {forms} and FreeDict's genders. Written
# by python3 tools/generate-dictionary.py --refresh-german-nouns; never edit it by hand:
# write a noun the list lacks or gets wrong in a de-nouns*.txt file, which the refresh then
# leaves out of this list.
"""


class Fact:
    """The article(s) and plural of one noun, or of one of its senses."""

    def __init__(self, article, plural):
        self.article, self.plural = article, plural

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
    Plural" entries: frozenset()) and plurals a tuple, empty where the entry gives none."""
    records = {}
    for line in text.split("\n"):
        if line.startswith("#") or " :: " not in line:
            continue
        parts = line.split(" :: ")[0].split(" | ")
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
                records.setdefault(word[0], []).append((frozenset(), ()))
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
NO_PLURAL_IN_DING = "no plural in Ding"


def ding_fact(word, records):
    """The Fact Ding's entries of word give, or the reason they give none."""
    entries = records.get(word)
    if not entries:
        return None, NOT_IN_DING
    gendered = [(articles, plurals) for articles, plurals in entries if articles]
    if not gendered:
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
    hunspell dictionary (a german_forms.Hunspell), compounds aside; "verbs": its verbs."""
    words = set()
    for stem, flags in hunspell.stems.items():
        if stem[:1].isupper():
            words |= hunspell.endings(stem, flags)
    verbs = {stem for stem in hunspell.stems if hunspell.is_verb(stem)}
    forms = {"noun": {}, "of": {}, "words": words, "verbs": verbs}
    if path.is_file():
        for line in path.read_text(encoding="utf-8").split("\n"):
            fields = line.split(" ")
            if len(fields) == 3 and fields[2] == "noun":
                forms["noun"].setdefault(fields[1], set()).add(fields[0])
                forms["of"].setdefault(fields[0], set()).add(fields[1])
    return forms


ADJECTIVE_NOUN = "an adjective as a noun, its article deciding its ending (ein Beamter, der Beamte)"


def is_adjective_noun(noun, fact):
    """Whether noun is an adjective in its form after ein (Beamter, Gefangener), whose
    plural is that after die (Beamten) or none (Gefangene): no "der" goes with it."""
    return noun.endswith("er") and any(plural in (noun[:-1], noun[:-1] + "n") for plural in fact.plural.split("/"))


def derive(deutsch, by_hand, records, freedict, forms, spelled):
    """noun -> Fact for the German noun headwords of deutsch that no hand file states, and
    noun -> the reason for those that get none. spelled(words) gives those of words that
    hunspell's speller, which knows compounds, accepts."""
    derived, reasons, compounds = {}, {}, {}
    for noun, glosses in deutsch.entries.items():
        if noun in by_hand or not is_noun_headword(noun, glosses):
            continue
        fact, reason = ding_fact(noun, records)
        if fact is not None and is_adjective_noun(noun, fact):
            fact, reason = None, ADJECTIVE_NOUN
        if fact is not None:
            reason = confirmed(noun, fact, forms, freedict)
            if reason is None:
                derived[noun] = fact
                continue
        elif reason == NOT_IN_DING:
            # A compound takes the gender and plural of its last part, where hunspell knows
            # the plural so formed. (One Ding lists without a plural may have none.)
            fact = compound_fact(noun, records, forms)
            if fact is not None and is_adjective_noun(noun, fact):
                reason = ADJECTIVE_NOUN
            elif fact is not None:
                compounds[noun] = fact
        reasons[noun] = reason
    plurals = {plural for fact in compounds.values() for plural in fact.plural.split("/")}
    known = spelled(sorted(plurals))
    for noun, fact in compounds.items():
        if all(plural in known or plural in forms["noun"].get(noun, ()) for plural in fact.plural.split("/")):
            derived[noun] = fact
            del reasons[noun]
    return derived, reasons


def render(derived, sort_key, forms_name):
    ordered = sorted(derived, key=sort_key)
    return HEADER.format(ding=DING_LIST, forms=forms_name) + "".join(
        f"{noun} = {derived[noun].article}, {derived[noun].plural}\n" for noun in ordered)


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
