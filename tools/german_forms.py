# SPDX-License-Identifier: GPL-3.0-or-later
"""The inflected forms of the German headwords: noun plurals and case forms, the forms of
weak and separable verbs, adjective endings and comparison.

Which forms a word has is taken, once, from Debian's German hunspell dictionary
(hunspell-de-de) and kept as a list of "form base kind" lines in data/source (FORMS_NAME), so
that generating the dictionary needs no hunspell. Each form becomes a one-way line of
deutsch.txt that gives its base's Esperanto glosses and points to the base:
"Menschen ;homo (→ Mensch)". The glosses are read from the base's entry each time the
dictionary is generated; the list holds only which word is a form of which.

hunspell's dictionary is a list of stems with affix flags, not of words with their
forms: the flags give the regular endings of a stem, while a plural with umlaut
(Bücher), a participle (gesagt, angegeben) or a comparative with umlaut (größer) is a
stem of its own. The refresh links such stems to their base by the rules of German
grammar and keeps a link only where hunspell knows the word so formed.
"""

import pathlib
import re

FORMS_NAME = "de-forms-hunspell.list"
HUNSPELL_DICTIONARY = "/usr/share/hunspell/de_DE"

HEADER = """\
# Inflected forms of the German headwords, one "form base kind" a line (kind: the base's,
# noun, verb or adjective), in the order of the dictionary's collation; a form of two
# headwords has a line for each. Written by python3 tools/generate-dictionary.py
# --refresh-german-forms from Debian's German hunspell dictionary (hunspell-de-de,
# {dictionary}.aff/.dic) and the headwords of data/source. Never edit it by hand:
# write irregular forms in forms.txt, where a form wins over a line here.
"""

# The flags whose endings inflect a word, by the kind of word that carries them (the
# others derive new words: -in, -chen, -ung, -bar, -lich, un-, ver-, or join compounds).
NOUN_FLAGS = set("STENPRqQp")
VERB_FLAGS = set("IXYZWO")
ADJECTIVE_FLAGS = set("AC")
INFLECTING = NOUN_FLAGS | VERB_FLAGS | ADJECTIVE_FLAGS
# A stem with one of these is no word of its own: it needs an affix, stands only in a
# compound, or is forbidden.
NOT_A_WORD = set("hod")
WEAK_PRETERITE = "Y"
WORD = re.compile(r"^[A-Za-zÄÖÜäöüß]+$")

SEPARABLE = ("ab", "an", "auf", "aus", "bei", "dabei", "dar", "daran", "davon", "dazu", "durch",
             "ein", "empor", "entgegen", "entlang", "fest", "fort", "frei", "gegenüber", "heim",
             "her", "herab", "heran", "herauf", "heraus", "herbei", "herein", "herum", "herunter",
             "hervor", "hin", "hinab", "hinauf", "hinaus", "hinein", "hinunter", "hinzu", "hoch",
             "los", "mit", "nach", "nieder", "um", "unter", "vor", "voran", "voraus", "vorbei",
             "weg", "weiter", "wieder", "zu", "zurecht", "zurück", "zusammen", "über")
DUAL = ("durch", "über", "um", "unter", "wieder")
# Prefixes after which the participle takes no ge-; those that are also separable make
# two verbs of one spelling (übersetzt, übergesetzt).
INSEPARABLE = ("be", "emp", "ent", "er", "ge", "miss", "ver", "zer", "hinter", "wider") + DUAL
# Headwords whose forms hunspell can't tell apart by sense or word: nouns of one spelling
# whose senses inflect apart (die Leiter, Leitern; der Leiter, Leiters), and words whose
# endings make another word (ersten belongs to erste, not to erst; einige is no einig).
# The pronouns and articles, whose forms differ in the Esperanto too (seinen ;lian), have
# theirs written by hand. They get the forms written by hand only.
NO_FORMS = {"Band", "Bank", "Erbe", "Kiefer", "Leiter", "Mutter", "Not", "Rock", "Stock", "Strauß", "Tau",
            "Tor", "Zoll", "ein", "eins", "einig", "erst", "zwei", "drei", "vier", "fünf", "sechs",
            "sieben", "acht", "neun", "zehn", "elf", "zwölf", "hundert", "tausend", "anderthalb", "einen",
            "mein", "meine", "dein", "deine", "sein", "seine", "ihr", "ihre", "unser", "unsere", "euer",
            "eure", "kein", "keine", "dies", "diese", "dieser", "jener", "jene", "jeder", "jede",
            "welcher", "welche", "derselbe", "derjenige"}
