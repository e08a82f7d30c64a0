#include "dictionary/collation.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>

#include <unicode/ucol.h>
#include <unicode/uiter.h>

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
    collator_ = ucol_open(icuLocale.c_str(), &status);
    if (U_FAILURE(status))
        throw std::runtime_error("No collation for locale " + icuLocale + ": " + u_errorName(status));
    ucol_setStrength(collator_, UCOL_SECONDARY);
    ucol_setAttribute(collator_, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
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

SortKeyPrefix Collation::KeyPrefix(std::string_view text) const
{
    UCharIterator iterator;
    uiter_setUTF8(&iterator, text.data(), IcuLength(text));
    uint32_t state[2] = {0, 0};
    uint8_t bytes[12] = {};
    UErrorCode status = U_ZERO_ERROR;
    ucol_nextSortKeyPart(collator_, &iterator, state, bytes, sizeof bytes, &status);
    SortKeyPrefix key;
    for (int i = 0; i < 8; ++i)
        key.high = key.high << 8 | bytes[i];
    for (int i = 8; i < 12; ++i)
        key.low = key.low << 8 | bytes[i];
    return key;
}

int Collation::CompareWithPrefixes(std::string_view a, const SortKeyPrefix& keyA,
                                   std::string_view b, const SortKeyPrefix& keyB) const
{
    // A sort key prefix is the start of the full sort key, whose order is the collation's.
    if (keyA < keyB)
        return -1;
    if (keyB < keyA)
        return 1;
    return Compare(a, b);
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
