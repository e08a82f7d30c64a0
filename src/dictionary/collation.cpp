// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/collation.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#include "dictionary/character_ranks.h"
#include "dictionary/dictionary_error.h"
#include "dictionary/entry_collator.h"
#include "dictionary/locale_ranks.h"
#include "platform/platform.h"

#include <unicode/ucol.h>
#include <unicode/uiter.h>
#include <unicode/uloc.h>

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
    const std::string name = platform::UserLocaleName();
    // A POSIX name has its codeset after a dot and a modifier ("@euro") after an at
    // sign, where ICU reads keywords ("@collation=phonebook").
    const std::size_t at = name.find('@');
    std::string locale = name.substr(0, std::min(name.find('.'), at));
    // ICU reads "C" and "POSIX" as en_US_POSIX, whose tailoring makes case primary.
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return "root";
    UErrorCode status = U_ZERO_ERROR;
    if (locale.find('-') != std::string::npos) {
        // A BCP 47 tag, whose -u- keys ICU takes as keywords.
        std::replace(locale.begin(), locale.end(), '_', '-');
        char id[ULOC_FULLNAME_CAPACITY];
        const int32_t length = uloc_forLanguageTag(locale.c_str(), id, sizeof id, nullptr, &status);
        locale.assign(id, U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    }
    if (at != std::string::npos && name.find('=', at) != std::string::npos)
        locale += name.substr(at);
    // Only what chooses the one collation's rules stays: language, script, region and
    // the collation type. Other keywords would switch on numeric order, a case level
    // or another strength, against the rule that both lists are sorted by.
    const auto part = [&locale, &status](auto get) {
        char value[ULOC_FULLNAME_CAPACITY];
        const int32_t length = get(locale.c_str(), value, static_cast<int32_t>(sizeof value), &status);
        return U_SUCCESS(status) && status != U_STRING_NOT_TERMINATED_WARNING ? std::string(value, static_cast<std::size_t>(length))
                                                                               : std::string();
    };
    const std::string language = part(uloc_getLanguage);
    const std::string script = part(uloc_getScript);
    const std::string region = part(uloc_getCountry);
    const std::string type = part([](const char* id, char* value, int32_t capacity, UErrorCode* error) {
        return uloc_getKeywordValue(id, "collation", value, capacity, error);
    });
    if (U_FAILURE(status))
        return locale;  // a name ICU can't read, which collates as the root collation
    if (language.empty())
        return "root";
    std::string collationLocale = language;
    for (const std::string* subtag : {&script, &region}) {
        if (!subtag->empty())
            collationLocale += "_" + *subtag;
    }
    if (!type.empty())
        collationLocale += "@collation=" + type;
    return collationLocale;
}