# Stems that look like a plural with umlaut of a headword but are words of their own that
# are no headwords (those that are, like Blüte beside Blut, are left out for that).
NO_PLURAL_OF = {"Abendrot": "Abendröte", "Misthaufen": "Misthäufen", "Totschlag": "Totschläger",
                "Werkstatt": "Werkstätte"}
# Participles hunspell declines that stand before no noun: those of verbs without an
# object that form their perfect with haben (gelacht, zugestimmt).
UNDECLINED = set("""
abgeraten abgestammt aufgelacht aufgelauert aufgeleuchtet aufgepasst ausgereicht beigepflichtet
beigestanden eingewilligt entsprochen gebrummt gebürgt gedankt gedauert gedroht geduftet geendet
gefehlt geflimmert geforscht gegolten gehangen gejubelt gekauert gelitten gelärmt gemündet
geschadet geschaudert gescherzt geschielt geschienen geschillert geschimmelt geschimmert
geschimpft geschlafen geschmeichelt geschwiegen gesessen gespottet gestrebt gesündigt getagt
getaugt getickt getrauert getrotzt gewacht gewackelt geweht gewiehert gewimmelt gewimmert
gewurzelt gezweifelt gezwinkert gezögert geächzt hergerührt hervorgeragt nachgeblickt
übereingestimmt widersprochen zugestimmt zusammengearbeitet zusammengelebt
""".split())
UMLAUT = {"a": "ä", "o": "ö", "u": "ü", "A": "Ä", "O": "Ö", "U": "Ü"}


class Hunspell:
    """The suffix rules of an .aff file and the stems of a .dic file."""

    def __init__(self, aff_text, dic_text):
        self.suffixes = {}
        for line in aff_text.split("\n"):
            fields = line.split()
            if len(fields) < 5 or fields[0] != "SFX":
                continue
            flag, strip, add, condition = fields[1:5]
            if "/" in add:
                continue  # continued by compound flags: a part of a compound, no word
            strip = "" if strip == "0" else strip
            add = "" if add == "0" else add
            self.suffixes.setdefault(flag, []).append((strip, add, re.compile(f"(?:{condition})$")))
        self.stems = {}
        for line in dic_text.split("\n")[1:]:
            if not line or line[0].isspace():
                continue
            stem, _, flags = line.partition("/")
            flags = set(flags.split()[0]) if flags.strip() else set()
            if flags & NOT_A_WORD or not WORD.match(stem):
                continue
            self.stems.setdefault(stem, set()).update(flags)

    def endings(self, stem, flags):
        """The words the inflecting suffixes of flags make of stem, stem itself included."""
        words = {stem}
        for flag in sorted(flags & INFLECTING):
            for strip, add, condition in self.suffixes.get(flag, ()):
                if condition.search(stem) and stem.endswith(strip):
                    words.add(stem[:len(stem) - len(strip)] + add)
        return words

    def words(self, stem, kind):
        """stem and the words the endings of kind (a set of flags) make of it, or nothing
        where stem is no word of hunspell's."""
        flags = self.stems.get(stem)
        return set() if flags is None else self.endings(stem, flags & kind)

    def is_verb(self, stem):
        return bool(self.stems.get(stem, set()) & VERB_FLAGS)


def with_umlaut(word):
    """word with its last a, o, u or au umlauted, or None where it has none."""
    for position in range(len(word) - 1, -1, -1):
        if word[position] in UMLAUT:
            if word[position] == "u" and position > 0 and word[position - 1] in "aA":
                position -= 1
            return word[:position] + UMLAUT[word[position]] + word[position + 1:]
    return None


def split_prefix(verb, prefixes, hunspell):
    """(prefix, verb) for each prefix of prefixes that verb is made of."""
    return [(prefix, verb[len(prefix):]) for prefix in prefixes
            if verb.startswith(prefix) and hunspell.is_verb(verb[len(prefix):])]


