// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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
        // Language, script, region and the collation type stay; keys of BCP 47 names
        // and ICU keywords that would switch numeric order, case or strength go.
        {nullptr, nullptr, "de-u-kn-true", "de"},
        {nullptr, nullptr, "de-DE-u-kc-true", "de_DE"},
        {nullptr, nullptr, "de-u-kh-true.UTF-8", "de"},
        {nullptr, nullptr, "de-u-ks-level1-vt-0061", "de"},
        {nullptr, nullptr, "de-DE-u-co-phonebk-kn-true", "de_DE@collation=phonebook"},
        {nullptr, nullptr, "sr-Latn-RS", "sr_Latn_RS"},
        {nullptr, nullptr, "sr_Latn_RS.UTF-8", "sr_Latn_RS"},
        {nullptr, nullptr, "de_DE@collation=phonebook;colNumeric=yes", "de_DE@collation=phonebook"},
        {nullptr, nullptr, "de_DE@colCaseLevel=on;colStrength=primary", "de_DE"},
        {nullptr, nullptr, "es_ES.UTF-8@collation=traditional", "es_ES@collation=traditional"},
        {nullptr, nullptr, "en-US-u-va-posix", "en_US"},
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

// Keys in the locale's name that would change the one collation are not taken: case
// stays ignored, digits are compared one by one, and no key makes the collation fail.
TEST(CollationRules, IgnoreKeysOfTheLocaleNameThatChangeTheRule)
{
    for (const char* lang : {"de-u-kn-true", "de-u-kc-true", "de-u-kh-true", "de-u-vt-0061", "de-u-ks-level1",
                             "de_DE@colCaseLevel=on", "de-DE-u-kf-upper-kc-true"}) {
        ScopedLocale scoped(lang);
        EXPECT_EQ(CompareEntries("Domo ;A", "domo ;A"), 0) << lang;
        EXPECT_EQ(CompareEntries("domo", "d\xC3\xB3mo"), -1) << lang;
        EXPECT_EQ(CompareEntries("10", "9"), -1) << lang;
        EXPECT_EQ(CompareEntries("a-b", "ab"), -1) << lang;
    }
}

// A letter with an accent followed by a combining mark can make a contraction of
// another letter in some locales (Vietnamese: o with grave and a horn is ờ): the
// ranks then must not decide on the letter before the mark.
TEST(CollationKeys, NeverDecideBeforeACombiningMarkThatMayContract)
{
    const std::vector<std::string> marks = {"\xCC\x80", "\xCC\x81", "\xCC\x82", "\xCC\x83", "\xCC\x86",
                                            "\xCC\x89", "\xCC\x9B", "\xCC\xA3", "\xCC\x88", "\xCC\x8A"};
    const std::vector<std::string> letters = {"a", "\xC3\xA0", "\xC3\xA2", "\xC4\x83", "e", "\xC3\xAA",
                                              "o", "\xC3\xB2", "\xC3\xB3", "\xC3\xB4", "\xC6\xA1", "u",
                                              "\xC3\xB9", "\xC6\xB0", "\xC3\xA4", "\xC3\xB6", "\xC3\xBC",
                                              "\xC3\xA5", "i", "\xC3\xAC", "y", "d", "\xC4\x91"};
    for (const char* locale : {"vi", "vi@collation=search", "ko@collation=search", "sv@collation=search",
                               "de@collation=search", "root@collation=search", "cs", "da", "sv", "de_DE", "root"}) {
        const Collation collation(locale);
        std::vector<std::string> texts;
        for (const std::string& letter : letters) {
            texts.push_back("h" + letter + "i");
            for (const std::string& mark : marks)
                texts.push_back("h" + letter + mark + "i");
        }
        for (const std::string& a : texts) {
            const SortKeyPrefix keyA = collation.KeyPrefix(a);
            for (const std::string& b : texts) {
                const int order = collation.Compare(a, b);
                ASSERT_EQ(collation.Order(a, b), order) << locale << ": " << a << " vs " << b;
                const int byKeys = OrderByKeys(keyA, collation.KeyPrefix(b));
                if (byKeys != 0) {
                    ASSERT_EQ(byKeys, order) << locale << ": keys of " << a << " vs " << b;
                }
            }
        }
    }
    const Collation vietnamese("vi");
    EXPECT_EQ(vietnamese.Order("h\xC6\xA1i", "h\xC3\xB2\xCC\x9Bi"), -1);
}

