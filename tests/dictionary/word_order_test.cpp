// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dictionary/collation.h"
#include "dictionary/dictionary_error.h"
#include "dictionary/word_order.h"
#include "support/reference_bisection.h"
#include "support/scoped_locale.h"

namespace darvelio {
namespace {

using testing::ScopedLocale;

std::string Lines(const std::vector<std::string>& entries)
{
    std::string text;
    for (const std::string& entry : entries)
        text += entry + "\n";
    return text;
}

WordList SortedList(const std::vector<std::string>& entries)
{
    WordList list;
    list.LoadFromBytes(Lines(entries));
    SortEntries(list);
    return list;
}

std::int32_t ReferencePosition(const WordList& list, std::string_view word)
{
    return testing::ReferencePosition(list.Count(), word, [&](std::int32_t i) { return list.EntryView(i); });
}

TEST(SortEntries, OrdersByTheUsersCollationAndKeepsEveryEntry)
{
    ScopedLocale scoped("de_DE.UTF-8");
    const WordList list = SortedList(
        {"zebro ;Zebra", "Äpfel ;pomoj", "domoj ;Häuser", "", "apfel ;pomo", "domo ;Haus", "Domo ;Haus", "Bach ;rivereto"});
    ASSERT_EQ(list.Count(), 8);
    EXPECT_TRUE(list.Sorted());
    const std::vector<std::string> expected = {"", "apfel ;pomo", "Äpfel ;pomoj", "Bach ;rivereto",
                                               "domo ;Haus", "domo ;Haus", "domoj ;Häuser", "zebro ;Zebra"};
    auto entry = list.begin();
    for (const std::string& line : expected)
        EXPECT_EQ(CompareEntries(*entry++, line), 0) << line;
}

TEST(SortEntries, LocalesCanOrderTheSameFileDifferently)
{
    const std::vector<std::string> entries = {"zebro ;Zebra", "ärlig ;honesta"};
    ScopedLocale german("de_DE.UTF-8");
    EXPECT_EQ(SortedList(entries).Entry(0), "ärlig ;honesta");
    ScopedLocale swedish("sv_SE.UTF-8");
    EXPECT_EQ(SortedList(entries).Entry(0), "zebro ;Zebra");
}

TEST(LookUpIndex, LandsWhereTheWordBelongs)
{
    ScopedLocale scoped("de_DE.UTF-8");
    const WordList list = SortedList({"domo ;Haus", "dómo ;Kuppel", "hunda ;hündisch", "hundo ;Hund",
                                      "hundoj ;Hunde", "kato ;Katze", "zebro ;Zebra"});
    struct Case { const char* word; std::int32_t index; };
    const Case cases[] = {
        {"", 0},
        {"a", 0},
        {"domo", 0},
        // The whole line counts: "dómo" is a prefix of no entry and sorts before "domo ;Haus".
        {"dómo", 0},
        {"dómo ;K", 1},
        {"hund", 2},
        {"hundo", 3},
        {"HUNDO", 3},
        {"hundo ;Hund", 3},
        {"HUNDO ;hund", 3},
        {"hundo ;Hunde", 4},
        {"kat", 5},
        {"zebro ;Zebra", 6},
        {"zz", 6},
        {"\xFF\xFE", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LookUpIndex(list, list.Count(), c.word), c.index) << c.word;
        EXPECT_EQ(LookUpIndex(list, list.Count(), c.word), std::min(ReferencePosition(list, c.word), list.Count() - 1));
    }
    EXPECT_FALSE(FindPosition(list, "zz").found);
    EXPECT_EQ(FindPosition(list, "zz").position, 7);
    EXPECT_TRUE(FindPosition(list, "Hundo ;HUND").found);
}

TEST(LookUpIndex, TheFirstEqualProbeWins)
{
    ScopedLocale scoped("C");
    // Entries 6, 7 and 8 equal the word; probes are 4, then 7.
    const WordList ten = SortedList({"a", "b", "c", "d", "e", "f", "w", "W", "w", "z"});
    EXPECT_EQ(FindPosition(ten, "w").position, 7);
    EXPECT_TRUE(FindPosition(ten, "w").found);
    // Empty lines sort first, and the empty word lands on one of them.
    EXPECT_EQ(LookUpIndex(SortedList({"c", "", "a", "", "b"}), 5, ""), 0);
    EXPECT_EQ(LookUpIndex(SortedList({"x", "", ""}), 3, ""), 1);
}

TEST(LookUpIndex, SmallListsAndTheStoredCount)
{
    ScopedLocale scoped("C");
    const WordList empty = SortedList({});
    const WordList one = SortedList({"domo ;Haus"});
    for (const char* word : {"", "a", "domo", "zzz"}) {
        EXPECT_EQ(LookUpIndex(empty, 0, word), -1) << word;
        EXPECT_EQ(LookUpIndex(one, 1, word), 0) << word;
    }
    WordList marked;
    marked.MarkEmptySorted();
    EXPECT_EQ(LookUpIndex(marked, 0, "a"), -1);
}

TEST(FindPosition, AnUnsortedListIsAnError)
{
    WordList list;
    list.LoadFromBytes("b\na\n");
    try {
        FindPosition(list, "a");
        FAIL() << "no error";
    } catch (const DictionaryError& error) {
        EXPECT_STREQ(error.what(), "Cannot use find on unsorted list");
    }
    WordList notEmpty;
    notEmpty.LoadFromBytes("a\n");
    notEmpty.MarkEmptySorted();
    EXPECT_FALSE(notEmpty.Sorted());
}

TEST(LookUpIndex, AgreesWithTheBisectionOnCompareEntriesForManyWords)
{
    ScopedLocale scoped("de_DE.UTF-8");
    // Words sharing long prefixes, case variants, accents, duplicates and bad bytes,
    // so that sort keys tie often.
    std::mt19937 random(7);
    const std::vector<std::string> pieces = {"a", "A", "ä", "Ä", "b", "ss", "ß", "e", "é", " ", " ;", ";",
                                             "-", "x", "cx", "ĉ", "\x80", "zz", "Abend"};
    const auto makeWord = [&] {
        std::string word;
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i)
            word += pieces[random() % pieces.size()];
        return word;
    };
    std::vector<std::string> entries;
    for (int i = 0; i < 3000; ++i)
        entries.push_back(makeWord());
    const WordList list = SortedList(entries);
    ASSERT_EQ(list.Count(), 3000);
    const auto unordered = std::adjacent_find(list.begin(), list.end(), [](std::string_view a, std::string_view b) {
        return CompareEntries(a, b) > 0;
    });
    ASSERT_EQ(unordered, list.end()) << "entry " << unordered - list.begin() << " sorts after the next";
    for (int i = 0; i < 3000; ++i) {
        const std::string word = i % 2 ? makeWord() : entries[static_cast<std::size_t>(i)];
        ASSERT_EQ(FindPosition(list, word).position, ReferencePosition(list, word)) << word;
    }
}

}  // namespace
}  // namespace darvelio
