// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/character_ranks.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include <unicode/ucol.h>
#include <unicode/uset.h>

#include "dictionary/collation.h"

namespace darvelio {

namespace {

CharacterRanks RankCharacters(const UCollator* collator)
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

    // A character inside a contraction or a context may weigh differently beside its
    // neighbours and is never ranked. One that only begins contractions weighs as
    // itself unless an unranked character follows, which the key checks.
    std::array<bool, CharacterRanks::kLimit> insideContraction{};
    std::array<bool, CharacterRanks::kLimit> beginsContraction{};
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
                insideContraction[static_cast<std::size_t>(c)] = true;
        }
        for (int32_t i = 0; i < length; ++i) {
            if (text[i] < CharacterRanks::kLimit)
                (i == 0 ? beginsContraction : insideContraction)[text[i]] = true;
        }
    }

    const auto primaryOrder = [primary](UChar a, UChar b) { return ucol_strcoll(primary, &a, 1, &b, 1); };
    std::vector<UChar> singles;     // one collation element with a primary weight
    std::vector<UChar> expanding;   // more elements; ranked only where equal to a single
    for (UChar c = 0x20; c < CharacterRanks::kLimit; ++c) {
        if ((c > 0x7E && c < 0xA0) || insideContraction[c])
            continue;
        if (ucol_strcoll(primary, &c, 1, &c, 0) == UCOL_EQUAL)
            continue;  // ignorable at the primary level
        (uset_contains(expansions, c) ? expanding : singles).push_back(c);
    }
    std::stable_sort(singles.begin(), singles.end(),
                     [&](UChar a, UChar b) { return primaryOrder(a, b) == UCOL_LESS; });
    int rank = SortKeyPrefix::kEndOfText;
    for (std::size_t i = 0; i < singles.size() && rank < 255; ++i) {
        if (i == 0 || primaryOrder(singles[i - 1], singles[i]) != UCOL_EQUAL)
            ++rank;
        ranks.rank[singles[i]] = static_cast<std::uint8_t>(rank);
    }
    for (UChar c : expanding) {
        const auto same = std::lower_bound(singles.begin(), singles.end(), c,
                                           [&](UChar a, UChar b) { return primaryOrder(a, b) == UCOL_LESS; });
        if (same != singles.end() && primaryOrder(*same, c) == UCOL_EQUAL)
            ranks.rank[c] = ranks.rank[*same];
    }
    for (UChar c = 0; c < CharacterRanks::kLimit; ++c)
        ranks.beginsContraction[c] = beginsContraction[c] && ranks.rank[c] != 0;
    ucol_close(primary);
    uset_close(contractions);
    uset_close(expansions);
    return ranks;
}

}  // namespace

std::shared_ptr<const CharacterRanks> RanksOfLocale(const std::string& locale, const UCollator* collator)
{
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const CharacterRanks>> computed;
    const std::lock_guard lock(mutex);
    auto& ranks = computed[locale];
    if (!ranks)
        ranks = std::make_shared<const CharacterRanks>(RankCharacters(collator));
    return ranks;
}

}  // namespace darvelio
