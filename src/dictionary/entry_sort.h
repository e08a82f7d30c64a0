// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "dictionary/chain_sort.h"
#include "dictionary/text_store.h"

namespace darvelio {

// The threads that sort one list: half the cores that the process may use, since the
// two lists of a dictionary are sorted at the same time; at least one. So on two cores
// each list is sorted on its own thread alone, and on eight a large list's chains are
// sorted on four, which takes about a third less time than one does, for a fifth
// more processor time.
unsigned ListSortThreads();

// Sorts a list's lines by the collation with little more memory than the lines take:
// lines are dealt into chains by their first character's rank as they come, and
// sorted when all have come (ChainSorter), the chains of a large list on up to
// threads threads.
class EntrySorter {
public:
    // Lists of fewer bytes are sorted on the calling thread alone: they take a few
    // milliseconds, little more than starting the threads would.
    static constexpr std::size_t kParallelBytes = std::size_t{1} << 20;

    EntrySorter(TextStore& store, const Collation& collation, unsigned threads = ListSortThreads());

    // Deals a line.
    void Add(std::string_view line);
    // Deals the lines of blocks of the store, giving the blocks back.
    void AddBlocks(const std::vector<TextBlock>& blocks);
    // Sorts what was dealt into out.
    void Finish(LineSink& out);

private:
    TextStore& store_;
    const Collation& collation_;
    unsigned threads_;
    ChainSorter sorter_;
    RankChains top_;
    std::size_t bytes_ = 0;  // of the lines dealt
};

}  // namespace darvelio
