// SPDX-License-Identifier: GPL-3.0-or-later
// Loading (which sorts) and FindPosition on arbitrary lines under the German
// collation: the list is a permutation of the lines in ascending order, CompareEntries
// is antisymmetric, and the lookup finds the same place as a plain bisection over
// CompareEntries, alone and side by side with another lookup, a place that splits the
// list correctly. Each input is loaded twice: as it is, and with a first run of its
// lines put in order, so that the loader takes that run straight into the sorted text
// and hands it to the sort at the first line out of order (or never, where the run is
// all of them); the input chooses where the run ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/collation.h"
#include "dictionary/line_reader.h"
#include "dictionary/word_list.h"
#include "dictionary/word_order.h"
#include "support/reference_bisection.h"
#include "fuzz_check.h"

using darvelio::CompareEntries;
using darvelio::fuzzing::Require;

namespace {

constexpr std::size_t kLookedUpWords = 24;
constexpr std::size_t kComparedPairs = 64;

std::vector<std::string> Entries(const darvelio::WordList& list)
{
    return std::vector<std::string>(list.begin(), list.end());
}

// The first equal entry that the bisection meets, else the number of entries before word.
std::int32_t Bisect(const std::vector<std::string>& entries, std::string_view word)
{
    return darvelio::testing::ReferencePosition(static_cast<std::int32_t>(entries.size()), word,
                                                [&](std::int32_t i) { return entries[static_cast<std::size_t>(i)]; });
}

// Words from the file: whole lines, and their first halves, which need not be
// whole UTF-8 characters and often are no entry of the list.
std::vector<std::string> LookedUpWords(const std::vector<std::string>& lines)
{
    std::vector<std::string> words;
    for (std::size_t i = 0; i < lines.size() && words.size() < kLookedUpWords; ++i) {
        words.push_back(lines[i]);
        words.push_back(lines[i].substr(0, lines[i].size() / 2));
    }
    return words;
}

void CheckLookUp(const darvelio::WordList& list, const std::vector<std::string>& sorted, std::string_view word)
{
    const darvelio::FoundPosition found = darvelio::FindPosition(list, word);
    const auto position = static_cast<std::size_t>(found.position);
    Require(found.position == Bisect(sorted, word), "FindPosition agrees with bisection on CompareEntries");
    const std::int32_t count = list.Count();
    const std::int32_t clamped = std::min(found.position, count - 1);
    const auto both = darvelio::LookUpIndexInBoth(list, count, list, count, word);
    Require(both.first == clamped && both.second == clamped, "LookUpIndexInBoth gives what LookUpIndex gives");
    for (std::size_t i = 0; i < position; ++i)
        Require(CompareEntries(sorted[i], word) <= 0, "no entry before the position sorts after the word");
    if (found.found) {
        Require(position < sorted.size() && CompareEntries(sorted[position], word) == 0,
                "a found word equals the entry at its position");
    } else {
        for (std::size_t i = position; i < sorted.size(); ++i)
            Require(CompareEntries(sorted[i], word) > 0, "every entry from the position on sorts after a word not found");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("LANG", "de_DE.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_COLLATE");
    return 0;
}

namespace {

// The lines of bytes in file order, split as the loader splits them.
std::vector<std::string> FileLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    darvelio::LineReader reader(bytes);
    reader.ForEachLine([&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// Loads text and checks the list against lines, the text's lines in file order.
void CheckLoad(std::string_view text, const std::vector<std::string>& lines)
{
    darvelio::WordList list;
    list.LoadBytes(text);
    const std::vector<std::string> sorted = Entries(list);

    std::vector<std::string> before = lines;
    std::vector<std::string> after = sorted;
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    Require(before == after, "sorting keeps every line once");

    for (std::size_t i = 1; i < sorted.size(); ++i)
        Require(CompareEntries(sorted[i - 1], sorted[i]) <= 0, "neighbours are in ascending order");
    for (std::size_t k = 0; k < std::min(lines.size(), kComparedPairs); ++k) {
        const std::string& a = lines[k];
        const std::string& b = lines[(k * 7 + 3) % lines.size()];
        Require(CompareEntries(a, b) == -CompareEntries(b, a), "CompareEntries is antisymmetric");
    }

    for (const std::string& word : LookedUpWords(lines))
        CheckLookUp(list, sorted, word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = FileLines(bytes);
    CheckLoad(bytes, lines);

    // The first inOrder lines in order, the others after them as they come, each
    // ending in LF.
    std::vector<std::string> runFirst = lines;
    const std::size_t inOrder = lines.empty() ? 0 : size % (lines.size() + 1);
    std::stable_sort(runFirst.begin(), runFirst.begin() + static_cast<std::ptrdiff_t>(inOrder),
                     [](const std::string& a, const std::string& b) { return CompareEntries(a, b) < 0; });
    std::string text;
    for (const std::string& line : runFirst)
        text += line + "\n";
    CheckLoad(text, FileLines(text));
    return 0;
}