Collation::Collation(const std::string& icuLocale) : locale_(icuLocale)
{
    UErrorCode status = U_ZERO_ERROR;
    collator_ = OpenEntryCollator(icuLocale.c_str(), &status);
    if (!collator_)
        throw CollationFailed(icuLocale, u_errorName(status));
    ranks_ = RanksOfLocale(locale_, collator_);
    for (UChar c = 0; c < weightless_.size(); ++c) {
        weightless_[c] = ranks_->rank[c] == 0 && !ranks_->beginsContraction[c] && !ranks_->continuesContraction[c] &&
                         ucol_strcoll(collator_, &c, 1, &c, 0) == UCOL_EQUAL;
    }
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

namespace {

// The ranks of eight bytes as a key word, for bytes that are characters of one rank
// each (the byte after them is read as the last one's follower); a zero byte for a
// character that weighs otherwise.
std::uint64_t PlainRanks(const CharacterRanks& ranks, const unsigned char* text)
{
    std::uint64_t word = 0;
    for (int index = 0; index < 8; ++index) {
        word = word << 8 | ranks.OneByteRank(text[index], ranks.safeFollower[text[index + 1]]);
    }
    return word;
}

// The number of bytes before the first zero byte of a key word, 8 where there is none.
int BytesBeforeZero(std::uint64_t word)
{
    constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t zeros = ~(((word & kLowBits) + kLowBits) | word | kLowBits);
    return std::countl_zero(zeros) / 8;
}

// The ranks of a text's characters one after the other: kEndOfText after the last,
// kUnknownCharacter for a character whose rank can't decide (unranked, or beginning
// a contraction before an unranked character), which ends what the ranks can tell.
class RankReader {
public:
    RankReader(const CharacterRanks& ranks, std::string_view text, std::size_t position = 0)
        : ranks_(&ranks), text_(text), position_(position)
    {
    }

    // Whether no rank of a character read is pending.
    bool Plain() const { return pending_ == 0; }
    std::size_t Position() const { return position_; }

    std::uint8_t Next()
    {
        if (pending_ != 0) {
            const std::uint8_t rank = pending_;
            pending_ = 0;
            return rank;
        }
        if (position_ >= text_.size())
            return kEndOfText;
        const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
        if (const std::uint8_t oneByte = ranks_->OneByteRankAt(bytes, position_, text_.size())) {
            ++position_;
            return oneByte;
        }
        const Character character = At(position_);
        if (character.rank == 0 ||
            (character.beginsContraction && position_ + character.length < text_.size() &&
             MayContract(position_ + character.length)))
            return kUnknownCharacter;
        position_ += character.length;
        pending_ = character.secondRank;
        return character.rank;
    }

private:
    struct Character {
        std::uint8_t rank;
        std::uint8_t secondRank;
        bool beginsContraction;
        std::size_t length;  // bytes
    };

    Character At(std::size_t position) const
    {
        const auto lead = static_cast<unsigned char>(text_[position]);
        if (lead < 0x80)
            return {ranks_->rank[lead], ranks_->secondRank[lead], ranks_->beginsContraction[lead], 1};
        if (lead >= 0xC2 && lead <= 0xDF && position + 1 < text_.size()) {
            const auto trail = static_cast<unsigned char>(text_[position + 1]);
            const char32_t code = (lead & 0x1Fu) << 6 | (trail & 0x3Fu);
            if ((trail & 0xC0) == 0x80 && code < CharacterRanks::kLimit)
                return {ranks_->rank[code], ranks_->secondRank[code], ranks_->beginsContraction[code], 2};
        }
        return {0, 0, false, 1};
    }

    // Whether the character at position may continue a contraction begun before it.
    bool MayContract(std::size_t position) const
    {
        const auto lead = static_cast<unsigned char>(text_[position]);
        if (lead < 0x80)
            return ranks_->rank[lead] == 0 || ranks_->continuesContraction[lead];
        const Character character = At(position);
        if (character.rank == 0)
            return true;
        const char32_t code = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(text_[position + 1]) & 0x3Fu);
        return ranks_->continuesContraction[code];
    }

    const CharacterRanks* ranks_;
    std::string_view text_;
    std::size_t position_;
    std::uint8_t pending_ = 0;  // the second rank of the last character
};

}  // namespace

int Collation::Order(std::string_view a, std::string_view b) const
{
    const CharacterRanks& ranks = *ranks_;
    // Equal characters at the start have equal ranks, as far as they are plain ones:
    // they are skipped as a whole. The first difference is found eight bytes at a time.
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t differs = 0;
    for (; differs + 8 <= shorter; differs += 8) {
        std::uint64_t wordA;
        std::uint64_t wordB;
        std::memcpy(&wordA, a.data() + differs, sizeof wordA);
        std::memcpy(&wordB, b.data() + differs, sizeof wordB);
        if (wordA != wordB)
            break;
    }
    while (differs < shorter && a[differs] == b[differs])
        ++differs;
    // The plain characters of that common start, eight at a time where the byte after
    // the eight is common too, so that each follower is the same in both texts.
    const auto* bytesA = reinterpret_cast<const unsigned char*>(a.data());
    std::size_t same = 0;
    while (same + 8 < differs) {
        const int plain = BytesBeforeZero(PlainRanks(ranks, bytesA + same));
        same += static_cast<std::size_t>(plain);
        if (plain < 8)
            break;
    }
    // The last common byte's follower differs between the texts: it is no safe one.
    while (same < differs &&
           ranks.OneByteRank(bytesA[same], same + 1 < differs && ranks.safeFollower[bytesA[same + 1]]) != 0)
        ++same;
    RankReader left(ranks, a, same);
    RankReader right(ranks, b, same);
    for (;;) {
        const std::uint8_t x = left.Next();
        const std::uint8_t y = right.Next();
        if (x == kUnknownCharacter || y == kUnknownCharacter)
            return Compare(a, b);
        if (x != y)
            return x < y ? -1 : 1;  // the end of a text is the least rank
        if (x == kEndOfText)
            return a == b ? 0 : Compare(a, b);  // equal weights: accents decide
    }
}

