// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "dictionary/character_ranks.h"

struct UCollator;

namespace darvelio {

// The ranks of a collator's characters, once per locale and process: built in where
// the collator's identity is one of the built-in ones, computed otherwise.
std::shared_ptr<const CharacterRanks> RanksOfLocale(const std::string& locale, const UCollator* collator);

}  // namespace darvelio