// A locale ICU can't open as named (a first part of twelve letters or more) collates as
// ICU's root collation, just as a well-formed name of a locale that ICU doesn't know.
TEST(CollationRules, FallBackToTheRootCollationForLocalesIcuCannotOpen)
{
    const Collation root("root");
    const char* pairs[][2] = {
        {"ärlig", "zebra"}, {"Domo", "domo"}, {"domo", "dómo"}, {"domo ;Haus", "domoj ;Häuser"},
        {"ch", "cz"},       {"", " "},        {"a-b", "ab"},    {"ĉevalo", "cevalo"},
    };
    for (const char* locale : {"abcdefghijkl", "xxxxxxxxxxxx", "abcdefghijklmnopqrstuvwxyz", "abcdefghijkl_DE", "xx_YY"}) {
        const Collation collation(locale);
        EXPECT_EQ(collation.LocaleName(), locale);
        for (const auto& [a, b] : pairs) {
            EXPECT_EQ(collation.Compare(a, b), root.Compare(a, b)) << locale << ": " << a << " vs " << b;
            EXPECT_EQ(collation.Order(a, b), root.Order(a, b)) << locale << ": " << a << " vs " << b;
        }
    }
}

// Keys and ranks decide only where the full comparison agrees, in locales with
// contractions (cs "ch", da "aa", es "ll", ca "l·"), letters of their own (sv "ä"),
// expansions ("ß", "æ", "ĳ", "ǆ") and ignorable or combining characters.
class CollationKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(CollationKeys, NeverContradictTheFullComparison)
{
    ScopedLocale scoped(GetParam());
    const Collation& collation = UserCollation();
    const std::vector<std::string> pieces = {
        "a", "A", "b", "c", "C", "h", "ch", "Ch", "s", "ss", "\xC3\x9F", "e", "\xC3\xA9", "e\xCC\x81", "a\xCC\x88",
        "\xC3\xA4", "\xC3\x84", "\xC3\xA5", "aa", "o", "\xC3\xB6", "\xC3\xB8", "\xC3\xA6", "\xC3\x86", "ae", "z", "y",
        "\xC3\xBC", " ", " ;", ";", "-", "'", "~", "\xC2\xA0", "\xC2\xAD", "\t", std::string(1, '\0'), "\x80", "\xC4",
        "\xF0\x9F\x98\x80", "\xC4\x89", "cx", "1", "10", "\xC5\x82", "l", "L", "ll", "l\xC2\xB7", "L\xC2\xB7", "\xC5\x80",
        "\xC4\xB3", "ij", "\xC7\x86", "dz", "\xC3\x9E", "\xC5\x93", "oe", "Abend", "i", "\xC4\xB1", "I", "\xCE\xA9"};
    std::mt19937 random(11);
    std::vector<std::string> texts = {"", " ", "zzzzzzzzzzzzzzzz", "zzzzzzzzzzzzzzzzz", "abcdefghijklmnopq",
                                      "abcdefghijklmnop", "Stra\xC3\x9F" "e ;strato", "Strasse ;strato"};
    for (int i = 0; i < 400; ++i) {
        std::string text;
        for (int length = static_cast<int>(random() % 20); length > 0; --length)
            text += pieces[random() % pieces.size()];
        texts.push_back(text);
    }
    std::vector<SortKeyPrefix> keys;
    for (const std::string& text : texts)
        keys.push_back(collation.KeyPrefix(text));
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = 0; b < texts.size(); ++b) {
            const int order = collation.Compare(texts[a], texts[b]);
            ASSERT_EQ(collation.Order(texts[a], texts[b]), order) << texts[a] << " vs " << texts[b];
            const int byKeys = OrderByKeys(keys[a], keys[b]);
            if (byKeys != 0) {
                ASSERT_EQ(byKeys, order) << texts[a] << " vs " << texts[b];
            }
        }
    }
}

