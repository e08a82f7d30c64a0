#include "dictionary/collation.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <vector>
#include <cstdlib>
#include <stdexcept>

#include <unicode/ucol.h>
#include <unicode/uset.h>

namespace darvelio {

namespace {

int32_t IcuLength(std::string_view text)
{
    return text.size() > INT32_MAX ? INT32_MAX : static_cast<int32_t>(text.size());
}

// Ranks start above the bytes that mark an unknown character and the end of the text.
constexpr int kLowestRank = SortKeyPrefix::kEndOfText + 1;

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
    collator_ = ucol_open(icuLocale.c_str(), &status);
    if (U_FAILURE(status))
        throw std::runtime_error("No collation for locale " + icuLocale + ": " + u_errorName(status));
    ucol_setStrength(collator_, UCOL_SECONDARY);
    ucol_setAttribute(collator_, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    RankSimpleCharacters();
}

Collation::~Collation()
{
    ucol_close(collator_);
}

int Collation::Compare(std::string_view a, std::string_view b) const
{
    UErrorCode status = U_ZERO_ERROR;
    return Sign(ucol_strcollUTF8(collator_, a.data(), IcuLength(a), b.data(), IcuLength(b), &status));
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

void Collation::RankSimpleCharacters()
{
    UErrorCode status = U_ZERO_ERROR;
    USet* contractions = uset_openEmpty();
    USet* expansions = uset_openEmpty();
    ucol_getContractionsAndExpansions(collator_, contractions, expansions, true, &status);
    UCollator* primary = ucol_clone(collator_, &status);
    if (U_FAILURE(status)) {
        uset_close(contractions);
        uset_close(expansions);
        ucol_close(primary);
        return;  // no character is ranked: every comparison goes the full way
    }
    ucol_setStrength(primary, UCOL_PRIMARY);

    // A character inside a contraction or a context may weigh differently beside its
    // neighbours and is never ranked. One that only begins contractions weighs as
    // itself unless an unranked character follows, which the key checks.
    std::array<bool, kRankedCharacterLimit> insideContraction{};
    std::array<bool, kRankedCharacterLimit> beginsContraction{};
    for (int32_t item = 0; item < uset_getItemCount(contractions); ++item) {
        UChar32 start = 0;
        UChar32 end = 0;
        UChar text[64];
        UErrorCode itemStatus = U_ZERO_ERROR;
        const int32_t length = uset_getItem(contractions, item, &start, &end, text, 64, &itemStatus);
        if (length == 0) {
            for (UChar32 c = start; c <= end && c < static_cast<UChar32>(kRankedCharacterLimit); ++c)
                insideContraction[static_cast<std::size_t>(c)] = true;
        }
        for (int32_t i = 0; i < length && i < 64; ++i) {
            if (text[i] < kRankedCharacterLimit)
                (i == 0 ? beginsContraction : insideContraction)[text[i]] = true;
        }
    }

    const auto primaryOrder = [primary](UChar a, UChar b) { return ucol_strcoll(primary, &a, 1, &b, 1); };
    std::vector<UChar> singles;     // one collation element with a primary weight
    std::vector<UChar> expanding;   // more elements; ranked only where equal to a single
    for (UChar c = 0x20; c < kRankedCharacterLimit; ++c) {
        if ((c > 0x7E && c < 0xA0) || insideContraction[c])
            continue;
        if (ucol_strcoll(primary, &c, 1, &c, 0) == UCOL_EQUAL)
            continue;  // ignorable at the primary level
        (uset_contains(expansions, c) ? expanding : singles).push_back(c);
    }
    std::stable_sort(singles.begin(), singles.end(),
                     [&](UChar a, UChar b) { return primaryOrder(a, b) == UCOL_LESS; });
    int rank = kLowestRank - 1;
    for (std::size_t i = 0; i < singles.size() && rank < 255; ++i) {
        if (i == 0 || primaryOrder(singles[i - 1], singles[i]) != UCOL_EQUAL)
            ++rank;
        rank_[singles[i]] = static_cast<std::uint8_t>(rank);
    }
    for (UChar c : expanding) {
        const auto same = std::lower_bound(singles.begin(), singles.end(), c,
                                           [&](UChar a, UChar b) { return primaryOrder(a, b) == UCOL_LESS; });
        if (same != singles.end() && primaryOrder(*same, c) == UCOL_EQUAL)
            rank_[c] = rank_[*same];
    }
    for (UChar c = 0; c < kRankedCharacterLimit; ++c)
        beginsContraction_[c] = beginsContraction[c] && rank_[c] != 0;
    ucol_close(primary);
    uset_close(contractions);
    uset_close(expansions);
}

Collation::Decoded Collation::DecodeAt(std::string_view text, std::size_t position) const
{
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80)
        return {rank_[lead], beginsContraction_[lead], 1};
    if (lead >= 0xC2 && lead <= 0xDF && position + 1 < text.size()) {
        const auto trail = static_cast<unsigned char>(text[position + 1]);
        const char32_t character = (lead & 0x1Fu) << 6 | (trail & 0x3Fu);
        if ((trail & 0xC0) == 0x80 && character < kRankedCharacterLimit)
            return {rank_[character], beginsContraction_[character], 2};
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
