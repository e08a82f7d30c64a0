// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
    static constexpr int kLength = 12;
    static constexpr std::uint8_t kUnknownCharacter = 0;
    static constexpr std::uint8_t kEndOfText = 1;

    std::uint64_t high = 0;  // bytes 0 to 7, the first in the top bits
    std::uint32_t low = 0;   // bytes 8 to 11

    std::uint8_t ByteAt(int index) const
    {
        return index < 8 ? static_cast<std::uint8_t>(high >> (56 - 8 * index))
                         : static_cast<std::uint8_t>(low >> (24 - 8 * (index - 8)));
    }
    // True when the key holds no unknown character.
    bool Complete() const { return ByteAt(kLength - 1) != kUnknownCharacter; }

    friend auto operator<=>(const SortKeyPrefix&, const SortKeyPrefix&) = default;
};

// -1 or +1 where the keys order their strings, 0 where only a full comparison can.
int OrderByKeys(const SortKeyPrefix& a, const SortKeyPrefix& b);

// The ICU locale name for the user's collation: the first non-empty of LC_ALL,
// LC_COLLATE and LANG without codeset and modifier; "C", "POSIX" or nothing give
// ICU's root collation.
std::string CollationLocaleFromEnvironment();

// Case-insensitive, accent-sensitive collation of UTF-8 strings in one locale:
// strength secondary, punctuation and spaces significant. Malformed UTF-8 compares
// as U+FFFD and never fails.
class Collation {
public:
    explicit Collation(const std::string& icuLocale);
    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

    // -1, 0 or +1.
    int Compare(std::string_view a, std::string_view b) const;
    SortKeyPrefix KeyPrefix(std::string_view text) const;
    // Same result as Compare, deciding by the keys where they can.
    int CompareWithPrefixes(std::string_view a, const SortKeyPrefix& keyA,
                            std::string_view b, const SortKeyPrefix& keyB) const;

    const std::string& LocaleName() const { return locale_; }

private:
    struct Decoded {
        std::uint8_t rank;  // 0 where the character can't be ranked
        bool beginsContraction;
        std::size_t length;  // bytes
    };

    Decoded DecodeAt(std::string_view text, std::size_t position) const;

    std::string locale_;
    UCollator* collator_ = nullptr;
    std::shared_ptr<const CharacterRanks> ranks_;
};

// The collation of the user's locale as the environment names it now, one instance
// per thread.
const Collation& UserCollation();

// Orders two entry lines: -1 when a sorts before b, 0 when equal, +1 after.
int CompareEntries(std::string_view a, std::string_view b);

}  // namespace darvelio
