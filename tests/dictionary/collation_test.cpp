#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/collation.h"
#include "support/scoped_locale.h"

namespace darvelio {
namespace {

using testing::ScopedLocale;

TEST(CollationLocale, ComesFromTheFirstNonEmptyVariableWithoutCodeset)
{
    struct Case { const char* all; const char* collate; const char* lang; const char* locale; };
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de_DE"},
        {"eo.UTF-8", nullptr, "de_DE.UTF-8", "eo"},
        {"", "sv_SE.UTF-8", "de_DE.UTF-8", "sv_SE"},
        {nullptr, nullptr, "de_DE.UTF-8@euro", "de_DE"},
        {nullptr, nullptr, "de_AT@euro", "de_AT"},
        {nullptr, nullptr, "C", "root"},
        {nullptr, nullptr, "C.UTF-8", "root"},
        {nullptr, "POSIX", "de_DE.UTF-8", "root"},
        {nullptr, nullptr, nullptr, "root"},
        {"", "", "", "root"},
    };
    for (const Case& c : cases) {
        ScopedLocale scoped(c.lang);
        ScopedLocale::Set("LC_ALL", c.all);
        ScopedLocale::Set("LC_COLLATE", c.collate);
        EXPECT_EQ(CollationLocaleFromEnvironment(), c.locale) << (c.lang ? c.lang : "(no LANG)");
    }
}

// Pairs with the order CompareEntries must give, under each of these locales.
class CollationRules : public ::testing::TestWithParam<const char*> {};

TEST_P(CollationRules, IgnoreCaseKeepAccentsAndCountEveryCharacter)
{
    ScopedLocale scoped(GetParam());
    struct Case { std::string a, b; int order; };
    const Case cases[] = {
        {"Domo", "domo", 0},
        {"DOMO ;HAUS", "domo ;Haus", 0},
        {"straße", "STRASSE", 1},
        {"domo", "dómo", -1},
        {"Apfel", "Äpfel", -1},
        {"domo ", "domo ;Haus", -1},
        {"domo", "domo ;Haus", -1},
        {"domo ;Haus", "domoj ;Häuser", -1},
        {"", " ", -1},
        {"", "a", -1},
        {"", "", 0},
        {"a-b", "ab", -1},
        // Malformed UTF-8 compares as U+FFFD.
        {"a\x80", "a\xEF\xBF\xBD", 0},
        {"\xC4", "\xEF\xBF\xBD", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareEntries(c.a, c.b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(CompareEntries(c.b, c.a), -c.order) << c.b << " vs " << c.a;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, CollationRules, ::testing::Values("de_DE.UTF-8", "C", "eo.UTF-8"));

TEST(CollationRules, FollowTheUsersLocale)
{
    // Swedish sorts ä after z, German beside a.
    {
        ScopedLocale scoped("de_DE.UTF-8");
        EXPECT_EQ(CompareEntries("ärlig", "zebra"), -1);
    }
    {
        ScopedLocale scoped("sv_SE.UTF-8");
        EXPECT_EQ(CompareEntries("ärlig", "zebra"), 1);
    }
}

TEST(CollationKeys, PrefixesNeverContradictTheFullComparison)
{
    ScopedLocale scoped("de_DE.UTF-8");
    const Collation& collation = UserCollation();
    const std::vector<std::string> texts = {
        "", " ", "a", "A", "ab", "abc ;x", "Abendessen ;vespermangxo", "abendessen ;vespermanĝo",
        "Abendessen ;vespermangxo, vesperman", "Abendessen ;vespermangxo, vespermangxo", "Äbte",
        "domo", "domo ;Haus", "domoj ;Häuser", "\x80", "a\x80\x80", "a\xEF\xBF\xBD\xEF\xBF\xBD",
        "\xF0\x9F\x98\x80 ;ridetulo", "\xC4\x89", "cx", "ĉ", "zzzzzzzzzzzzzzzzzzzzzzzz",
        "zzzzzzzzzzzzzzzzzzzzzzzy", std::string("a\0b", 3), std::string("a\0c", 3), "straße", "strasse",
    };
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            EXPECT_EQ(collation.CompareWithPrefixes(a, collation.KeyPrefix(a), b, collation.KeyPrefix(b)),
                      collation.Compare(a, b))
                << a << " vs " << b;
        }
    }
}

}  // namespace
}  // namespace darvelio
