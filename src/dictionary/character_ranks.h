// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct UCollator;

namespace darvelio {

// For the characters of Latin scripts, the byte that stands for each in a sort key
// prefix: its rank among the primary weights of the collation, from 2 up, equal for
// characters of equal primary weight. 0 for a character whose weight depends on its
// neighbours (inside a contraction), that is ignorable, or that weighs as several.
struct CharacterRanks {
    static constexpr char32_t kLimit = 0x250;  // Latin up to Latin Extended-B

    std::array<std::uint8_t, kLimit> rank{};
    // Ranked characters that begin a contraction: they weigh as themselves unless an
    // unranked character follows.
    std::array<bool, kLimit> beginsContraction{};
};

// The ranks of a collator's characters, computed once per locale and process: the
// computation walks all of the collator's contractions and takes several milliseconds.
std::shared_ptr<const CharacterRanks> RanksOfLocale(const std::string& locale, const UCollator* collator);

}  // namespace darvelio
