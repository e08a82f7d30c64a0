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
#include "support/temp_directory.h"
#include "support/scoped_locale.h"

namespace darvelio {
namespace {

using testing::ScopedLocale;

// Each entry is followed by LF, the form that LoadBytes splits back into the same lines.
std::string Lines(const std::vector<std::string>& entries)
{
    std::string text;
    for (const std::string& entry : entries)
        text += entry + "\n";
    return text;
}

// LoadBytes sorts by the collation of the locale current at the call, so set the locale first.
WordList SortedList(const std::vector<std::string>& entries)
{
    WordList list;
    list.LoadBytes(Lines(entries));
    return list;
}

// The designed bisection over the list's entries gives the expected position for FindPosition.
std::int32_t ReferencePosition(const WordList& list, std::string_view word)
{
    return testing::ReferencePosition(list.Count(), word, [&](std::int32_t i) { return list.EntryView(i); });
}

// Entries are compared with CompareEntries rather than by bytes, because "domo ;Haus" and "Domo
// ;Haus" compare equal and may come out in either order. The empty line sorts first.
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

// German sorts ä as a variant of a, so "ärlig" comes first; Swedish sorts ä after z. The later
// ScopedLocale governs while both are alive.
TEST(SortEntries, LocalesCanOrderTheSameFileDifferently)
{
    const std::vector<std::string> entries = {"zebro ;Zebra", "ärlig ;honesta"};
    ScopedLocale german("de_DE.UTF-8");
    EXPECT_EQ(SortedList(entries).Entry(0), "ärlig ;honesta");
    ScopedLocale swedish("sv_SE.UTF-8");
    EXPECT_EQ(SortedList(entries).Entry(0), "zebro ;Zebra");
}

// A file is read straight into the sorted list as long as its lines come in order; the
// first line out of order must hand every line before it to the sort.
TEST(SortEntries, ASortedLoadKeepsAFileInOrderAsItIsAndSortsAnyOtherWhole)
{
    ScopedLocale scoped("de_DE.UTF-8");
    const std::vector<std::string> inOrder = {"apfel ;pomo", "Äpfel ;pomoj", "Bach ;rivereto", "domo ;Haus",
                                              "Domo ;Haus", "domoj ;Häuser", "zebro ;Zebra"};
    // The files are: in order; in order but for the last line; in order but for the first line;
    // and scrambled.
    const std::vector<std::vector<std::string>> files = {
        inOrder,
        {"apfel ;pomo", "Äpfel ;pomoj", "Bach ;rivereto", "domo ;Haus", "Domo ;Haus", "zebro ;Zebra", "domoj ;Häuser"},
        {"zebro ;Zebra", "apfel ;pomo", "Äpfel ;pomoj", "Bach ;rivereto", "domo ;Haus", "Domo ;Haus", "domoj ;Häuser"},
        {"Bach ;rivereto", "apfel ;pomo", "domo ;Haus", "Äpfel ;pomoj", "zebro ;Zebra", "domoj ;Häuser", "Domo ;Haus"},
    };
    const testing::TempDirectory directory;
    for (const std::vector<std::string>& file : files) {
        WordList list;
        // Write returns the file's path, which Load reads.
        list.Load(directory.Write("deutsch.txt", Lines(file)));
        ASSERT_TRUE(list.Sorted());
        const std::vector<std::string> loaded(list.begin(), list.end());
        // Only a file already in order must come out byte for byte as written; sorting may swap
        // the equal "domo"/"Domo" entries.
        if (file == inOrder) {
            EXPECT_EQ(loaded, inOrder);
        }
        ASSERT_EQ(loaded.size(), inOrder.size()) << Lines(file);
        for (std::size_t i = 0; i < loaded.size(); ++i)
            EXPECT_EQ(CompareEntries(loaded[i], inOrder[i]), 0) << Lines(file) << "entry " << i << ": " << loaded[i];
        for (const std::string_view word : {"Apfel", "domo", "zz"})
            EXPECT_EQ(FindPosition(list, word).position, ReferencePosition(list, word)) << Lines(file) << word;
    }
}

// Without the "\xFF\xFE" case, every word here lands in the list, so LookUpIndex and the position
// agree.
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
        // LookUpIndex is the bisection's position capped at the last index: "zz" belongs at 7,
        // past the end, and LookUpIndex gives 6.
        EXPECT_EQ(LookUpIndex(list, list.Count(), c.word), std::min(ReferencePosition(list, c.word), list.Count() - 1));
    }
    // FindPosition itself is not capped: it reports position 7, equal to the count, with found
    // false.
    EXPECT_FALSE(FindPosition(list, "zz").found);
    EXPECT_EQ(FindPosition(list, "zz").position, 7);
    // Found, as an entry that differs only in case.
    EXPECT_TRUE(FindPosition(list, "Hundo ;HUND").found);
}