def participles(verb, hunspell, hand_forms, depth=0):
    """The spellings the participle II of verb may have: its own stems by the rules of weak
    and strong verbs, those of the verb it is made of with a prefix, and the hand-written
    participles. Only those hunspell knows are kept by the caller."""
    found = {form for form in hand_forms.get(verb, ()) if form.startswith("ge")}
    if depth < 2:
        from_parts = set()
        for prefix, rest in split_prefix(verb, SEPARABLE, hunspell):
            from_parts |= {prefix + form for form in participles(rest, hunspell, hand_forms, depth + 1)}
        for prefix, rest in split_prefix(verb, INSEPARABLE, hunspell):
            from_parts |= {prefix + form[2:] for form in participles(rest, hunspell, hand_forms, depth + 1)
                           if form.startswith("ge")}
        # A verb that hunspell conjugates weakly takes no strong participle from the verb
        # it is made of: beschaffen (beschafft) is not the strong schaffen's (beschaffen).
        if hunspell.is_verb(verb) and WEAK_PRETERITE in hunspell.stems[verb]:
            from_parts = {form for form in from_parts if form.endswith("t")}
        found |= from_parts
    if not hunspell.is_verb(verb):
        return found
    stem = verb[:-1] if verb.endswith(("eln", "ern")) else verb[:-2] if verb.endswith("en") else None
    if stem is None:
        return found
    if WEAK_PRETERITE in hunspell.stems[verb]:
        found |= {prefix + stem + ending for prefix in ("", "ge") for ending in ("t", "et")}
    else:
        found.add("ge" + verb)
    return found


def noun_forms(noun, glosses, hunspell, headwords):
    flags = hunspell.stems[noun]
    if all(gloss[:1].isupper() for gloss in glosses):
        # A name has its genitive; its -er is a word of its own (Luxemburger).
        return hunspell.endings(noun, flags & {"S"})
    # hunspell keeps some nouns as the stem of another (Trupp with E and P for Truppe,
    # Truppen; Loch with R for Locher): an ending that makes a headword of its own is
    # that word's, and so is the dative -en of a plural -e.
    kept = flags & NOUN_FLAGS
    if noun.endswith("e"):
        kept -= {"R"}  # der Angestellte's -r makes the man's word (Angestellter), not a form
    for flag, ending in (("E", "e"), ("P", "en"), ("R", "er"), ("N", "n")):
        if noun + ending in headwords:
            kept -= {flag, "P"} if flag == "E" else {flag}
    forms = hunspell.endings(noun, kept)
    umlauted = with_umlaut(noun)
    linked = set()
    if umlauted:
        endings = ("e", "er") + (("",) if noun.endswith(("el", "er", "en")) else ())
        for ending in endings:
            plural = umlauted + ending
            # A plural has no genitive -s or -es: a stem with one is a singular of its own,
            # and so is a headword (Blüte is no plural of Blut).
            if (plural in hunspell.stems and not hunspell.stems[plural] & set("ST")
                    and plural not in headwords and NO_PLURAL_OF.get(noun) != plural):
                linked |= hunspell.words(plural, NOUN_FLAGS)
    if not linked or not kept & set("PNER"):
        return forms | linked
    # A noun with a plural of its own flags beside one with umlaut is two nouns of one
    # spelling (Banken, Bänke; Rohre, Röhre): with several senses it gets no forms, with
    # one only those of its flags.
    return set() if len(glosses) > 1 else forms