namespace {

// The first ranked bytes of a key word, the end of the text after them.
std::uint64_t EndedAfter(std::uint64_t word, std::size_t ranked)
{
    if (ranked >= 8)
        return word;
    const std::uint64_t kept = ranked == 0 ? 0 : ~std::uint64_t{0} << (8 * (8 - ranked));
    return (word & kept) | (0x0101010101010101u * kEndOfText & ~kept);
}

// The key of a text's first kLength characters as far as each is a character of one
// rank in its one byte, as most text is, and how far that is: kLength where the key is
// whole (the end of a shorter text included). The bytes are looked up side by side,
// without a branch on what they are.
int PlainKey(const CharacterRanks& ranks, const unsigned char* text, std::size_t size, SortKeyPrefix& key)
{
    constexpr std::size_t kLength = SortKeyPrefix::kLength;
    // A short text is looked at in a copy in which spaces follow its end; the key
    // ends after the text whatever they weigh.
    unsigned char padded[kLength + 1];
    if (size <= kLength) {
        std::memcpy(padded, text, size);
        std::memset(padded + size, ' ', kLength + 1 - size);
        text = padded;
    }
    key.high = EndedAfter(PlainRanks(ranks, text), size);
    key.low = EndedAfter(PlainRanks(ranks, text + 8), size > 8 ? size - 8 : 0);
    const int ranked = BytesBeforeZero(key.high);
    return ranked < 8 ? ranked : 8 + BytesBeforeZero(key.low);
}

}  // namespace

SortKeyPrefix Collation::KeyPrefix(std::string_view text, int fromDepth) const
{
    const CharacterRanks& ranks = *ranks_;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t position = 0;
    // Most characters are ASCII ones of one byte: their ranks come straight from the bytes.
    while (fromDepth > 0 && position < size && ranks.OneByteRankAt(bytes, position, size) != 0)
        ++position, --fromDepth;
    RankReader reader(ranks, text, position);
    for (; fromDepth > 0; --fromDepth)
        reader.Next();
    // The ranks of the plain characters at the start, one byte each; the rest one
    // character after the other.
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    int index = 0;
    if (reader.Plain()) {
        position = reader.Position();
        SortKeyPrefix plain;
        index = PlainKey(ranks, bytes + position, size - position, plain);
        if (index == SortKeyPrefix::kLength)
            return plain;
        if (index > 0)
            high = index >= 8 ? plain.high : plain.high >> (64 - 8 * index);
        if (index > 8)
            low = plain.low >> (64 - 8 * (index - 8));
        reader = RankReader(ranks, text, position + static_cast<std::size_t>(index));
    }
    std::uint8_t fill = kEndOfText;
    for (; index < SortKeyPrefix::kLength; ++index) {
        const std::uint8_t rank = reader.Next();
        if (rank <= kEndOfText) {
            fill = rank;
            break;
        }
        if (index < 8)
            high = high << 8 | rank;
        else
            low = low << 8 | rank;
    }
    for (; index < SortKeyPrefix::kLength; ++index) {
        if (index < 8)
            high = high << 8 | fill;
        else
            low = low << 8 | fill;
    }
    return {high, low};
}

std::string Collation::KeyStart(std::string_view text) const
{
    // Counted as far as they can still be more than half of the text.
    std::size_t weightless = 0;
    for (std::size_t i = 1; i < text.size() && i - weightless <= text.size() / 2; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        weightless += byte < 0x80 && weightless_[byte] && text[i - 1] == text[i] ? 1 : 0;
    }
    std::string shortened;
    if (weightless > text.size() / 2) {
        // Each run of one weightless character as one of it.
        shortened.reserve(text.size() - weightless);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (i == 0 || !(byte < 0x80 && weightless_[byte] && text[i - 1] == text[i]))
                shortened += text[i];
        }
        text = shortened;
    }
    UCharIterator iterator;
    uiter_setUTF8(&iterator, text.data(), IcuLength(text));
    std::uint32_t state[2] = {0, 0};
    std::string key(kKeyStartBytes, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucol_nextSortKeyPart(collator_, &iterator, state, reinterpret_cast<uint8_t*>(key.data()),
                                                static_cast<int32_t>(kKeyStartBytes), &status);
    if (U_FAILURE(status))
        throw CollationFailed(locale_, u_errorName(status));
    key.resize(static_cast<std::size_t>(length));
    return key;
}

int OrderByKeyStarts(std::string_view a, std::string_view b)
{
    const int common = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    if (common != 0)
        return common < 0 ? -1 : 1;
    if (a.size() == Collation::kKeyStartBytes && b.size() == Collation::kKeyStartBytes)
        return 2;
    // At least one key is whole, and a whole key that is the start of another sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

const CharacterRanks& Collation::Ranks() const
{
    return *ranks_;
}

std::uint8_t Collation::RankAt(std::string_view text, int depth) const
{
    RankReader reader(*ranks_, text);
    for (int skipped = 0; skipped < depth; ++skipped)
        reader.Next();
    return reader.Next();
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
