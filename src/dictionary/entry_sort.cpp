// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/entry_sort.h"

#include <algorithm>

#include "dictionary/collation.h"
#include "dictionary/parallel_sort.h"
#include "platform/platform.h"

namespace darvelio {

void ListTextBuilder::Reserve(std::size_t lines, std::size_t bytes)
{
    text_.groups.reserve(lines / ListText::kGroupSize + 1);
    chain_.Blocks().reserve(bytes / (TextStore::kBlockSize - TextStore::kBlockSize / 16) + 16);
}

void ListTextBuilder::Append(std::string_view line)
{
    Note(chain_.Append(line), line);
}

void ListTextBuilder::AppendChain(TextChain& chain)
{
    std::vector<TextBlock>& blocks = chain_.Blocks();
    for (const TextBlock& block : chain.Blocks()) {
        const auto index = static_cast<std::uint32_t>(blocks.size());
        blocks.push_back(block);
        for (std::size_t offset = 0; offset < block.used;) {
            const StoredLine line = LineIn(block, offset);
            Note({index, static_cast<std::uint32_t>(offset)}, line.text);
            offset = line.next;
        }
    }
    chain.Blocks().clear();
}

void ListTextBuilder::Note(TextChain::Place place, std::string_view line)
{
    if (place.block >= maximalBlocks_)
        throw ListTooLarge();
    last_ = place;
    if (text_.count % ListText::kGroupSize == 0) {
        static_assert(TextStore::kBlockSize <= 0x2000);
        ListText::Group group;
        group.place = place.block << 13 | place.offset;
        if (collation_) {
            const std::uint64_t fence = collation_->KeyPrefix(line).high;
            group.fenceHigh = static_cast<std::uint32_t>(fence >> 32);
            group.fenceLow = static_cast<std::uint32_t>(fence);
        }
        text_.groups.push_back(group);
    }
    ++text_.count;
}

void ListText::Index(const Collation& collation)
{
    fences8.clear();
    fences64.clear();
    for (std::size_t group = 0; group < groups.size(); group += 8)
        fences8.push_back(groups[group].Fence());
    for (std::size_t group = 0; group < groups.size(); group += 64)
        fences64.push_back(groups[group].Fence());
    longLineKeys.clear();
    for (std::uint32_t block = 0; block < blocks.size(); ++block) {
        if (blocks[block].own)
            longLineKeys.emplace(block, collation.KeyStart(LineIn(blocks[block], 0).text));
    }
}

ListText ListTextBuilder::Take()
{
    text_.blocks = std::move(chain_.Blocks());
    chain_.Blocks().clear();
    if (collation_)
        text_.Index(*collation_);
    ListText taken = std::move(text_);
    text_ = ListText();
    return taken;
}

unsigned ListSortThreads()
{
    return std::max(1u, platform::UsableProcessorCount() / 2);
}

EntrySorter::EntrySorter(TextStore& store, const Collation& collation, unsigned threads)
    : store_(store), collation_(collation), threads_(threads), sorter_(store, collation), top_(sorter_.NewChains())
{
}

void EntrySorter::Add(std::string_view line)
{
    sorter_.Deal(top_, line, 0);
    bytes_ += line.size();
}

void EntrySorter::AddChain(TextChain& chain)
{
    for (const TextBlock& block : chain.Blocks()) {
        for (std::size_t offset = 0; offset < block.used;) {
            const StoredLine line = LineIn(block, offset);
            sorter_.Deal(top_, line.text, 0);
            bytes_ += line.text.size();
            offset = line.next;
        }
        store_.GiveBack(block);
    }
    chain.Blocks().clear();
}

void EntrySorter::Finish(LineSink& out)
{
    if (threads_ > 1 && bytes_ >= kParallelBytes) {
        // Each chain of a first rank is a range of the sorted list of its own.
        sorter_.SortChains(top_, 0, out, [this](LineSink& known) {
            SortRankedInParallel(store_, collation_, top_, threads_, known);
        });
    } else {
        sorter_.SortChains(top_, 0, out);
    }
    top_ = sorter_.NewChains();
    bytes_ = 0;
}

}  // namespace darvelio
