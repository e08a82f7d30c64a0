// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/character_ranks.h"

namespace darvelio {

namespace {

struct BuiltIn {
    std::string_view identity;
    CharacterRanks ranks;
};

// kBuiltIn: the ranks of the collators of a few locales, computed by
// darvelio_rank_tables with the ICU the program was built with.
#include "built_in_ranks.inc"

}  // namespace

const CharacterRanks* BuiltInRanks(std::string_view identity)
{
    for (const BuiltIn& builtIn : kBuiltIn) {
        if (builtIn.identity == identity)
            return &builtIn.ranks;
    }
    return nullptr;
}

}  // namespace darvelio