def verb_forms(verb, hunspell, hand_forms):
    forms = hunspell.words(verb, VERB_FLAGS)
    if verb.endswith(("eln", "ern")):
        forms.discard(verb[:-1])  # the imperative is sammle, sammele, not sammel
    found = {}
    for participle in participles(verb, hunspell, hand_forms):
        flags = hunspell.stems.get(participle)
        # A strong verb's ge- + infinitive is its participle only where hunspell has that
        # as no verb of its own (gebieten is no participle of bieten).
        if flags is not None and not (participle == "ge" + verb and flags & VERB_FLAGS):
            found[participle] = flags
    # A prefix that is either separable or not makes two verbs of one spelling
    # (übersetzt, übergesetzt), whose glosses can't be told apart: where hunspell knows
    # the inseparable one, whose forms the verb's own flags give, the separable one goes.
    for prefix, rest in split_prefix(verb, DUAL, hunspell):
        of_rest = participles(rest, hunspell, hand_forms)
        separable = {prefix + form for form in of_rest} & found.keys()
        inseparable = {prefix + form[2:] for form in of_rest if form.startswith("ge")}
        if separable and inseparable & (found.keys() | forms):
            found = {participle: flags for participle, flags in found.items() if participle not in separable}
    # A participle declines like an adjective; its comparison, where it has one, is that
    # of an adjective headword of its own (angesehener).
    for participle, flags in found.items():
        forms |= hunspell.endings(participle, set() if participle in UNDECLINED else flags & {"A"})
    # The strong forms written by hand, with the verb's prefix: angibt, angab, vergaß.
    for prefix, rest in split_prefix(verb, SEPARABLE + INSEPARABLE, hunspell):
        for form in hand_forms.get(rest, ()):
            if not form.startswith("ge") and hunspell.stems.get(prefix + form) is not None:
                forms |= hunspell.words(prefix + form, VERB_FLAGS)
    return forms


def adjective_forms(adjective, hunspell):
    forms = hunspell.words(adjective, ADJECTIVE_FLAGS)
    umlauted = with_umlaut(adjective)
    for base in {adjective, umlauted} - {None}:
        for ending in ("er", "st", "est", "te", "ste", "este"):
            degree = base + ending
            if base == adjective and ending == "er":
                continue  # schöner is an ending of schön already
            if "A" in hunspell.stems.get(degree, set()):
                forms |= hunspell.endings(degree, {"A"})
    # A superlative stands only with an ending (größte, am bizarrsten): its bare stem,
    # which hunspell's comparison gives too, is no word. A word of one syllable ending
    # in d or t keeps the e (wildeste, rundeste, not wildste).
    if adjective.endswith(("d", "t")) and len(re.findall("[aeiouäöüy]+", adjective)) == 1:
        forms = {form for form in forms if not form.startswith(adjective + "st")}
    return {form for form in forms if form == adjective or not form.endswith("st")}


def hunspell_pairs(hunspell, headwords, hand_forms):
    """The (form, base, kind) triples hunspell gives for headwords (headword -> its
    glosses); hand_forms: base -> the forms written by hand for it."""
    pairs = set()
    for base, glosses in headwords.items():
        if base in NO_FORMS:
            continue
        if base not in hunspell.stems:
            # An ordinal or the like is a headword with its e, hunspell's stem without it
            # (erste, erst): the stem's endings are the headword's forms.
            if base.endswith("e") and base[0].islower() and "A" in hunspell.stems.get(base[:-1], set()):
                pairs |= {(form, base, "adjective") for form in hunspell.endings(base[:-1], {"A"})
                          if form not in (base, base[:-1])}
            continue
        flags = hunspell.stems[base]
        if base[0].isupper():
            kind, forms = "noun", noun_forms(base, glosses, hunspell, headwords)
        elif flags & VERB_FLAGS:
            kind, forms = "verb", verb_forms(base, hunspell, hand_forms)
            # A verb with weak forms and strong ones written by hand is conjugated apart by
            # sense (schuf, schaffte; hing, hängte): it gets no forms of hunspell's.
            if WEAK_PRETERITE in flags and hand_forms.get(base, set()) - forms:
                continue
        elif "A" in flags:
            kind, forms = "adjective", adjective_forms(base, hunspell)
        else:
            continue
        pairs |= {(form, base, kind) for form in forms if form != base and WORD.match(form)}
    return pairs


# Whether an Esperanto gloss can translate a form of a kind of word: a form of a noun
# needs a noun (-o, -oj) or a name, one of a verb a verb (-i), one of an adjective an
# adjective (-a, -aj); an adverb (bele), a preposition (laux) or a conjunction is
# translated by none of them.
PRONOUNS = {"mi", "vi", "li", "sxi", "gxi", "ni", "ili", "si", "oni", "cxi"}
DETERMINERS = {"ambaux", "cxiu", "cxiuj", "iu", "iuj", "kiu", "kiuj", "neniu", "neniuj", "tiu", "tiuj"}
TRANSLATES = {
    "noun": lambda word: word.endswith(("o", "oj")) or word[:1].isupper(),
    "verb": lambda word: word.endswith("i") and word not in PRONOUNS,
    "adjective": lambda word: (word.endswith(("a", "aj")) and word != "la") or word in DETERMINERS,
}


