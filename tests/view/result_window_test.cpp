// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/dictionary_error.h"
#include "dictionary/word_list.h"
#include "view/result_window.h"
#include "view/window_rules.h"

namespace darvelio {
namespace {

using Rows = std::array<std::string, kResultRows>;

// A list of the lines of fileBytes, sorted as loading sorts them.
WordList ListOf(std::string_view fileBytes)
{
    WordList list;
    list.LoadBytes(fileBytes);
    return list;
}

std::string ReadError(const WordList& list, std::int32_t position)
{
    try {
        LongEntrySplits splits;
        ShowResultWindow(list, position, splits);
    } catch (const DictionaryError& error) {
        return error.what();
    }
    return "";
}

constexpr std::string_view kEightEntries = "e0 ;t0\ne1 ;t1\ne2 ;t2\ne3 ;t3\ne4 ;t4\ne5 ;t5\ne6 ;t6\ne7 ;t7\n";

TEST(ShowResultWindow, ShowsTheEntriesAroundThePositionInRowTwo)
{
    struct Case {
        std::string_view fileBytes;
        std::int32_t position;
        Rows rows;
        std::string translation;
    };
    // More entries than two groups of the list's index, read across a group's end.
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += (i < 10 ? "e0" : "e") + std::to_string(i) + " ;t" + std::to_string(i) + "\n";
    const Case cases[] = {
        {kEightEntries, 0, {"", "", "e0 ", "e1 ", "e2 ", "e3 "}, "t0"},
        {forty, 31, {"e29 ", "e30 ", "e31 ", "e32 ", "e33 ", "e34 "}, "t31"},
        {forty, 33, {"e31 ", "e32 ", "e33 ", "e34 ", "e35 ", "e36 "}, "t33"},
        {forty, 39, {"e37 ", "e38 ", "e39 ", "", "", ""}, "t39"},
        {kEightEntries, 3, {"e1 ", "e2 ", "e3 ", "e4 ", "e5 ", "e6 "}, "t3"},
        {kEightEntries, 7, {"e5 ", "e6 ", "e7 ", "", "", ""}, "t7"},
        {"e0 ;t0\n", 0, {"", "", "e0 ", "", "", ""}, "t0"},
        {"e0 ;t0\ne1 ;t1\ne2 ;t2", 0, {"", "", "e0 ", "e1 ", "e2 ", ""}, "t0"},
        // The row keeps the spaces before the separator.
        {"abc  ;def", 0, {"", "", "abc  ", "", "", ""}, "def"},
        // Without a separator nothing of the line is dropped: it is all translation.
        {"abc;def", 0, {"", "", "", "", "", ""}, "abc;def"},
        {"x ;y ;z", 0, {"", "", "x ", "", "", ""}, "y ;z"},
        // An empty line, which sorts first, is an empty row with no translation.
        {"a ;b\n\nc ;d\n", 0, {"", "", "", "a ", "c ", ""}, ""},
        {"Tür ;pordo\nÜbung ;ekzerco\n", 1, {"", "Tür ", "Übung ", "", "", ""}, "ekzerco"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileBytes) + " at " + std::to_string(c.position));
        const WordList list = ListOf(c.fileBytes);
        LongEntrySplits splits;
        const ResultWindowContent content = ShowResultWindow(list, c.position, splits);
        EXPECT_EQ(content.rows, c.rows);
        EXPECT_EQ(content.translation, c.translation);
    }
}

TEST(ShowResultWindow, AnEmptyListShowsNothingAndIsNoError)
{
    for (const WordList& list : {WordList(), ListOf("")}) {
        for (const std::int32_t position : {0, -1, 3}) {
            SCOPED_TRACE(position);
            LongEntrySplits splits;
            const ResultWindowContent content = ShowResultWindow(list, position, splits);
            EXPECT_EQ(content.rows, Rows{});
            EXPECT_EQ(content.translation, "");
            EXPECT_EQ(EntryCopyText(list, position), std::nullopt);
        }
    }
}

TEST(ShowResultWindow, APositionOutsideAListThrowsTheIndexError)
{
    const WordList list = ListOf("e0 ;t0\ne1 ;t1\ne2 ;t2\n");
    EXPECT_EQ(ReadError(list, -1), "List index (-1) out of bounds");
    EXPECT_EQ(ReadError(list, 3), "List index (3) out of bounds");
    EXPECT_THROW(EntryCopyText(list, -1), DictionaryError);
    EXPECT_THROW(EntryCopyText(list, 3), DictionaryError);
}

TEST(EntryCopyText, JoinsTheRowTextAndTheTranslation)
{
    const WordList list = ListOf("domo ;Haus\nhundo ;Hund\nabc;def\n");
    EXPECT_EQ(EntryCopyText(list, 2), "hundo = Hund");
    EXPECT_EQ(EntryCopyText(list, 1), "domo = Haus");
    EXPECT_EQ(EntryCopyText(list, 0), "= abc;def");
}

// Texts longer than the window can show: each character is one to four bytes, and
// malformed bytes stand among them.
TEST(ShownPart, KeepsTheFirstCharactersWithoutSplittingOne)
{
    const std::size_t n = kShownTextCharacters;
    const std::string a(n - 1, 'a');
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"", ""},
        {std::string(n, 'a'), std::string(n, 'a')},
        {std::string(n + 1, 'a'), std::string(n, 'a')},
        {a + "\xC4\x89\xC4\x89", a + "\xC4\x89"},
        {a + "\xE2\x82\xAC\xE2\x82\xAC", a + "\xE2\x82\xAC"},
        {a + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", a + "\xF0\x9F\x98\x80"},
        {std::string(4 * n + 1, '\x80'), std::string(4 * n, '\x80')},
        {a + "\xC4" "a", a + "\xC4"},
        {std::string(n * 2, '\xC4') + "\x89", std::string(n, '\xC4')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(ShownPart(c.text), c.shown);
    }
}

TEST(ShowResultWindow, ShowsOnlyTheShownPartOfALongEntryAndCopiesAllOfIt)
{
    const std::string headword = "x" + std::string(kShownTextCharacters * 2, '\xC5');
    const std::string translation = std::string(kShownTextCharacters, ' ') + "\xC5\xAD" + std::string(1000, 'y');
    const WordList list = ListOf("a ;b\n" + headword + " ;" + translation + "\n");
    LongEntrySplits splits;
    const ResultWindowContent content = ShowResultWindow(list, 1, splits);
    EXPECT_EQ(content.rows[2], "x" + std::string(kShownTextCharacters - 1, '\xC5'));
    EXPECT_EQ(content.rows[1], "a ");
    EXPECT_EQ(content.translation, std::string(kShownTextCharacters, ' '));
    EXPECT_EQ(EntryCopyText(list, 1), headword + " = " + translation);
}

// Kept splits are those of the very same text: views of one long text that begin at the
// same place but end elsewhere, or differ in whether they reach the separator, are told
// apart, also after more entries than are kept have pushed the first ones out.
TEST(LongEntrySplits, GiveWhatSplittingTheLineItselfGives)
{
    const std::size_t longLine = LongEntrySplits::kLongEntryBytes;
    const std::string text = std::string(longLine, 'a') + " ;" + std::string(2 * longLine, 'b');
    const std::string_view whole(text);
    std::vector<std::string_view> lines = {whole, whole.substr(0, longLine), whole.substr(0, longLine + 1),
                                           whole.substr(0, longLine + 2), whole.substr(1), "short ;line"};
    for (std::size_t start = 2; start < 40; ++start)
        lines.push_back(whole.substr(start * 1000, longLine + 1000));
    LongEntrySplits splits;
    for (int pass = 0; pass < 3; ++pass) {
        for (const std::string_view line : lines) {
            SCOPED_TRACE(std::to_string(line.data() - text.data()) + " + " + std::to_string(line.size()));
            const EntryFields expected = SplitEntryLine(line);
            const EntryFields fields = splits.Split(line);
            EXPECT_EQ(fields.rowText.data(), expected.rowText.data());
            EXPECT_EQ(fields.rowText.size(), expected.rowText.size());
            EXPECT_EQ(fields.translation.data(), expected.translation.data());
            EXPECT_EQ(fields.translation.size(), expected.translation.size());
        }
    }
}

}  // namespace
}  // namespace darvelio