TEST_P(CollationKeys, AreTheRanksOfTheTextFromWhereTheyStart)
{
    ScopedLocale scoped(GetParam());
    const Collation& collation = UserCollation();
    for (const std::string text : {"", "domo ;Haus", "Stra\xC3\x9F" "enbahnhaltestelle ;tramhaltejo", "\xC4\xB3sbaan",
                                   "chata ;Hütte", "aabenraa", "l\xC2\xB7lum", "a\xF0\x9F\x98\x80" "b",
                                   // Where the key's sixteenth character begins a contraction, or ends the text.
                                   "l", "al", "abcdefghijkmnopl", "abcdefghijkmnopll", "abcdefghijkmnopch",
                                   "abcdefghijkmnopaa", "abcdefghijkmnopl\xC2\xB7", "abcdefghijkmnop\xC3\xA4"}) {
        std::vector<std::uint8_t> ranks;
        while (ranks.empty() || ranks.back() > kEndOfText)
            ranks.push_back(collation.RankAt(text, static_cast<int>(ranks.size())));
        // After the end, or after the first rank that can't decide, the same byte fills the key.
        for (int from = 0; from < static_cast<int>(ranks.size()); ++from) {
            const SortKeyPrefix key = collation.KeyPrefix(text, from);
            for (int i = 0; i < SortKeyPrefix::kLength; ++i) {
                const std::size_t index = std::min(static_cast<std::size_t>(from + i), ranks.size() - 1);
                EXPECT_EQ(key.ByteAt(i), ranks[index]) << GetParam() << ": " << text << " from " << from << " at " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, CollationKeys,
                         ::testing::Values("de_DE.UTF-8", "C", "eo.UTF-8", "sv_SE.UTF-8", "cs_CZ.UTF-8", "da_DK.UTF-8",
                                           "tr_TR.UTF-8", "es_ES@collation=traditional", "fr_CA.UTF-8"));

TEST(CollationKeys, RankPlainLettersAndStopAtUnknownCharacters)
{
    ScopedLocale scoped("de_DE.UTF-8");
    const Collation& collation = UserCollation();
    const SortKeyPrefix domo = collation.KeyPrefix("domo ;Haus");
    EXPECT_TRUE(domo.Complete());
    EXPECT_EQ(collation.KeyPrefix("DOMO ;HAUS"), domo);
    EXPECT_EQ(collation.KeyPrefix("d\xC3\xB3mo ;Haus"), domo);  // accents wait for the full comparison
    EXPECT_FALSE(collation.KeyPrefix("\xF0\x9F\x98\x80").Complete());
    EXPECT_EQ(collation.KeyPrefix("ab\x80").ByteAt(2), kUnknownCharacter);
    EXPECT_EQ(collation.KeyPrefix("ab").ByteAt(2), kEndOfText);
    // Where a letter begins a contraction, the key stops before it when what follows may complete it.
    ScopedLocale swedish("sv_SE.UTF-8");
    EXPECT_EQ(UserCollation().KeyPrefix("ba\xCC\x88").ByteAt(1), kUnknownCharacter);
}

TEST(CollationKeys, RankEveryCharacterOfPlainDictionaryLines)
{
    // Otherwise sorting would fall back to full comparisons and be slow. The capital L
    // and ß are among the letters that contractions or expansions could hide.
    for (const char* locale : {"de_DE.UTF-8", "eo.UTF-8", "C", "sv_SE.UTF-8", "en_US.UTF-8"}) {
        ScopedLocale scoped(locale);
        for (const char* line : {"cxarma ;reizend", "Abendessen ;vespermangxo", "M\xC3\xA4""dchen ;knabino",
                                 "Lernen ;lerni", "Stra\xC3\x9F""e ;strato", "kisi ;k\xC3\xBCssen, Kuss"})
            EXPECT_TRUE(UserCollation().KeyPrefix(line).Complete()) << locale << ": " << line;
    }
}

}  // namespace
}  // namespace darvelio
