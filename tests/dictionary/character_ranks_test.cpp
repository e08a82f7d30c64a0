// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unicode/ucol.h>

#include "dictionary/character_ranks.h"
#include "dictionary/entry_collator.h"
#include "dictionary/locale_ranks.h"

namespace darvelio {
namespace {

// The ranks built into the program are those the collator gives now, and only a
// collator that orders as one of the built-in ones takes them: a tailoring, numeric
// digits or another order of the scripts make a collator of its own.
TEST(CharacterRanks, BuiltInOnesAreThoseOfTheSameCollator)
{
    struct Case { const char* locale; bool builtIn; };
    const Case cases[] = {
        {"root", true},
        {"de_DE", true},
        {"de_AT", true},
        {"en_US", true},
        {"eo", true},
        {"cs_CZ", false},
        {"sv_SE", false},
        {"de_DE@colNumeric=yes", false},
        {"de_DE@colReorder=grek", false},
        {"de_DE@collation=phonebook", false},
    };
    for (const Case& c : cases) {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* collator = OpenEntryCollator(c.locale, &status);
        ASSERT_NE(collator, nullptr) << c.locale << ": " << u_errorName(status);
        const CharacterRanks* builtIn = BuiltInRanks(CollatorIdentity(collator));
        EXPECT_EQ(builtIn != nullptr, c.builtIn) << c.locale;
        const CharacterRanks computed = ComputeCharacterRanks(collator);
        const CharacterRanks& taken = *RanksOfLocale(std::string("character ranks test ") + c.locale, collator);
        for (const CharacterRanks* ranks : {builtIn, &taken}) {
            if (!ranks)
                continue;
            EXPECT_EQ(ranks->rank, computed.rank) << c.locale;
            EXPECT_EQ(ranks->secondRank, computed.secondRank) << c.locale;
            EXPECT_EQ(ranks->beginsContraction, computed.beginsContraction) << c.locale;
            EXPECT_EQ(ranks->continuesContraction, computed.continuesContraction) << c.locale;
            EXPECT_EQ(ranks->plainRank, computed.plainRank) << c.locale;
            EXPECT_EQ(ranks->startingRank, computed.startingRank) << c.locale;
            EXPECT_EQ(ranks->safeFollower, computed.safeFollower) << c.locale;
        }
        if (builtIn) {
            EXPECT_EQ(&taken, builtIn) << c.locale;
        }
        ucol_close(collator);
    }
}

}  // namespace
}  // namespace darvelio
