// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>
#include <mutex>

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

std::shared_ptr<const CharacterRanks> RanksOfLocale(const std::string& locale, const UCollator* collator)
{
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const CharacterRanks>> known;
    const std::lock_guard lock(mutex);
    auto& ranks = known[locale];
    if (!ranks) {
        if (const CharacterRanks* builtIn = BuiltInRanks(CollatorIdentity(collator)))
            ranks = std::shared_ptr<const CharacterRanks>(builtIn, [](const CharacterRanks*) {});
        else
            ranks = std::make_shared<const CharacterRanks>(ComputeCharacterRanks(collator));
    }
    return ranks;
}

}  // namespace darvelio
