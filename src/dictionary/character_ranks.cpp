// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/character_ranks.h"

#include <algorithm>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unorm2.h>
#include <unicode/uset.h>
#include <unicode/uversion.h>

namespace darvelio {

CharacterRanks ComputeCharacterRanks(const UCollator* collator)
{
    CharacterRanks ranks;
    UErrorCode status = U_ZERO_ERROR;
    USet* contractions = uset_openEmpty();
    USet* expansions = uset_openEmpty();
    ucol_getContractionsAndExpansions(collator, contractions, expansions, true, &status);
    UCollator* primary = ucol_clone(collator, &status);
    if (U_FAILURE(status)) {
        uset_close(contractions);
        uset_close(expansions);
        ucol_close(primary);
        return ranks;  // no character is ranked: every comparison goes the full way
    }
    ucol_setStrength(primary, UCOL_PRIMARY);

    // A contraction (or a context) weighs as a whole, not as its characters: where a
    // character that begins one is followed by one that continues one, or by an
    // unranked one, the ranks stop telling, which the key checks. Everywhere else each
    // of them weighs as itself. A character that is a contraction set of its own
    // (a range of the set) is never ranked.
    std::array<bool, CharacterRanks::kLimit> unrankable{};
    std::array<bool, CharacterRanks::kLimit> beginsContraction{};
    std::array<bool, CharacterRanks::kLimit> continuesContraction{};
    std::array<bool, CharacterRanks::kLimit> contractsWithMark{};  // begins a contraction that a mark continues
    for (int32_t item = 0; item < uset_getItemCount(contractions); ++item) {
        UChar32 start = 0;
        UChar32 end = 0;
        UChar text[64];
        UErrorCode itemStatus = U_ZERO_ERROR;
        const int32_t length = uset_getItem(contractions, item, &start, &end, text, 64, &itemStatus);
        if (U_FAILURE(itemStatus)) {
            // A contraction that can't be read could hold any character.
            ucol_close(primary);
            uset_close(contractions);
            uset_close(expansions);
            return CharacterRanks();
        }
        if (length == 0) {
            for (UChar32 c = start; c <= end && c < static_cast<UChar32>(CharacterRanks::kLimit); ++c)
                unrankable[static_cast<std::size_t>(c)] = true;
        }
        for (int32_t i = 0; i < length; ++i) {
            if (text[i] < CharacterRanks::kLimit)
                (i == 0 ? beginsContraction : continuesContraction)[text[i]] = true;
            if (i > 0 && text[0] < CharacterRanks::kLimit && u_getCombiningClass(text[i]) != 0)
                contractsWithMark[text[0]] = true;
        }
    }
    // A letter with an accent is its base letter and the accent to ICU, and a combining
    // mark after it goes next to the base where it combines first (Vietnamese o with
    // grave and a horn is o with horn and grave): where the base and a mark make a
    // contraction, the accented letter begins one too.
    const UNormalizer2* decomposition = unorm2_getNFDInstance(&status);
    if (U_FAILURE(status)) {
        // Without the decompositions any accented letter might begin a contraction.
        ucol_close(primary);
        uset_close(contractions);
        uset_close(expansions);
        return CharacterRanks();
    }
    for (UChar c = 0x80; c < CharacterRanks::kLimit; ++c) {
        UChar decomposed[8];
        UErrorCode decomposeStatus = U_ZERO_ERROR;
        const int32_t length = unorm2_getDecomposition(decomposition, c, decomposed, 8, &decomposeStatus);
        if (U_SUCCESS(decomposeStatus) && length > 1 && decomposed[0] < CharacterRanks::kLimit &&
            contractsWithMark[decomposed[0]])
            beginsContraction[c] = true;
    }

    const auto primaryOrder = [primary](UChar a, UChar b) { return ucol_strcoll(primary, &a, 1, &b, 1); };
    std::vector<UChar> singles;     // one collation element with a primary weight
    std::vector<UChar> expanding;   // more elements; ranked where they weigh as one or two singles
    for (UChar c = 1; c < CharacterRanks::kLimit; ++c) {
        if ((c > 0x7E && c < 0xA0) || unrankable[c])
            continue;
        if (ucol_strcoll(primary, &c, 1, &c, 0) == UCOL_EQUAL)
            continue;  // ignorable at the primary level
        (uset_contains(expansions, c) ? expanding : singles).push_back(c);
    }
    std::stable_sort(singles.begin(), singles.end(),
                     [&](UChar a, UChar b) { return primaryOrder(a, b) == UCOL_LESS; });
    int rank = kEndOfText;
    for (std::size_t i = 0; i < singles.size() && rank < 255; ++i) {
        if (i == 0 || primaryOrder(singles[i - 1], singles[i]) != UCOL_EQUAL)
            ++rank;
        ranks.rank[singles[i]] = static_cast<std::uint8_t>(rank);
    }
    const auto primaryLess = [&](UChar a, UChar b) { return primaryOrder(a, b) == UCOL_LESS; };
    for (UChar c : expanding) {
        const auto same = std::lower_bound(singles.begin(), singles.end(), c, primaryLess);
        if (same != singles.end() && primaryOrder(*same, c) == UCOL_EQUAL) {
            ranks.rank[c] = ranks.rank[*same];
            continue;
        }
        // Two singles in a row: the first is the last single before the character, the
        // second the one that makes the pair weigh as much. Singles never contract
        // with each other: a character that continues a contraction is no single.
        if (same == singles.begin())
            continue;
        const UChar first = *(same - 1);
        const auto pairOrder = [&](UChar second) {
            const UChar pair[] = {first, second};
            return ucol_strcoll(primary, pair, 2, &c, 1);
        };
        const auto second = std::partition_point(singles.begin(), singles.end(),
                                                 [&](UChar single) { return pairOrder(single) == UCOL_LESS; });
        if (second != singles.end() && pairOrder(*second) == UCOL_EQUAL && ranks.rank[first] != 0 &&
            ranks.rank[*second] != 0) {
            ranks.rank[c] = ranks.rank[first];
            ranks.secondRank[c] = ranks.rank[*second];
        }
    }
    for (UChar c = 0; c < CharacterRanks::kLimit; ++c) {
        ranks.beginsContraction[c] = beginsContraction[c] && ranks.rank[c] != 0;
        ranks.continuesContraction[c] = continuesContraction[c];
    }
    for (UChar c = 0; c < 0x80; ++c) {
        if (ranks.secondRank[c] == 0)
            (ranks.beginsContraction[c] ? ranks.startingRank : ranks.plainRank)[c] = ranks.rank[c];
        ranks.safeFollower[c] = ranks.rank[c] != 0 && !ranks.continuesContraction[c];
    }
    ucol_close(primary);
    uset_close(contractions);
    uset_close(expansions);
    return ranks;
}

std::string CollatorIdentity(const UCollator* collator)
{
    std::string identity;
    const auto append = [&identity](const void* bytes, std::size_t size) {
        identity.append(static_cast<const char*>(bytes), size);
    };
    const auto appendNumber = [&append](std::int32_t number) { append(&number, sizeof number); };
    UVersionInfo version;
    u_getVersion(version);
    append(version, sizeof version);
    ucol_getUCAVersion(collator, version);
    append(version, sizeof version);
    ucol_getVersion(collator, version);
    append(version, sizeof version);
    UErrorCode status = U_ZERO_ERROR;
    for (const UColAttribute attribute : {UCOL_FRENCH_COLLATION, UCOL_ALTERNATE_HANDLING, UCOL_CASE_FIRST,
                                          UCOL_CASE_LEVEL, UCOL_NORMALIZATION_MODE, UCOL_STRENGTH,
                                          UCOL_NUMERIC_COLLATION}) {
        status = U_ZERO_ERROR;
        const UColAttributeValue value = ucol_getAttribute(collator, attribute, &status);
        appendNumber(U_SUCCESS(status) ? value : -1);
    }
    appendNumber(ucol_getMaxVariable(collator));
    status = U_ZERO_ERROR;
    std::int32_t codes[64];
    const std::int32_t codeCount = ucol_getReorderCodes(collator, codes, 64, &status);
    appendNumber(U_SUCCESS(status) ? codeCount : -1);
    if (U_SUCCESS(status))
        append(codes, sizeof codes[0] * static_cast<std::size_t>(codeCount));
    std::int32_t rulesLength = 0;
    const UChar* rules = ucol_getRules(collator, &rulesLength);
    appendNumber(rulesLength);
    append(rules, sizeof rules[0] * static_cast<std::size_t>(rulesLength));
    return identity;
}

}  // namespace darvelio
