// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dictionary/reserved_ranks.h"

struct UCollator;

namespace darvelio {
struct CharacterRanks;
}

namespace darvelio {

// An order-preserving key of a string's first characters: one byte per character,
// its rank among the primary weights of the collation, for characters whose weight
// doesn't depend on their neighbours. kEndOfText fills the bytes after the end of the
// string; kUnknownCharacter stands for the first character the key can't rank, and
// the bytes after it are kUnknownCharacter too. Two keys that differ at a byte that
// both have ranked (or ended) order their strings; otherwise only a full comparison can.
struct SortKeyPrefix {
    static constexpr int kLength = 16;

    std::uint64_t high = 0;  // bytes 0 to 7, the first in the top bits
    std::uint64_t low = 0;   // bytes 8 to 15

    std::uint8_t ByteAt(int index) const
    {
        return index < 8 ? static_cast<std::uint8_t>(high >> (56 - 8 * index))
                         : static_cast<std::uint8_t>(low >> (56 - 8 * (index - 8)));
    }
    // True when the key holds no unknown character.
    bool Complete() const { return ByteAt(kLength - 1) != kUnknownCharacter; }

    friend auto operator<=>(const SortKeyPrefix&, const SortKeyPrefix&) = default;
};

// -1 or +1 where the keys order their strings, 0 where only a full comparison can.
inline int OrderByKeys(const SortKeyPrefix& a, const SortKeyPrefix& b)
{
    if (a == b)
        return 0;
    const std::uint64_t highDifference = a.high ^ b.high;
    const int first = highDifference != 0 ? std::countl_zero(highDifference) / 8
                                          : 8 + std::countl_zero(a.low ^ b.low) / 8;
    const std::uint8_t byteA = a.ByteAt(first);
    const std::uint8_t byteB = b.ByteAt(first);
    if (byteA == kUnknownCharacter || byteB == kUnknownCharacter)
        return 0;
    return byteA < byteB ? -1 : 1;
}

// The ICU locale name for the user's collation: the system's name of the user's
// locale (platform::UserLocaleName) without codeset and modifier; "C", "POSIX" or
// nothing give ICU's root collation.
std::string CollationLocaleFromEnvironment();

// Case-insensitive, accent-sensitive collation of UTF-8 strings in one locale:
// strength secondary, punctuation and spaces significant. Malformed UTF-8 compares
// as U+FFFD and never fails. Several threads may use one collation at once: nothing
// in it changes after construction, and ICU's collator is used through its const
// functions alone, which ICU lets threads call side by side.
class Collation {
public:
    // A locale that ICU has no collation for, or whose name it can't read, collates
    // as ICU's root collation.
    explicit Collation(const std::string& icuLocale);
    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

    // -1, 0 or +1, by ICU's collator.
    int Compare(std::string_view a, std::string_view b) const;
    // The same result as Compare, found faster: the characters of both texts are read
    // side by side and their ranks compared as long as the ranks can decide (the
    // primary weights, which decide at strength secondary wherever they differ). ICU
    // compares where they can't: an unranked character before the first difference,
    // or texts of equal primary weights, which only their accents can order.
    int Order(std::string_view a, std::string_view b) const;
    // The key of the ranks of text's characters from depth fromDepth on.
    SortKeyPrefix KeyPrefix(std::string_view text, int fromDepth = 0) const;
    // The rank of text's character at depth (counted from 0): a rank from 2 up,
    // kEndOfText past the end, or kUnknownCharacter where the ranks stop telling.
    // Only for a depth that the ranks before it reach.
    std::uint8_t RankAt(std::string_view text, int depth) const;

    // The first kKeyStartBytes of ICU's sort key of text (all of it where shorter):
    // byte for byte in the order of the texts, as far as it goes. Runs of characters
    // that weigh nothing are read as one, so that a line of them costs as little as a
    // short one; they weigh nothing wherever they stand, and one of them keeps apart
    // the characters on either side as a run does.
    static constexpr std::size_t kKeyStartBytes = 32;
    std::string KeyStart(std::string_view text) const;

    const std::string& LocaleName() const { return locale_; }
    // The ranks of the characters (character_ranks.h).
    const CharacterRanks& Ranks() const;

private:
    std::string locale_;
    UCollator* collator_ = nullptr;
    std::shared_ptr<const CharacterRanks> ranks_;
    std::array<bool, 128> weightless_{};  // ASCII characters that weigh nothing and contract with none
};

// The order of two texts by their KeyStart: -1, 0 or +1 where the starts tell, 2 where
// both are cut before they differ.
int OrderByKeyStarts(std::string_view a, std::string_view b);

// The collation of the user's locale as the environment names it now, one instance
// per thread.
const Collation& UserCollation();

// Orders two entry lines: -1 when a sorts before b, 0 when equal, +1 after.
int CompareEntries(std::string_view a, std::string_view b);

}  // namespace darvelio