TEST(LookUpIndex, TheFirstEqualProbeWins)
{
    ScopedLocale scoped("C");
    // Entries 6, 7 and 8 equal the word; probes are 4, then 7.
    const WordList ten = SortedList({"a", "b", "c", "d", "e", "f", "w", "W", "w", "z"});
    // Ten entries: the bisection probes 4, then 7, and stops at 7 on the first equal probe, not at
    // 6 where the run starts.
    EXPECT_EQ(FindPosition(ten, "w").position, 7);
    EXPECT_TRUE(FindPosition(ten, "w").found);
    // Empty lines sort first, and the empty word lands on one of them.
    EXPECT_EQ(LookUpIndex(SortedList({"c", "", "a", "", "b"}), 5, ""), 0);
    // Sorted, this is "", "", "x"; the middle probe, 1, already equals "" and is returned.
    EXPECT_EQ(LookUpIndex(SortedList({"x", "", ""}), 3, ""), 1);
}

TEST(LookUpIndex, RunsOfEqualEntriesAnywhereLandOnTheFirstEqualProbe)
{
    // Runs that begin and end within groups of 16 entries, at their edges, at the ends
    // of the list, and span it whole.
    ScopedLocale scoped("C");
    for (const int count : {1, 2, 3, 15, 16, 17, 31, 33, 64, 130, 1000}) {
        for (const int first : {0, 1, 5, 15, 16, 17, 40, 999}) {
            for (const int end : {first + 1, first + 2, first + 15, first + 16, first + 33, count}) {
                // Skips combinations that fall outside the list or make an empty run.
                if (first >= count || end > count || end <= first)
                    continue;
                // Entries before first are "a", the run alternates "W" and "w", and the rest are
                // "z".
                std::vector<std::string> entries(static_cast<std::size_t>(count), "z");
                std::fill(entries.begin(), entries.begin() + first, "a");
                for (int i = first; i < end; ++i)
                    entries[static_cast<std::size_t>(i)] = i % 2 ? "w" : "W";
                const WordList list = SortedList(entries);
                for (const char* word : {"w", "W", "", "a", "b", "z", "zz"})
                    ASSERT_EQ(FindPosition(list, word).position, ReferencePosition(list, word))
                        << count << " entries, equal from " << first << " to " << end << ", word " << word;
            }
        }
    }
}

// An empty list gives -1 for every word; a one-entry list gives 0 for every word. MarkEmptySorted
// makes a never-loaded list usable for lookup.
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

TEST(LookUpIndexInBoth, GivesWhatTwoLookupsGive)
{
    ScopedLocale scoped("de_DE.UTF-8");
    std::vector<std::string> german;
    std::vector<std::string> esperanto;
    // 7 and 11 share no factor with 3000, so i*7 % 3000 and i*11 % 3000 each visit every number
    // once. This gives 3000 distinct entries per list in scrambled order.
    for (int i = 0; i < 3000; ++i) {
        german.push_back("Wort" + std::to_string(i * 7 % 3000) + " ;vorto");
        esperanto.push_back("vorto" + std::to_string(i * 11 % 3000) + " ;Wort");
    }
    WordList marked;
    marked.MarkEmptySorted();
    const WordList lists[] = {SortedList(german), SortedList(esperanto), SortedList({}), SortedList({"a ;b"}),
                              std::move(marked)};
    // Every pair is tried, including a list paired with itself and the empty lists.
    for (const WordList& first : lists) {
        for (const WordList& second : lists) {
            for (const char* word : {"", "a", "Wort1", "wort2999 ;vorto", "vorto15", "zzz", "\xFF"}) {
                const auto both = LookUpIndexInBoth(first, first.Count(), second, second.Count(), word);
                EXPECT_EQ(both.first, LookUpIndex(first, first.Count(), word)) << word;
                EXPECT_EQ(both.second, LookUpIndex(second, second.Count(), word)) << word;
            }
        }
    }
    // A default-constructed list is unsorted, and either position of it makes the combined lookup
    // throw.
    const WordList unsorted;
    EXPECT_THROW(LookUpIndexInBoth(lists[0], lists[0].Count(), unsorted, 0, "a"), DictionaryError);
    EXPECT_THROW(LookUpIndexInBoth(unsorted, 0, lists[0], lists[0].Count(), "a"), DictionaryError);
}

