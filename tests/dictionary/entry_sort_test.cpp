// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "dictionary/collation.h"
#include "dictionary/entry_sort.h"
#include "dictionary/list_text.h"
#include "dictionary/word_list.h"
#include "support/address_space.h"
#include "support/scoped_locale.h"
#include "support/small_stack.h"
#include "support/temp_directory.h"

namespace darvelio {
namespace {

// Lines of twice the bytes from which a list is sorted on several threads, beginning
// with every letter, with duplicates and case variants; lines that begin with firsts
// among them, and empty ones.
std::vector<std::string> ManyLines(const std::vector<std::string>& firsts)
{
    const std::vector<std::string> pieces = {"a", "B", "c", "ch", "e", "\xC3\xA9", "i", "n", "o", "\xC3\xB6",
                                             "s", "\xC3\x9F", "u", "z", " ", " ;", "-", "1", "aa"};
    std::mt19937 random(7);
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    while (bytes < 2 * EntrySorter::kParallelBytes) {
        std::string line;
        if (random() % 64 == 0)
            line = firsts[random() % firsts.size()];
        else
            line = std::string(1, static_cast<char>((random() % 2 ? 'a' : 'A') + random() % 26));
        for (int length = static_cast<int>(random() % 30); length > 0; --length)
            line += pieces[random() % pieces.size()];
        if (random() % 512 == 0)
            line.clear();
        if (random() % 16 == 0 && !lines.empty())
            line = lines[random() % lines.size()];
        bytes += line.size() + 1;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The lines in the order in which an EntrySorter on threads threads writes them; each
// group of the text must name the place and key of its first line.
std::vector<std::string> Sorted(const std::vector<std::string>& lines, unsigned threads)
{
    const Collation collation("de_DE");
    TextStore store(2 * EntrySorter::kParallelBytes);
    EntrySorter sorter(store, collation, threads);
    for (const std::string& line : lines)
        sorter.Add(line);
    ListTextBuilder builder(store, collation);
    sorter.Finish(builder);
    const ListText text = builder.Take();
    std::vector<std::string> sorted;
    std::size_t wrongGroups = 0;
    for (std::uint32_t block = 0; block < text.blocks.size(); ++block) {
        ForEachLine(text.blocks[block], [&](std::string_view line, std::size_t offset) {
            if (sorted.size() % ListText::kGroupSize == 0) {
                const ListText::Group& group = text.groups.at(sorted.size() / ListText::kGroupSize);
                if (group.Place().block != block || group.Place().offset != offset ||
                    group.Fence() != collation.KeyPrefix(line).high)
                    ++wrongGroups;
            }
            sorted.emplace_back(line);
        });
    }
    EXPECT_EQ(wrongGroups, 0u) << threads << " threads";
    EXPECT_EQ(text.count, static_cast<std::int32_t>(sorted.size()));
    return sorted;
}

TEST(EntrySorter, SeveralThreadsWriteTheOrderOfOne)
{
    // The first characters of some lines: letters and punctuation, each a range of
    // the sorted list of its own; Greek, a combining mark and a stray byte, whose
    // rank is unknown, so that their lines are sorted aside and merged with the ranges.
    const std::vector<std::vector<std::string>> firsts = {
        {"\xC3\xA4", "(", "\xC3\x9F"},
        {"\xCE\xA9", "\xCC\x81", "\x80", "\xC3\xA4"},
    };
    for (const std::vector<std::string>& first : firsts) {
        const std::vector<std::string> lines = ManyLines(first);
        const std::vector<std::string> alone = Sorted(lines, 1);
        ASSERT_EQ(alone.size(), lines.size());
        for (const unsigned threads : {2u, 3u, 8u})
            EXPECT_EQ(Sorted(lines, threads), alone) << threads << " threads, " << first.front();
    }
}


// With an address space too small for the stacks of eight threads, the threads that
// can't start leave their ranges to those that did, or to the calling thread: the
// order is the same, and no error is thrown.
TEST(EntrySorter, SortsOnWhenThreadsCannotStart)
{
    if (testing::kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
    const std::vector<std::string> lines = ManyLines({"\xC3\xA4", "("});
    const std::vector<std::string> alone = Sorted(lines, 1);
    const auto sortWithin = [&](std::size_t headroom) {
        testing::LimitThreadsByAddressSpace(headroom);
        std::_Exit(Sorted(lines, 8) == alone ? 0 : 1);
    };
    for (const std::size_t headroom : {testing::kLimitedThreadStack * 3 / 2, testing::kLimitedThreadStack / 3})
        EXPECT_EXIT(sortWithin(headroom), ::testing::ExitedWithCode(0), "") << (headroom >> 20) << " MiB to spare";
}

// Lines that share thousands of characters, out of order behind a first line, so that
// the loader sorts them: each sorts where std::stable_sort by CompareEntries puts it,
// on a stack of half a MiB (the sort's depth doesn't grow with the common prefix).
TEST(EntrySorter, LinesWithLongEqualPrefixesSortOnASmallStack)
{
    testing::ScopedLocale locale("de_DE.UTF-8");
    std::mt19937 random(3);
    const auto suffix = [&random] {
        const std::vector<std::string> letters = {"a", "b", "\xC3\xA4", "A", " ;", ""};
        return letters[random() % letters.size()] + letters[random() % letters.size()];
    };
    struct Case { const char* name; std::vector<std::string> lines; };
    std::vector<Case> cases = {{"49 equal lines of 7300 letters", {"b"}},
                               {"300 lines that share 7000 letters", {"b"}},
                               {"40 lines of 4500 umlauts, blocks of their own", {"b"}},
                               {"2000 lines that share 1000 letters", {"b"}}};
    cases[0].lines.insert(cases[0].lines.end(), 49, std::string(7300, 'a'));
    for (int i = 0; i < 300; ++i)
        cases[1].lines.push_back(std::string(7000, 'a') + suffix());
    for (int i = 0; i < 40; ++i) {
        std::string line;
        for (int j = 0; j < 4500; ++j)
            line += "\xC3\xA4";
        cases[2].lines.push_back(line + suffix());
    }
    for (int i = 0; i < 2000; ++i)
        cases[3].lines.push_back(std::string(1000, 'a') + suffix() + suffix());
    for (const Case& c : cases) {
        testing::TempDirectory directory;
        std::string text;
        for (const std::string& line : c.lines)
            text += line + "\n";
        const std::string path = directory.Write("deutsch.txt", text);
        WordList list;
        testing::RunOnSmallStack(std::size_t{512} << 10, [&] { list.Load(path); });
        std::vector<std::string> expected = c.lines;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const std::string& a, const std::string& b) { return CompareEntries(a, b) < 0; });
        const std::vector<std::string> sorted(list.begin(), list.end());
        ASSERT_EQ(sorted.size(), expected.size()) << c.name;
        std::size_t misplaced = 0;
        for (std::size_t i = 0; i < sorted.size(); ++i)
            misplaced += CompareEntries(sorted[i], expected[i]) != 0 ? 1 : 0;
        EXPECT_EQ(misplaced, 0u) << c.name;
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> kept = sorted;
        std::sort(kept.begin(), kept.end());
        EXPECT_TRUE(kept == expected) << c.name << ": every line kept once";
    }
}

// The blocks that lines take, as a chain writes them: a line of 4,095 bytes leaves
// too little room for a second one, and a line of more than 8,190 has a block of its own.
TEST(ListCapacity, CountsTheBlocksThatAChainTakes)
{
    std::mt19937 random(5);
    const std::size_t edges[] = {0, 1, 126, 127, 128, 255, 4094, 4095, 4096, 8189, 8190, 8191, 9000};
    TextStore store(std::size_t{1} << 20);
    TextChain chain(store);
    BlockCount count;
    for (int i = 0; i < 400; ++i) {
        const std::size_t length = random() % 3 == 0 ? edges[random() % std::size(edges)] : random() % 300;
        chain.Append(std::string(length, 'x'));
        count.Add(length);
        ASSERT_EQ(count.Blocks(), chain.Blocks().size()) << "after a line of " << length;
    }
    chain.Clear();
}

// A list's places name up to 2^19 blocks: a file whose lines take more in file order
// is too large, however few bytes it holds; one that takes fewer is not, however many.
TEST(ListCapacity, RefusesTextOfMoreBlocksThanAListCanName)
{
    struct Case { std::size_t length; std::size_t lines; bool held; };
    constexpr std::size_t kBlocks = ListText::kMaximalBlocks;
    const Case cases[] = {
        {4095, kBlocks, true},          {4095, kBlocks + 12, false},  // 2 GiB, one line a block
        {4094, 2 * kBlocks, true},      {4094, 2 * kBlocks + 1, false},
        {8190, kBlocks, true},          {9000, kBlocks + 1, false},   // blocks of their own
        {100, 40'000'000, true},        // 4.04 GB in 493,828 blocks
    };
    for (const Case& c : cases) {
        ListCapacity capacity;
        bool held = true;
        for (std::size_t line = 0; line < c.lines; ++line)
            held = capacity.Add(c.length) && held;
        EXPECT_EQ(held, c.held) << c.lines << " lines of " << c.length << " bytes";
    }
}

// Sorted, lines can take more blocks than in file order: the text refuses a line in a
// block past its limit rather than give it a place that would name another block.
TEST(ListCapacity, SortedTextRefusesBlocksPastItsLimit)
{
    const Collation collation("root");
    TextStore store(std::size_t{1} << 16);
    ListTextBuilder builder(store, collation, 2);
    builder.Append(std::string(4095, 'a'));
    builder.Append(std::string(4095, 'b'));
    EXPECT_THROW(builder.Append(std::string(4095, 'c')), ListTooLarge);
    TextChain rest(store);
    rest.Append("d");
    EXPECT_THROW(builder.AppendChain(rest), ListTooLarge);
    ListText text = builder.Take();
    TextChain chain(store);
    chain.Blocks() = std::move(text.blocks);
    chain.Clear();
    rest.Clear();
}

}  // namespace
}  // namespace darvelio
