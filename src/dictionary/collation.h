#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct UCollator;

namespace darvelio {

// The first bytes of an ICU sort key, packed so that comparing two prefixes is two
// integer comparisons. Prefixes that differ order their strings; equal prefixes
// leave the decision to a full comparison.
struct SortKeyPrefix {
    std::uint64_t high = 0;
    std::uint32_t low = 0;

    friend auto operator<=>(const SortKeyPrefix&, const SortKeyPrefix&) = default;
};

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
    // Same result as Compare, using the prefixes first.
    int CompareWithPrefixes(std::string_view a, const SortKeyPrefix& keyA,
                            std::string_view b, const SortKeyPrefix& keyB) const;

    const std::string& LocaleName() const { return locale_; }

private:
    std::string locale_;
    UCollator* collator_ = nullptr;
};

// The collation of the user's locale as the environment names it now, one instance
// per thread.
const Collation& UserCollation();

// Orders two entry lines: -1 when a sorts before b, 0 when equal, +1 after.
int CompareEntries(std::string_view a, std::string_view b);

}  // namespace darvelio
