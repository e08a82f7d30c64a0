// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/list_text.h"

#include "dictionary/collation.h"

namespace darvelio {

// Clears first so that indexing again doesn't append twice. With 130 groups, fences8 gets groups
// 0, 8, …, 128 (17 fences) and fences64 gets groups 0, 64 and 128 (3 fences).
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
        // Keys the KeyStart of the line at offset 0 of each own block by that block's index;
        // blocks that aren't own get no entry.
        if (blocks[block].own)
            longLineKeys.emplace(block, collation.KeyStart(LineIn(blocks[block], 0).text));
    }
}

TextChain::Place ListText::PlaceOf(std::int32_t index) const
{
    // Any index from count up gives the block one past the last, at offset 0: the place after the
    // last line.
    if (index >= count)
        return {static_cast<std::uint32_t>(blocks.size()), 0};
    TextChain::Place place = groups[static_cast<std::size_t>(index / kGroupSize)].Place();
    for (std::int32_t skipped = index % kGroupSize; skipped > 0; --skipped)
        place = After(place, LineAt(place));
    return place;
}

void ListTextBuilder::Reserve(std::size_t lines, std::size_t bytes)
{
    text_.groups.reserve(lines / ListText::kGroupSize + 1);
    // Counts each block as holding 15/16 of its size, plus 16 blocks of slack.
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
        // Each line is noted at its offset in the block's new index here, so groups and fences
        // follow the appended order.
        ForEachLine(block, [&](std::string_view line, std::size_t offset) {
            Note({index, static_cast<std::uint32_t>(offset)}, line);
        });
    }
    // The blocks now belong to this chain, so the source's list is emptied without giving them
    // back to the store.
    chain.Blocks().clear();
}

void ListTextBuilder::Note(TextChain::Place place, std::string_view line)
{
    // Throws before the count grows, so the builder still holds only the lines that fit.
    if (place.block >= maximalBlocks_)
        throw ListTooLarge();
    last_ = place;
    if (text_.count % ListText::kGroupSize == 0) {
        ListText::Group group;
        group.SetPlace(place);
        group.SetFence(collation_.KeyPrefix(line).high);
        text_.groups.push_back(group);
    }
    ++text_.count;
}

ListText ListTextBuilder::Take()
{
    ListText taken = std::move(text_);
    taken.blocks = TakeBlocks();
    // Index reads blocks for longLineKeys, so the blocks must be set first.
    taken.Index(collation_);
    return taken;
}

std::vector<TextBlock> ListTextBuilder::TakeBlocks()
{
    std::vector<TextBlock> blocks = std::move(chain_.Blocks());
    // The moved-from vector is left in an unspecified state, so it is cleared; text_ is then reset
    // so the builder starts empty.
    chain_.Blocks().clear();
    text_ = ListText();
    return blocks;
}

}  // namespace darvelio
