// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/collation.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>

#include "dictionary/character_ranks.h"
#include "dictionary/dictionary_error.h"

#include <unicode/ucol.h>

namespace darvelio {

namespace {

int32_t IcuLength(std::string_view text)
{
    return text.size() > INT32_MAX ? INT32_MAX : static_cast<int32_t>(text.size());
}

int Sign(UCollationResult result)
{
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

}  // namespace

std::string CollationLocaleFromEnvironment()
{
    std::string name;
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            name = value;
            break;
        }
    }
    name = name.substr(0, name.find_first_of(".@"));
    // ICU reads "C" and "POSIX" as en_US_POSIX, whose tailoring makes case primary.
    if (name.empty() || name == "C" || name == "POSIX")
        return "root";
    return name;
}

Collation::Collation(const std::string& icuLocale) : locale_(icuLocale)
{
    UErrorCode status = U_ZERO_ERROR;
    // A locale ICU doesn't know gives its root collation with a warning, not a failure.
    collator_ = ucol_open(icuLocale.c_str(), &status);
    if (U_SUCCESS(status)) {
        ucol_setStrength(collator_, UCOL_SECONDARY);
        ucol_setAttribute(collator_, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    }
    if (U_FAILURE(status)) {
        ucol_close(collator_);
        throw CollationFailed(icuLocale, u_errorName(status));
    }
    ranks_ = RanksOfLocale(locale_, collator_);
}

Collation::~Collation()
{
    ucol_close(collator_);
}

int Collation::Compare(std::string_view a, std::string_view b) const
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = ucol_strcollUTF8(collator_, a.data(), IcuLength(a), b.data(), IcuLength(b), &status);
    // ICU fails only on arguments that these views can't form; malformed UTF-8 is no failure.
    if (U_FAILURE(status))
        throw CollationFailed(locale_, u_errorName(status));
    return Sign(result);
}

int OrderByKeys(const SortKeyPrefix& a, const SortKeyPrefix& b)
{
    if (a == b)
        return 0;
    const std::uint64_t highDifference = a.high ^ b.high;
    const int first = highDifference != 0 ? std::countl_zero(highDifference) / 8
                                          : 8 + std::countl_zero(a.low ^ b.low) / 8;
    const std::uint8_t byteA = a.ByteAt(first);
    const std::uint8_t byteB = b.ByteAt(first);
    if (byteA == SortKeyPrefix::kUnknownCharacter || byteB == SortKeyPrefix::kUnknownCharacter)
        return 0;
    return byteA < byteB ? -1 : 1;
}

Collation::Decoded Collation::DecodeAt(std::string_view text, std::size_t position) const
{
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80)
        return {ranks_->rank[lead], ranks_->beginsContraction[lead], 1};
    if (lead >= 0xC2 && lead <= 0xDF && position + 1 < text.size()) {
        const auto trail = static_cast<unsigned char>(text[position + 1]);
        const char32_t character = (lead & 0x1Fu) << 6 | (trail & 0x3Fu);
        if ((trail & 0xC0) == 0x80 && character < CharacterRanks::kLimit)
            return {ranks_->rank[character], ranks_->beginsContraction[character], 2};
    }
    return {0, false, 1};
}

SortKeyPrefix Collation::KeyPrefix(std::string_view text) const
{
    std::uint8_t bytes[SortKeyPrefix::kLength];
    std::fill(std::begin(bytes), std::end(bytes), SortKeyPrefix::kEndOfText);
    std::size_t position = 0;
    for (int index = 0; index < SortKeyPrefix::kLength && position < text.size(); ++index) {
        const Decoded character = DecodeAt(text, position);
        position += character.length;
        const bool ranked = character.rank != 0 &&
                            !(character.beginsContraction && position < text.size() && DecodeAt(text, position).rank == 0);
        if (!ranked) {
            std::fill(bytes + index, std::end(bytes), SortKeyPrefix::kUnknownCharacter);
            break;
        }
        bytes[index] = character.rank;
    }
    SortKeyPrefix key;
    for (int i = 0; i < 8; ++i)
        key.high = key.high << 8 | bytes[i];
    for (int i = 8; i < SortKeyPrefix::kLength; ++i)
        key.low = key.low << 8 | bytes[i];
    return key;
}

int Collation::CompareWithPrefixes(std::string_view a, const SortKeyPrefix& keyA,
                                   std::string_view b, const SortKeyPrefix& keyB) const
{
    const int order = OrderByKeys(keyA, keyB);
    return order != 0 ? order : Compare(a, b);
}

const Collation& UserCollation()
{
    thread_local std::unique_ptr<Collation> collation;
    const std::string locale = CollationLocaleFromEnvironment();
    if (!collation || collation->LocaleName() != locale)
        collation = std::make_unique<Collation>(locale);
    return *collation;
}

int CompareEntries(std::string_view a, std::string_view b)
{
    return UserCollation().Compare(a, b);
}

}  // namespace darvelio
