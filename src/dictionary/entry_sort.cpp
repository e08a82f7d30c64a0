// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/entry_sort.h"

#include <algorithm>

#include "dictionary/collation.h"
#include "dictionary/parallel_sort.h"
#include "platform/platform.h"

namespace darvelio {

unsigned ListSortThreads()
{
    // Integer division floors the half, so 3 cores give 1 and 8 give 4. The max keeps one thread
    // when the count is 0 or 1.
    return std::max(1u, platform::UsableProcessorCount() / 2);
}

EntrySorter::EntrySorter(TextStore& store, const Collation& collation, unsigned threads)
    : store_(store), collation_(collation), threads_(threads), sorter_(store, collation), top_(sorter_.NewChains())
{
}

void EntrySorter::Add(std::string_view line)
{
    // The line is dealt at depth 0, by its first character. Only its bytes are counted here, for
    // the choice Finish makes.
    sorter_.Deal(top_, line, 0);
    bytes_ += line.size();
}

void EntrySorter::AddBlocks(const std::vector<TextBlock>& blocks)
{
    for (const TextBlock& block : blocks) {
        ForEachLine(block, [this](std::string_view line, std::size_t) { Add(line); });
        // Each block is given back only after all of its lines have been dealt.
        store_.GiveBack(block);
    }
}

void EntrySorter::Finish(LineSink& out)
{
    // Both tests must hold: with 4 threads, a list of 512 KiB is still sorted on this thread
    // alone.
    if (threads_ > 1 && bytes_ >= kParallelBytes) {
        // Each chain of one rank of the first character is a range of the sorted list of its own.
        sorter_.SortChains(top_, 0, out, [this](LineSink& known) {
            SortRankedInParallel(store_, collation_, top_, threads_, known);
        });
    } else {
        sorter_.SortChains(top_, 0, out);
    }
    // Fresh chains and a zero byte count let the same sorter take a new list.
    top_ = sorter_.NewChains();
    bytes_ = 0;
}

}  // namespace darvelio
