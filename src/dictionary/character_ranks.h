// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/reserved_ranks.h"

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

    // The rank of byte as a character of one byte: its plain rank, or its starting
    // rank where followerSafe (the byte after it is a safe follower, or there is
    // none); 0 where it has neither.
    std::uint8_t OneByteRank(unsigned char byte, bool followerSafe) const
    {
        // A byte has a plain rank or a starting one, not both.
        return static_cast<std::uint8_t>(plainRank[byte] | (startingRank[byte] & -static_cast<int>(followerSafe)));
    }
    // The same for the byte at of a text of size bytes.
    std::uint8_t OneByteRankAt(const unsigned char* text, std::size_t at, std::size_t size) const
    {
        return OneByteRank(text[at], at + 1 == size || safeFollower[text[at + 1]]);
    }
};

// The ranks of a collator's characters, computed from the collator. Walking its
// contractions takes tens of milliseconds, most of a start-up with a small dictionary.
CharacterRanks ComputeCharacterRanks(const UCollator* collator);

// What the ranks of a collator follow from: the ICU and Unicode Collation Algorithm
// versions, the collator's version, rules, attributes and script order. Collators of
// equal identity have equal ranks.
std::string CollatorIdentity(const UCollator* collator);

// Ranks computed when the program was built, for collators of one of a few
// identities (built_in_ranks.cpp); null for any other.
const CharacterRanks* BuiltInRanks(std::string_view identity);

}  // namespace darvelio
