// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct UCollator;

namespace darvelio {

// For the characters of Latin scripts, the byte that stands for each in a sort key:
// its rank among the primary weights of the collation, from 2 up, equal for
// characters of equal primary weight. A character that weighs as two ranked ones in a
// row, as German ß weighs as ss, has both ranks. 0 for a character that is
// ignorable or weighs otherwise.
struct CharacterRanks {
    static constexpr char32_t kLimit = 0x250;  // Latin up to Latin Extended-B

    std::array<std::uint8_t, kLimit> rank{};
    std::array<std::uint8_t, kLimit> secondRank{};  // 0 unless the character has two ranks
    // Ranked characters that begin a contraction: they weigh as themselves unless a
    // character follows that continues a contraction or is unranked.
    std::array<bool, kLimit> beginsContraction{};
    std::array<bool, kLimit> continuesContraction{};
    // For each byte, the rank of the ASCII character it is where that character has
    // one rank and begins no contraction, else 0: the ranks of most text, byte by byte.
    std::array<std::uint8_t, 256> plainRank{};
    // The rank of an ASCII character with one rank that begins a contraction, else 0:
    // it weighs as itself where a character follows that is plain or that begins a
    // contraction too (as the Catalan l in "ll"), or none.
    std::array<std::uint8_t, 256> startingRank{};
    // Whether the byte is an ASCII character with a rank that continues no contraction.
    std::array<bool, 256> safeFollower{};
};

// The ranks of a collator's characters, computed once per locale and process: the
// computation walks all of the collator's contractions and takes several milliseconds.
std::shared_ptr<const CharacterRanks> RanksOfLocale(const std::string& locale, const UCollator* collator);

}  // namespace darvelio