TEST(FindPosition, AnUnsortedListIsAnError)
{
    // Only a list that was never loaded is unsorted: loading sorts.
    const WordList list;
    try {
        FindPosition(list, "a");
        FAIL() << "no error";
    } catch (const DictionaryError& error) {
        EXPECT_STREQ(error.what(), "Cannot use find on unsorted list");
    }
    WordList marked;
    marked.MarkEmptySorted();
    EXPECT_TRUE(marked.Sorted());
}

TEST(LookUpIndex, AgreesWithTheBisectionOnCompareEntriesForManyWords)
{
    ScopedLocale scoped("de_DE.UTF-8");
    // Words sharing long prefixes, case variants, accents, duplicates and bad bytes,
    // so that sort keys tie often.
    std::mt19937 random(7);
    const std::vector<std::string> pieces = {"a", "A", "ä", "Ä", "b", "ss", "ß", "e", "é", " ", " ;", ";",
                                             "-", "x", "cx", "ĉ", "\x80", "zz", "Abend"};
    // Words of 0 to 11 pieces, from a generator seeded with a fixed value so that failures repeat.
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
    // Finds the first pair of neighbours where the earlier entry sorts after the later one, if
    // any.
    const auto unordered = std::adjacent_find(list.begin(), list.end(), [](std::string_view a, std::string_view b) {
        return CompareEntries(a, b) > 0;
    });
    ASSERT_EQ(unordered, list.end()) << "entry " << unordered - list.begin() << " sorts after the next";
    for (int i = 0; i < 3000; ++i) {
        // Even i looks up an entry that is in the list; odd i looks up a fresh random word.
        const std::string word = i % 2 ? makeWord() : entries[static_cast<std::size_t>(i)];
        ASSERT_EQ(FindPosition(list, word).position, ReferencePosition(list, word)) << word;
    }
}

TEST(SortEntries, LinesOfBlocksOfTheirOwnSortAsCompareEntriesSays)
{
    // Lines far longer than a block, more of them than a small chain holds, sharing
    // beginnings longer than every rank the sort deals by; they differ at their ends,
    // by letters or by accents alone, and among short lines.
    ScopedLocale scoped("de_DE.UTF-8");
    // Lines of 300000 spaces and of 20000 'a's, each far longer than a block, with variants that
    // differ only after them.
    const std::string spaces(300000, ' ');
    const std::string text(20000, 'a');
    std::vector<std::string> lines = {"b ;c", "a", spaces, text + "b", text + "\xC3\xA1", text + "a", "zz",
                                      spaces + "x", spaces + "a", text, spaces + "\xC3\xA0", text + "b", ""};
    std::vector<std::string> expected = lines;
    const WordList list = SortedList(lines);
    // std::stable_sort by CompareEntries is the expected order; the identical copies of text + "b"
    // compare equal either way.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const std::string& a, const std::string& b) { return CompareEntries(a, b) < 0; });
    ASSERT_EQ(list.Count(), static_cast<std::int32_t>(expected.size()));
    auto entry = list.begin();
    for (std::size_t i = 0; i < expected.size(); ++i, ++entry)
        EXPECT_EQ(*entry, expected[i]) << "entry " << i;
}

