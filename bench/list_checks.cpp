// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "dictionary/collation.h"
#include "dictionary/word_order.h"
#include "support/reference_bisection.h"
#include "text_file.h"

namespace darvelio::bench {

namespace {

// Aborts rather than throws, so a failed check ends the whole benchmark run, with the message on
// standard error first.
[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "Check failed: %s\n", message.c_str());
    std::abort();
}

std::string Quoted(std::string_view text)
{
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

}  // namespace

// Bisects over all list.Count() entries through EntryView, then clamps: with 10 entries stored and
// a word after all of them, position 10 becomes 9; with storedCount 0 the result is -1.
std::int32_t ReferenceLookUp(const WordList& list, std::int32_t storedCount, std::string_view word)
{
    const std::int32_t position =
        testing::ReferencePosition(list.Count(), word, [&](std::int32_t i) { return list.EntryView(i); });
    return std::min(position, storedCount - 1);
}

void CheckSortOrder(const WordList& list, const std::string& path)
{
    std::string text;
    try {
        // A file that can't be read aborts through Fail like any other failed check.
        text = ReadTextFile(path);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    std::vector<std::string_view> expected = SplitLines(text);
    std::vector<std::string_view> actual(list.begin(), list.end());
    // Compared before sorting, since the element-wise loops below index both vectors up to
    // expected.size().
    if (actual.size() != expected.size())
        Fail(path + ": " + std::to_string(actual.size()) + " entries for " +
             std::to_string(expected.size()) + " lines");

    // Sorted and compared by CompareEntries only, so lines the collation calls equal may stand in
    // either order in the list.
    std::sort(expected.begin(), expected.end(),
              [](std::string_view a, std::string_view b) { return CompareEntries(a, b) < 0; });
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (CompareEntries(actual[i], expected[i]) != 0)
            Fail(path + ": entry " + std::to_string(i) + " is " + Quoted(actual[i]) + ", std::sort has " +
                 Quoted(expected[i]));
    }

    // Equal under the collation is not the same text: the lines must be kept byte for byte.
    std::sort(expected.begin(), expected.end());
    // Both sides in byte order: any line the list changed, dropped or doubled leaves a mismatch,
    // and the equal sizes checked above keep the parallel walk in range.
    std::sort(actual.begin(), actual.end());
    const auto [wrong, line] = std::mismatch(actual.begin(), actual.end(), expected.begin());
    if (wrong != actual.end())
        Fail(path + ": entry " + Quoted(*wrong) + " is not the file's line " + Quoted(*line));
}

void CheckLookUps(const DictionaryLists& lists, const std::vector<std::string>& words)
{
    for (const std::string& word : words) {
        // Each word is looked up four ways, alone and side by side in both lists, and every result
        // must equal the reference bisection.
        const std::int32_t espa = ReferenceLookUp(*lists.espa, lists.countEspa, word);
        const std::int32_t deut = ReferenceLookUp(*lists.deut, lists.countDeut, word);
        const auto both = LookUpIndexInBoth(*lists.espa, lists.countEspa, *lists.deut, lists.countDeut, word);
        const std::int32_t alone[] = {LookUpIndex(*lists.espa, lists.countEspa, word),
                                      LookUpIndex(*lists.deut, lists.countDeut, word)};
        if (alone[0] != espa || alone[1] != deut || both.first != espa || both.second != deut)
            Fail("lookup of " + Quoted(word) + ": " + std::to_string(alone[0]) + ", " + std::to_string(alone[1]) +
                 " alone and " + std::to_string(both.first) + ", " + std::to_string(both.second) +
                 " side by side, where bisection gives " + std::to_string(espa) + ", " + std::to_string(deut));
    }
}

}  // namespace darvelio::bench