def read_pairs(path):
    """The (form, base, kind) triples of a forms list; an absent list gives none. Raises
    ValueError, with the file and line, for a line that is none."""
    if not path.is_file():
        return []
    triples = []
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
        if not line or line.startswith("#"):
            continue
        fields = line.split(" ")
        if len(fields) != 3 or fields[2] not in TRANSLATES or not all(WORD.match(field) for field in fields[:2]):
            raise ValueError(f"{path}:{number}: not \"form base kind\" (kind: {', '.join(TRANSLATES)}): {line!r}")
        triples.append(tuple(fields))
    return triples


def render_pairs(pairs, sort_key, dictionary=HUNSPELL_DICTIONARY):
    ordered = sorted(pairs, key=lambda pair: (sort_key(pair[0]), sort_key(pair[1])))
    return HEADER.format(dictionary=dictionary) + "".join(" ".join(pair) + "\n" for pair in ordered)


POINTER = re.compile(r"\(→ ([^()]*)\)$")


def hand_forms_of(side):
    """base -> the forms that point to it in the source ("aß ;mangxis (→ essen)")."""
    result = {}
    for headword, glosses in side.entries.items():
        for gloss in glosses:
            match = POINTER.search(gloss)
            if match:
                for base in match.group(1).split(", "):
                    result.setdefault(base, set()).add(headword)
    return result


def meanings(side, headword, kind=None, leaving_out=()):
    """The glosses of headword as shown, without those that point to another word, those
    in leaving_out, and where kind is given those that can't translate a form of it."""
    return [text for gloss, text in zip(side.entries[headword], side.shown(headword))
            if not POINTER.search(text) and gloss not in leaving_out
            and (kind is None or any(TRANSLATES[kind](word) for word in gloss.split(" ")))]


def words_of(glosses):
    """The Esperanto words of an entry's glosses, those of a form's gloss one by one."""
    return {word for gloss in glosses for word in POINTER.sub("", gloss).strip().split(", ")}


def add_forms(side, pairs, sort_key):
    """Adds to side (the German headwords) a gloss for each (form, base, kind): the base's
    glosses that translate a form of its kind, and "(→ base)". A form spelled like a
    headword keeps that headword's glosses first, and of the base's it gets only those it
    lacks (Felsen ;roko: none); a form written by hand for the same base keeps the
    hand-written gloss only. sort_key is the file's order, its first part the letters
    without case and accents."""
    hand = hand_forms_of(side)
    rivals = {}
    for headword in side.entries:
        rivals.setdefault(sort_key(headword)[0], []).append(headword)
    added = set()
    for form, base, kind in pairs:
        if base not in side.entries or form in hand.get(base, ()):
            continue
        glosses = meanings(side, base, kind, leaving_out=words_of(side.entries.get(form, ())))
        if glosses:
            if form not in side.entries:
                added.add(form)
            side.add(form, f"{', '.join(glosses)} (→ {base})", None)
    # The lookup takes the first line of a word that differs from the one typed in case or
    # accents only: a new form that would come before such a headword (Würden ;digno
    # before wurden ;farigxis) would hide the headword's entry, and goes.
    for form in added:
        line = sort_key(side.line(form))
        if any(line < sort_key(side.line(rival)) for rival in rivals.get(sort_key(form)[0], ())):
            del side.entries[form]


def refresh(path, dictionary, side, sort_key):
    """Writes the forms list at path from the hunspell dictionary (path without .aff/.dic)
    for the German headwords of side."""
    hunspell = Hunspell(pathlib.Path(f"{dictionary}.aff").read_text(encoding="utf-8"),
                        pathlib.Path(f"{dictionary}.dic").read_text(encoding="utf-8"))
    headwords = {headword: meanings(side, headword) for headword in side.entries}
    headwords = {headword: glosses for headword, glosses in headwords.items() if glosses}
    pairs = hunspell_pairs(hunspell, headwords, hand_forms_of(side))
    path.write_text(render_pairs(pairs, sort_key, dictionary), encoding="utf-8")