// Lines of blocks of their own, with long runs of characters that weigh nothing
// (NUL, other control characters) before, between and after letters, among short
// ones: the starts of their sort keys, by which a lookup passes them, order as ICU
// does, and lookups land where the bisection on CompareEntries does.
TEST(LookUpIndex, BesideLongLinesOfCharactersThatWeighNothingAgreesWithTheBisection)
{
    const std::string nuls(20000, '\0');
    const std::string controls(9000, '\x01');
    const std::vector<std::string> lines = {
        nuls, nuls + "domo", "do" + nuls + "mo", "c" + nuls + "h", "c" + controls + "h ;x", "domo" + std::string(9000, 'a'),
        std::string(9000, ' '), controls + "b", "Domo" + nuls, nuls + "\xC3\xA4", "\xC3\xA4" + nuls + "\xCC\x81",
        "a" + nuls + controls + "b", "domo ;Haus", "dom", "", "ch ;x", "b", "zz", "\xC3\xA4", "d"};
    std::vector<std::string> words = {"", "domo", "do", "dom", "c", "ch", "h", std::string(1, '\0'), "b", "ab",
                                      "domo" + std::string(1, '\0'), "\xC3\xA4", "a\xCC\x81", "zzz"};
    words.insert(words.end(), lines.begin(), lines.end());
    for (const char* locale : {"de_DE.UTF-8", "cs_CZ.UTF-8", "sv_SE.UTF-8"}) {
        ScopedLocale scoped(locale);
        const Collation& collation = UserCollation();
        for (const std::string& a : words) {
            for (const std::string& b : words) {
                // OrderByKeyStarts gives 2 when the starts of the two sort keys cannot decide. Any
                // other answer must equal the full collation's comparison.
                const int byStarts = OrderByKeyStarts(collation.KeyStart(a), collation.KeyStart(b));
                if (byStarts != 2) {
                    ASSERT_EQ(byStarts, collation.Compare(a, b)) << locale << ": " << a.size() << " and " << b.size() << " bytes";
                }
            }
        }
        const WordList list = SortedList(lines);
        for (const std::string& word : words)
            ASSERT_EQ(FindPosition(list, word).position, ReferencePosition(list, word)) << locale << ": " << word.size() << " bytes";
    }
}

TEST(SortEntries, LongListsInEveryLocaleMatchAPlainSortByCompareEntries)
{
    // Over a megabyte of lines sharing long beginnings, so that the sort deals them by
    // rank again and again; with characters whose rank can't decide (Greek, combining
    // marks, a stray byte) at every depth, so that such lines are set aside and merged
    // back; with duplicates, case variants and expansions.
    const std::vector<std::string> pieces = {"a", "A", "b", "c", "ch", "d", "e", "\xC3\xA9", "i", "l", "L", "ll",
                                             "n", "o", "\xC3\xB6", "r", "s", "\xC3\x9F", "t", "u", "\xC3\xBC", "z",
                                             " ", " ;", "-", "\xCE\xA9", "e\xCC\x81", "\x80", "aa", "\xC3\xA5"};
    std::mt19937 random(3);
    std::vector<std::string> stems;
    for (int i = 0; i < 40; ++i) {
        std::string stem;
        for (int length = 4 + static_cast<int>(random() % 12); length > 0; --length)
            stem += pieces[random() % pieces.size()];
        stems.push_back(stem);
    }
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    // Lines are added until they total 1.5 MiB (3 << 19 bytes), counting one byte each for the
    // line end.
    while (bytes < (std::size_t{3} << 19)) {
        std::string line = stems[random() % stems.size()];
        for (int length = static_cast<int>(random() % 24); length > 0; --length)
            line += pieces[random() % pieces.size()];
        bytes += line.size() + 1;
        lines.push_back(std::move(line));
    }
    // The first line is appended again, so at least one exact duplicate exists.
    lines.push_back(lines.front());
    for (const char* locale : {"de_DE.UTF-8", "cs_CZ.UTF-8", "da_DK.UTF-8"}) {
        ScopedLocale scoped(locale);
        const WordList list = SortedList(lines);
        std::vector<std::string> expected = lines;
        // std::sort is not stable, so entries are checked with CompareEntries equal to 0, not by
        // bytes.
        std::sort(expected.begin(), expected.end(),
                  [](const std::string& a, const std::string& b) { return CompareEntries(a, b) < 0; });
        ASSERT_EQ(list.Count(), static_cast<std::int32_t>(expected.size()));
        auto entry = list.begin();
        for (std::size_t i = 0; i < expected.size(); ++i, ++entry)
            ASSERT_EQ(CompareEntries(*entry, expected[i]), 0) << locale << ": entry " << i << " " << *entry;
        // Byte-sorted copies of both must match, so the list holds each line exactly once,
        // duplicates included.
        std::vector<std::string> sorted(list.begin(), list.end());
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected) << locale;
        // 2000 lines spread over the list by i*97; odd i uses the whole line, even i its first
        // half.
        for (std::size_t i = 0; i < 2000; ++i) {
            const std::string& line = lines[i * 97 % lines.size()];
            const std::string word = i % 2 ? line : line.substr(0, line.size() / 2);
            ASSERT_EQ(FindPosition(list, word).position, ReferencePosition(list, word)) << locale << ": " << word;
        }
    }
}

}  // namespace
}  // namespace darvelio
