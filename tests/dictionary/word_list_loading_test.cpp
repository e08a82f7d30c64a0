// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/dictionary_error.h"
#include "dictionary/line_reader.h"
#include "dictionary/word_list.h"
#include "support/temp_directory.h"

namespace darvelio {
namespace {

// Copies the entries in the list's iteration order, which is its sorted order.
std::vector<std::string> Entries(const WordList& list)
{
    return std::vector<std::string>(list.begin(), list.end());
}

// Sorts by std::string's operator<, that is by bytes, so two line sets can be compared whatever
// the collation. Duplicates are kept.
std::vector<std::string> InByteOrder(std::vector<std::string> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The lines of bytes in file order, as the loader's reader splits them, after checking
// that a list loaded from the same bytes holds each of them once.
std::vector<std::string> LoadBytes(std::string_view bytes)
{
    std::vector<std::string> lines;
    LineReader reader(bytes);
    reader.ForEachLine([&lines](std::string_view line) { lines.emplace_back(line); });
    WordList list;
    list.LoadBytes(bytes);
    EXPECT_EQ(InByteOrder(Entries(list)), InByteOrder(lines)) << "the list holds the lines that were read";
    return lines;
}

// Writes the byte-order mark for the chosen endianness, then each code unit as two bytes; for
// example, u'Ä' (0x00C4) becomes C4 00 little-endian and 00 C4 big-endian. The emoji is already a
// surrogate pair in the u16string and is written as two units.
std::string Utf16(std::u16string_view text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// In file order, since LoadBytes returns the reader's order.
const std::vector<std::string> kSample = {"sxangxo ;Änderung", "Straße ;strato", "😀 ;ridetulo"};

// All four encodings must decode to the same UTF-8 lines: the mark is dropped and CR LF ends each
// line.
TEST(WordListLoading, EveryEncodingGivesTheSameUtf8Entries)
{
    const std::string utf8 = "sxangxo ;Änderung\r\nStraße ;strato\r\n😀 ;ridetulo\r\n";
    const std::u16string utf16 = u"sxangxo ;Änderung\r\nStraße ;strato\r\n😀 ;ridetulo\r\n";
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {
        {"UTF-8 without mark", utf8},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16 little-endian", Utf16(utf16, false)},
        {"UTF-16 big-endian", Utf16(utf16, true)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadBytes(c.bytes), kSample) << c.name;
}

// CR, LF and CR LF each end one line. LF CR is two ends: LF, then a CR ending an empty line. CR CR
// LF is a CR, then a CR LF. A final line end adds no empty entry; a missing one still yields the
// last line. A file holding only a mark has no lines.
TEST(WordListLoading, LineEndsSplitLinesByTheirRule)
{
    struct Case { const char* name; std::string bytes; std::vector<std::string> entries; };
    const Case cases[] = {
        {"CR LF", "a ;b\r\nc ;d\r\n", {"a ;b", "c ;d"}},
        {"LF", "a ;b\nc ;d\n", {"a ;b", "c ;d"}},
        {"CR", "a ;b\rc ;d\r", {"a ;b", "c ;d"}},
        {"last line without line end", "a ;b\nc ;d", {"a ;b", "c ;d"}},
        {"two line ends at the end add one empty entry", "a ;b\n\n", {"a ;b", ""}},
        {"blank line between entries", "a ;b\n\nc ;d", {"a ;b", "", "c ;d"}},
        {"LF CR ends a line and then an empty one", "a ;b\n\rc ;d", {"a ;b", "", "c ;d"}},
        {"CR CR LF gives the line and one empty line", "a ;b\r\r\nc ;d", {"a ;b", "", "c ;d"}},
        {"a single line end holds one empty entry", "\n", {""}},
        {"empty file", "", {}},
        {"only a byte-order mark", "\xEF\xBB\xBF", {}},
        {"only a UTF-16 mark", "\xFF\xFE", {}},
        {"blanks and tabs stay", " a ;b\t\na ;b\n", {" a ;b\t", "a ;b"}},
        {"duplicates stay", "a ;b\na ;b\n", {"a ;b", "a ;b"}},
        {"NUL bytes stay inside the line", std::string("a\0b ;c\n", 7), {std::string("a\0b ;c", 6)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadBytes(c.bytes), c.entries) << c.name;
}

TEST(WordListLoading, LinesOfEveryLengthEndWhereTheirLineEndStands)
{
    // Line ends fall at every position of the eight-byte words the text is scanned in.
    const char* const lineEnds[] = {"\n", "\r", "\r\n"};
    std::string text;
    std::vector<std::string> expected;
    // Line length runs from 0 to 39 and the end cycles by length % 3 through LF, CR and CR LF; for
    // example, the line of length 2 is "cc" followed by CR LF.
    for (int length = 0; length < 40; ++length) {
        expected.push_back(std::string(static_cast<std::size_t>(length), static_cast<char>('a' + length % 26)));
        text += expected.back() + lineEnds[length % 3];
    }
    EXPECT_EQ(LoadBytes(text), expected);
    // The three-byte mark shifts every line end to another offset within the eight-byte words.
    EXPECT_EQ(LoadBytes("\xEF\xBB\xBF" + text), expected);
}

// A line too long for a block has one of its own, sized for it alone: short lines after
// it, the empty one too, go to a new block (the sanitized build sees a write past it).
TEST(WordListLoading, LinesAfterALineOfABlockOfItsOwnKeepTheirPlace)
{
    // Lengths just under, at and over 8192 bytes, plus one far longer, so that a long line's block
    // ends exactly at, or just past, a block boundary.
    for (const std::size_t length : {std::size_t{8190}, std::size_t{8191}, std::size_t{8192}, std::size_t{20000}}) {
        // An empty line directly follows each long one, so that the zero-length line lands right
        // after the long line's block.
        const std::vector<std::string> expected = {"a", std::string(length, 'x'), "", "b", std::string(length, 'y'), ""};
        std::string text;
        for (const std::string& line : expected)
            text += line + "\n";
        EXPECT_EQ(LoadBytes(text), expected) << length;
    }
}

TEST(WordListLoading, LineEndsWhereTheFileIsReadInPiecesSplitLinesAsAnywhere)
{
    // The text is read a piece at a time: a CR LF, an LF CR or a lone CR may fall on
    // either side of a piece's end, in UTF-8 and in UTF-16.
    const std::size_t piece = LineReader::kPieceSize;
    for (const char* lineEnd : {"\r\n", "\n\r", "\r", "\n"}) {
        // before runs from piece-8 to piece+12, so the line end falls before, across and after the
        // piece's end.
        for (std::size_t before = piece - 8; before <= piece + 12; ++before) {
            const std::string first(before, 'a');
            const std::string text = first + lineEnd + "b ;c\n";
            std::vector<std::string> expected = {first, "b ;c"};
            // LF CR is an LF ending the first line, then a CR ending an empty one.
            if (std::string_view(lineEnd) == "\n\r")
                expected.insert(expected.begin() + 1, "");
            EXPECT_EQ(LoadBytes(text), expected) << before << " bytes, then " << (lineEnd[1] ? "two" : "one");
            std::u16string utf16(before, u'a');
            for (const char* end = lineEnd; *end; ++end)
                utf16 += static_cast<char16_t>(*end);
            utf16 += u"b ;c\n";
            // In UTF-16 each character takes two bytes plus the two-byte mark, so the piece edge
            // falls at other characters. The parity of before switches the endianness, so both
            // byte orders are covered.
            EXPECT_EQ(LoadBytes(Utf16(utf16, before % 2 == 0)), expected) << "UTF-16, " << before;
        }
    }
}

// Without a mark, bytes that are not valid UTF-8 are kept as they are; 0xDF is the Latin-1 ß.
TEST(WordListLoading, BytesOutsideUtf8AreKeptUnchanged)
{
    // Latin-1 "Straße ;strato", and a stray continuation byte after a UTF-8 mark.
    EXPECT_EQ(LoadBytes("Stra\xDF" "e ;strato\n"), std::vector<std::string>{"Stra\xDF" "e ;strato"});
    // After a UTF-8 mark, a stray continuation byte is kept too, and the last line needs no line
    // end.
    EXPECT_EQ(LoadBytes("\xEF\xBB\xBF\x80x ;y"), std::vector<std::string>{"\x80x ;y"});
}

// Each broken piece of UTF-16 becomes U+FFFD, encoded as EF BF BD. In the first case, "a\0"
// decodes to 'a' and the lone 'b' byte left over becomes the replacement.
TEST(WordListLoading, BrokenUtf16BecomesReplacementCharacters)
{
    struct Case { const char* name; std::string bytes; std::string entry; };
    const Case cases[] = {
        {"odd final byte", std::string("\xFF\xFE" "a\0b", 5), "a\xEF\xBF\xBD"},
        {"unpaired high surrogate", std::string("\xFF\xFE" "\x3D\xD8" "a\0", 6), "\xEF\xBF\xBD" "a"},
        {"unpaired low surrogate", std::string("\xFE\xFF" "\xDE\x00" "\x00" "a", 6), "\xEF\xBF\xBD" "a"},
        {"high surrogate at the end", std::string("\xFF\xFE" "a\0" "\x3D\xD8", 6), "a\xEF\xBF\xBD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadBytes(c.bytes), std::vector<std::string>{c.entry}) << c.name;
}

// Load replaces the earlier content rather than adding to it, and the result is sorted; the file's
// last line has no line end.
TEST(WordListLoading, LoadingFromAFileReplacesTheContent)
{
    testing::TempDirectory directory;
    const std::string path = directory.Write("deutsch.txt", "Haus ;domo\nHund ;hundo");
    WordList list;
    list.LoadBytes("old ;content\n");
    list.Load(path);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"Haus ;domo", "Hund ;hundo"}));
    EXPECT_TRUE(list.Sorted());
}

// The open fails before anything is replaced, so the list still holds its earlier entry.
TEST(WordListLoading, AMissingFileNamesItsPathAndTheSystemsReasonAndKeepsTheList)
{
    testing::TempDirectory directory;
    const std::string path = directory.Path().string() + "/deutsch.txt";
    WordList list;
    list.LoadBytes("a ;b\n");
    try {
        list.Load(path);
        FAIL() << "no error";
    } catch (const DictionaryError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to open file \"" + path + "\": No such file or directory");
    }
    EXPECT_EQ(Entries(list), std::vector<std::string>{"a ;b"});
}

// The inner catch checks the message and rethrows, so that EXPECT_THROW also sees the exception's
// type.
TEST(WordListLoading, ADirectoryInPlaceOfTheFileIsAnOpenError)
{
    testing::TempDirectory directory;
    WordList list;
    EXPECT_THROW(
        {
            try {
                list.Load(directory.Path().string());
            } catch (const DictionaryError& error) {
                EXPECT_EQ(std::string(error.what()),
                          "Unable to open file \"" + directory.Path().string() + "\": Is a directory");
                throw;
            }
        },
        DictionaryError);
}

// Entry checks the index against the count: -1 and 2 are both outside a two-entry list, and an
// empty list rejects 0. The message includes the index.
TEST(WordListEntries, AnIndexOutsideTheListIsAnError)
{
    WordList list;
    list.LoadBytes("a ;b\nc ;d\n");
    EXPECT_EQ(list.Entry(1), "c ;d");
    for (const std::int32_t index : {-1, 2, 100}) {
        try {
            list.Entry(index);
            ADD_FAILURE() << "no error for " << index;
        } catch (const DictionaryError& error) {
            EXPECT_EQ(std::string(error.what()), "List index (" + std::to_string(index) + ") out of bounds");
        }
    }
    EXPECT_THROW(WordList().Entry(0), DictionaryError);
}

}  // namespace
}  // namespace darvelio
