// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/chain_sort.h"
#include "dictionary/text_store.h"

namespace darvelio {

class Collation;

// The lines of a list in blocks, in list order, with the place of every
// kGroupSize-th line, through which a line is found by its index, and for a sorted
// list the first eight bytes of that line's sort key, through which a lookup finds
// its group without reading text.
struct ListText {
    static constexpr std::int32_t kGroupSize = 16;
    // Blocks a place can name: text of up to 4 GiB.
    static constexpr std::size_t kMaximalBlocks = std::size_t{1} << (32 - TextStore::kOffsetBits);

    // Line kGroupSize * g: its place, and the first eight bytes of its sort key (the
    // fence), side by side so that a lookup reads them from one cache line.
    struct Group {
        std::uint32_t fenceHigh = 0;
        std::uint32_t fenceLow = 0;
        std::uint32_t place = 0;  // block << TextStore::kOffsetBits | offset

        std::uint64_t Fence() const { return std::uint64_t{fenceHigh} << 32 | fenceLow; }
        void SetFence(std::uint64_t fence)
        {
            fenceHigh = static_cast<std::uint32_t>(fence >> 32);
            fenceLow = static_cast<std::uint32_t>(fence);
        }
        TextChain::Place Place() const
        {
            return {place >> TextStore::kOffsetBits, place & ((1u << TextStore::kOffsetBits) - 1)};
        }
        void SetPlace(TextChain::Place at) { place = at.block << TextStore::kOffsetBits | at.offset; }
    };

    std::vector<TextBlock> blocks;
    std::vector<Group> groups;
    // The fences of every 8th and every 64th group, so that a lookup reads one cache
    // line of fences at each level instead of one at each step of a bisection.
    std::vector<std::uint64_t> fences8;
    std::vector<std::uint64_t> fences64;
    // For a sorted list, the KeyStart of each line of a block of its own, by block: a
    // lookup compares them with the word's rather than have ICU read such a line again,
    // which can take seconds where the line holds long runs that weigh nothing.
    std::unordered_map<std::uint32_t, std::string> longLineKeys;
    std::int32_t count = 0;

    // Fills fences8 and fences64 from the groups' fences, and longLineKeys.
    void Index(const Collation& collation);

    // The place of line index (0 .. count; count gives the place after the last line).
    TextChain::Place PlaceOf(std::int32_t index) const;
    std::string_view LineAt(const TextChain::Place& place) const
    {
        return LineIn(blocks[place.block], place.offset).text;
    }
    // The place after the line at place, which is text.
    TextChain::Place After(const TextChain::Place& place, std::string_view text) const
    {
        const std::size_t next = place.offset + LengthBytes(text.size()) + text.size();
        if (next < blocks[place.block].used)
            return {place.block, static_cast<std::uint32_t>(next)};
        return {place.block + 1, 0};
    }
};

// Counts a list's lines as they are read: a file of more lines than a signed 32-bit
// count, or whose text takes more blocks than a list's places can name, is too large.
class ListCapacity {
public:
    // Counts a line of length bytes; false when the list can't hold it.
    bool Add(std::size_t length)
    {
        blocks_.Add(length);
        return ++lines_ < static_cast<std::size_t>(INT32_MAX) && blocks_.Blocks() <= ListText::kMaximalBlocks;
    }
    std::size_t Lines() const { return lines_; }

private:
    std::size_t lines_ = 0;
    BlockCount blocks_;  // in file order
};

// Thrown where a sorted list's text would take more blocks than its places can name:
// in another order than the file's, lines can leave more of their blocks unused.
class ListTooLarge : public std::length_error {
public:
    ListTooLarge() : std::length_error("a list's text takes too many blocks") {}
};

// Writes lines into a store one after the other, as a sorted list's text with its
// groups' keys.
class ListTextBuilder final : public LineSink {
public:
    // Throws ListTooLarge where the text would take more than maximalBlocks blocks.
    ListTextBuilder(TextStore& store, const Collation& collation, std::size_t maximalBlocks = ListText::kMaximalBlocks)
        : chain_(store), collation_(collation), maximalBlocks_(maximalBlocks)
    {
    }

    // Room for lines lines of bytes bytes in all, so that the index isn't copied as it grows.
    void Reserve(std::size_t lines, std::size_t bytes);
    void Append(std::string_view line) override;
    void AppendChain(TextChain& chain) override;
    std::int32_t Count() const { return text_.count; }
    // The line appended last, where the text holds it; only after an Append.
    std::string_view Last() const { return LineIn(chain_.Blocks()[last_.block], last_.offset).text; }
    // The text written so far, indexed; the builder is empty afterwards.
    ListText Take();
    // The blocks written so far, unindexed; the builder is empty afterwards.
    std::vector<TextBlock> TakeBlocks();

private:
    // Counts the line appended at place, noting the place and key of each group's first.
    void Note(TextChain::Place place, std::string_view line);

    TextChain chain_;
    const Collation& collation_;
    std::size_t maximalBlocks_;
    ListText text_;
    TextChain::Place last_{};
};

}  // namespace darvelio
