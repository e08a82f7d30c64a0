// SPDX-License-Identifier: GPL-3.0-or-later
// The differential check of the core: generated files that lead the sort and the
// lookup into their rare paths, loaded through the program's loader in a table of
// locales, against std::stable_sort by CompareEntries and the designed bisection on
// CompareEntries. Whatever makes the core faster must keep this passing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "dictionary/collation.h"
#include "dictionary/entry_sort.h"
#include "dictionary/list_loading.h"
#include "dictionary/word_order.h"
#include "support/reference_bisection.h"
#include "support/scoped_locale.h"
#include "support/temp_directory.h"

namespace darvelio {
namespace {

using testing::ScopedLocale;
using testing::TempDirectory;
using Lines = std::vector<std::string>;

// Pieces of lines: letters, contractions (cs ch, da aa, es ll), expansions (ß, æ),
// letters that ICU reorders with marks (vi ơ, ò with a horn), ignorable, unranked and
// malformed characters, Thai and Japanese, blanks and the separator.
const Lines kPieces = {"a", "A", "b", "c", "ch", "Ch", "d", "e", "\xC3\xA9", "e\xCC\x81", "h", "i", "l", "ll",
                       "n", "o", "\xC3\xB2", "\xC6\xA1", "o\xCC\x9B", "\xC3\xB2\xCC\x9B", "s", "\xC3\x9F", "ss",
                       "u", "\xC3\xBC", "z", "aa", "\xC3\xA5", "\xC3\xA4", "\xC3\xA6", " ", " ;", "-", "'",
                       std::string(1, '\0'), "\x01", "\x80", "\xCE\xA9", "\xE0\xB8\x81", "\xE0\xB9\x80",
                       "\xE3\x81\x82", "\xE3\x83\xBC", "1", "10", "9"};

std::string RandomText(std::mt19937& random, int pieces)
{
    std::string text;
    for (int i = 0; i < pieces; ++i)
        text += kPieces[random() % kPieces.size()];
    return text;
}

struct File {
    const char* name;
    Lines lines;
};

// Lines sharing beginnings of 100 to 8,000 characters, as runs of one character and
// as copies of one text.
File LongCommonPrefixes(std::mt19937& random)
{
    File file{"long common prefixes", {"b"}};
    for (const std::size_t length : {100, 1000, 7300, 8000}) {
        const std::string run(length, 'a');
        const std::string text = [&] {
            std::string made;
            while (made.size() < length)
                made += RandomText(random, 8);
            return made;
        }();
        for (int i = 0; i < 60; ++i)
            file.lines.push_back((i % 2 ? run : text) + RandomText(random, static_cast<int>(random() % 3)));
    }
    return file;
}

// Runs of equal lines: empty ones, copies, lines equal but for case.
File EqualRuns(std::mt19937& random)
{
    File file{"runs of equal lines", {}};
    for (int run = 0; run < 40; ++run) {
        const std::string line = RandomText(random, static_cast<int>(random() % 6));
        for (int i = static_cast<int>(random() % 40); i >= 0; --i) {
            std::string copy = line;
            if (random() % 3 == 0 && !copy.empty() && copy[0] >= 'a' && copy[0] <= 'z')
                copy[0] = static_cast<char>(copy[0] - 'a' + 'A');
            file.lines.push_back(copy);
        }
    }
    std::shuffle(file.lines.begin(), file.lines.end(), random);
    return file;
}

// Lines of the lengths at the edges of the length bytes and of the text's blocks.
File BlockEdges(std::mt19937& random)
{
    File file{"lines at the blocks' edges", {}};
    for (const std::size_t length : {0, 1, 126, 127, 128, 255, 256, 4094, 4095, 4096, 8189, 8190, 8191, 8192, 9000}) {
        for (int i = 0; i < 3; ++i) {
            std::string line = RandomText(random, 3);
            line.resize(length, "ab\xC3"[i]);
            file.lines.push_back(line);
        }
    }
    return file;
}

// Over a MiB of short lines of every piece, so that the loader sorts them on several
// threads where the machine has the cores.
File Large(std::mt19937& random)
{
    File file{"a large file", {}};
    std::size_t bytes = 0;
    while (bytes < EntrySorter::kParallelBytes + (EntrySorter::kParallelBytes >> 3)) {
        std::string line = RandomText(random, 1 + static_cast<int>(random() % 12));
        bytes += line.size() + 1;
        file.lines.push_back(std::move(line));
    }
    return file;
}

std::string Text(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The list holds the lines once each in the order of a stable sort by CompareEntries
// (equal lines in any order), and lookups land where the designed bisection does.
void ExpectAsTheReference(const WordList& list, std::int32_t count, const Lines& reference, const Lines& words,
                          const std::string& what)
{
    const Lines sorted(list.begin(), list.end());
    ASSERT_EQ(count, static_cast<std::int32_t>(reference.size())) << what;
    ASSERT_EQ(sorted.size(), reference.size()) << what;
    for (std::size_t i = 0; i < sorted.size(); ++i)
        ASSERT_EQ(CompareEntries(sorted[i], reference[i]), 0) << what << ": entry " << i;
    Lines kept = sorted;
    Lines expected = reference;
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_TRUE(kept == expected) << what << ": every line once";
    for (const std::string& word : words) {
        const std::int32_t position = testing::ReferencePosition(
            count, word, [&](std::int32_t i) { return std::string_view(sorted[static_cast<std::size_t>(i)]); });
        ASSERT_EQ(FindPosition(list, word).position, position) << what << ": word of " << word.size() << " bytes";
    }
    const auto both = LookUpIndexInBoth(list, count, list, count, words.front());
    EXPECT_EQ(both.first, LookUpIndex(list, count, words.front())) << what;
}

class Oracle : public ::testing::TestWithParam<const char*> {};

TEST_P(Oracle, LoadedListsAndLookupsAreThoseOfAPlainSortAndTheBisection)
{
    ScopedLocale scoped(GetParam());
    std::mt19937 random(17);
    std::vector<File> files = {LongCommonPrefixes(random), EqualRuns(random), BlockEdges(random)};
    // The large file in a few locales, enough for the several-thread sort's ranges.
    const std::string locale = GetParam();
    if (locale == "de_DE.UTF-8" || locale == "cs_CZ.UTF-8" || locale == "vi_VN.UTF-8" || locale == "C")
        files.push_back(Large(random));
    for (const File& file : files) {
        Lines reference = file.lines;
        std::stable_sort(reference.begin(), reference.end(),
                         [](const std::string& a, const std::string& b) { return CompareEntries(a, b) < 0; });
        Lines words = {"", std::string(1, '\0'), "a", "zzz", "\xC3\xA4"};
        for (std::size_t i = 0; i < file.lines.size() && words.size() < 160; i += 1 + file.lines.size() / 50) {
            const std::string& line = file.lines[i];
            words.insert(words.end(), {line, line.substr(0, line.size() / 2), line + "a", line + " ;"});
        }
        TempDirectory directory;
        directory.Write(kGermanFileName, Text(file.lines));
        const Lines reversed(file.lines.rbegin(), file.lines.rend());
        directory.Write(kEsperantoFileName, Text(reversed));
        DictionaryLists lists;
        LoadDictionaryLists(directory.DirectoryWithDelimiter(), lists);
        ExpectAsTheReference(*lists.deut, lists.countDeut, reference, words, locale + ", " + file.name + ", in file order");
        ExpectAsTheReference(*lists.espa, lists.countEspa, reference, words, locale + ", " + file.name + ", reversed");
        // Lines in order go straight into the sorted text: a file in order needs no
        // sort, and one in order up to the middle hands the lines so far to the sort
        // at the first line out of order there.
        Lines inOrderToTheMiddle = reference;
        std::reverse(inOrderToTheMiddle.begin() + static_cast<std::ptrdiff_t>(std::min(reference.size(), reference.size() / 2 + 3)),
                     inOrderToTheMiddle.end());
        directory.Write(kGermanFileName, Text(reference));
        directory.Write(kEsperantoFileName, Text(inOrderToTheMiddle));
        LoadDictionaryLists(directory.DirectoryWithDelimiter(), lists);
        ExpectAsTheReference(*lists.deut, lists.countDeut, reference, words, locale + ", " + file.name + ", in order");
        ExpectAsTheReference(*lists.espa, lists.countEspa, reference, words,
                             locale + ", " + file.name + ", in order to the middle");
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, Oracle,
                         ::testing::Values("de_DE.UTF-8", "sv_SE.UTF-8", "cs_CZ.UTF-8", "da_DK.UTF-8", "vi_VN.UTF-8",
                                           "th_TH.UTF-8", "ja_JP.UTF-8", "C", "es_ES@collation=traditional",
                                           "de-u-kn-true"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
}  // namespace darvelio
