#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the most frequent headwords of real texts, "rank<TAB>headword<TAB>score" a line.

Each word of the tokenised texts (one word a line, as bench/run-text-coverage.sh keeps them
with DARVELIO_KEEP_TEXTS) counts for the headword it is a form of: a generated form line's
"(→ base)", else the headword itself, else the headwords that match it when case is ignored;
a word of several headwords is shared among them. Each text weighs the same in the score (a
share of a million), so that the long manual pages do not outvote the quotations. The words
that are no headword go to standard error.

Usage: tools/frequent_words.py DICTIONARY_FILE COUNT TEXT...
"""
import collections
import re
import sys

X_NOTATION = str.maketrans({'ĉ': 'cx', 'ĝ': 'gx', 'ĥ': 'hx', 'ĵ': 'jx', 'ŝ': 'sx', 'ŭ': 'ux',
                            'Ĉ': 'Cx', 'Ĝ': 'Gx', 'Ĥ': 'Hx', 'Ĵ': 'Jx', 'Ŝ': 'Sx', 'Ŭ': 'Ux'})


def read_headwords(path):
    """The headwords and, for each generated form, the headwords it points to."""
    headwords, bases = set(), {}
    with open(path, encoding='utf-8') as lines:
        for line in lines:
            headword, _, gloss = line.rstrip('\n').partition(' ;')
            headwords.add(headword)
            pointed = set(re.findall(r'\(→ ([^)]+)\)', gloss))
            if pointed:
                bases.setdefault(headword, set()).update(pointed)
    return headwords, bases


def main(dictionary, count, texts):
    headwords, bases = read_headwords(dictionary)
    by_lower_case = collections.defaultdict(set)
    for headword in headwords:
        by_lower_case[headword.lower()].add(headword)
    scores, unknown = collections.Counter(), collections.Counter()
    for text in texts:
        with open(text, encoding='utf-8') as lines:
            words = [line.strip().translate(X_NOTATION) for line in lines if line.strip()]
        weight = 1e6 / max(len(words), 1) / len(texts)
        for word in words:
            matches = {word} if word in headwords else by_lower_case.get(word.lower(), set())
            if not matches:
                unknown[word] += weight
                continue
            targets = set().union(*(bases.get(match, {match}) for match in matches))
            for target in targets:
                scores[target] += weight / len(targets)
    for rank, (headword, score) in enumerate(scores.most_common(count), 1):
        print(f'{rank}\t{headword}\t{score:.1f}')
    print('no headwords:', ', '.join(word for word, _ in unknown.most_common(60)), file=sys.stderr)


if __name__ == '__main__':
    if len(sys.argv) < 4:
        sys.exit(__doc__.split('\n\n')[-1].strip())
    main(sys.argv[1], int(sys.argv[2]), sys.argv[3:])
