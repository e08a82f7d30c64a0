// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/locale_ranks.h"

#include <map>
#include <mutex>

namespace darvelio {

std::shared_ptr<const CharacterRanks> RanksOfLocale(const std::string& locale, const UCollator* collator)
{
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const CharacterRanks>> known;
    // The lock covers the whole lookup, so each locale's ranks are built once even when threads
    // ask together. The map is keyed by locale alone.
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
