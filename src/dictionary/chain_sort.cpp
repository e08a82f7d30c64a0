// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/chain_sort.h"

#include <algorithm>
#include <array>

#include "dictionary/character_ranks.h"

namespace darvelio {

namespace {

// A chain of at most this many bytes (a long line counted as one block) is sorted by
// its keys; a larger one is dealt by the ranks at the next depth first. Its blocks go back to the
// store only when all its lines are written out, so this is also about the most that
// each sorting thread holds beyond the text.
constexpr std::size_t kSmallChain = std::size_t{64} << 10;
// Lines still equal at this depth are sorted by their keys, however many they are.
constexpr int kDeepestDeal = 24;
// A slot's place: the block in its chain, the offset in the block and the line's
// length, 255 for 255 bytes or more.
constexpr int kLengthBits = 8;
constexpr int kOffsetBits = TextStore::kOffsetBits;
constexpr std::uint32_t kLongLine = (1u << kLengthBits) - 1;
constexpr std::size_t kPlaceableBlocks = std::size_t{1} << (32 - kOffsetBits - kLengthBits);

std::uint32_t PlaceOf(std::size_t block, std::size_t offset, std::size_t length)
{
    return static_cast<std::uint32_t>(block << (kOffsetBits + kLengthBits) | offset << kLengthBits |
                                      std::min<std::size_t>(length, kLongLine));
}

using Slot = ChainSorter::Slot;
static_assert(sizeof(Slot) == 24);

SortKeyPrefix KeyOf(const Slot& slot)
{
    return {slot.high, slot.low};
}

// Sorts the slots of one small chain: by their keys as far as the keys decide, by
// Collation::Order beyond.
class SlotSort {
public:
    SlotSort(const TextChain& chain, const Collation& collation, std::vector<Slot>& temp)
        : blocks_(chain.Blocks()), collation_(collation), temp_(temp)
    {
    }

    std::string_view Line(const Slot& slot) const
    {
        const TextBlock& block = blocks_[slot.place >> (kOffsetBits + kLengthBits)];
        const std::size_t offset = slot.place >> kLengthBits & ((1u << kOffsetBits) - 1);
        const std::size_t length = slot.place & kLongLine;
        if (length < kLongLine)
            return std::string_view(block.data + offset + LengthBytes(length), length);
        return LineIn(block, offset).text;
    }

    // Sorts slots whose keys start at depth keyDepth of their lines.
    void Sort(Slot* first, Slot* last, int keyDepth) const
    {
        // Keys without an unknown character order their lines byte by byte; they are
        // sorted by radix. The others are sorted by the full rule and merged in.
        Slot* const incomplete = std::partition(first, last, [](const Slot& slot) { return KeyOf(slot).Complete(); });
        if (incomplete != last) {
            std::sort(incomplete, last, [this](const Slot& a, const Slot& b) {
                const int order = OrderByKeys(KeyOf(a), KeyOf(b));
                return (order != 0 ? order : collation_.Order(Line(a), Line(b))) < 0;
            });
        }
        SortWords(first, incomplete, keyDepth, 0);
        if (incomplete != last) {
            // Sorting may have given keys of deeper characters to some slots: the merge reads
            // the lines alone.
            std::inplace_merge(first, incomplete, last, [this](const Slot& a, const Slot& b) {
                return collation_.Order(Line(a), Line(b)) < 0;
            });
        }
    }

private:
    static constexpr std::ptrdiff_t kSmall = 48;
    // Lines whose keys are equal down to this depth are sorted by ICU's comparison,
    // which skips their common start at once: a key of the next characters would read
    // it again from the start of the line, and each key deeper would take a frame more.
    static constexpr int kDeepestKeyDepth = 64;

    // For complete keys.
    bool Less(const Slot& a, const Slot& b) const
    {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        return collation_.Order(Line(a), Line(b)) < 0;
    }

    static std::uint64_t Word(const Slot& slot, int word) { return word == 0 ? slot.high : slot.low; }

    // Complete keys by one of their two words (the words before it being equal): a
    // radix sort from the least byte up, a pass skipped where all bytes are alike,
    // then each run of equal words by the next word, or by the ranks after the key.
    void SortWords(Slot* first, Slot* last, int keyDepth, int word) const
    {
        const std::size_t count = static_cast<std::size_t>(last - first);
        if (count < 2)
            return;
        if (last - first <= kSmall) {
            std::sort(first, last, [this](const Slot& a, const Slot& b) { return Less(a, b); });
            return;
        }
        std::array<std::array<std::uint32_t, 256>, 8> sizes{};
        for (const Slot* slot = first; slot < last; ++slot) {
            const std::uint64_t value = Word(*slot, word);
            for (int byte = 0; byte < 8; ++byte)
                ++sizes[byte][value >> (8 * byte) & 0xFF];
        }
        temp_.resize(std::max(temp_.size(), count));
        Slot* from = first;
        Slot* to = temp_.data();
        for (int byte = 0; byte < 8; ++byte) {
            const std::array<std::uint32_t, 256>& size = sizes[byte];
            if (size[Word(*first, word) >> (8 * byte) & 0xFF] == count)
                continue;
            std::array<std::uint32_t, 256> next;
            std::uint32_t position = 0;
            for (int value = 0; value < 256; ++value) {
                next[value] = position;
                position += size[value];
            }
            for (std::size_t i = 0; i < count; ++i)
                to[next[Word(from[i], word) >> (8 * byte) & 0xFF]++] = from[i];
            std::swap(from, to);
        }
        if (from != first)
            std::copy(from, from + count, first);
        for (Slot* run = first; run < last;) {
            const std::uint64_t value = Word(*run, word);
            Slot* end = run + 1;
            while (end < last && Word(*end, word) == value)
                ++end;
            if (end - run > 1) {
                if ((value & 0xFF) == kEndOfText) {
                    // The lines end within the key: their ranks are equal to the end.
                    std::sort(run, end, [this](const Slot& a, const Slot& b) {
                        return collation_.Order(Line(a), Line(b)) < 0;
                    });
                } else if (word == 0) {
                    SortWords(run, end, keyDepth, 1);
                } else if (const int nextDepth = keyDepth + SortKeyPrefix::kLength; nextDepth >= kDeepestKeyDepth) {
                    std::sort(run, end, [this](const Slot& a, const Slot& b) {
                        return collation_.Compare(Line(a), Line(b)) < 0;
                    });
                } else {
                    // Equal keys that don't end: the ranks after them decide.
                    for (Slot* slot = run; slot < end; ++slot) {
                        const SortKeyPrefix key = collation_.KeyPrefix(Line(*slot), nextDepth);
                        slot->high = key.high;
                        slot->low = key.low;
                    }
                    Sort(run, end, nextDepth);
                }
            }
            run = end;
        }
    }

    const std::vector<TextBlock>& blocks_;
    const Collation& collation_;
    std::vector<Slot>& temp_;
};

}  // namespace

void ChainSink::AppendChain(TextChain& chain)
{
    std::vector<TextBlock>& blocks = chain_.Blocks();
    blocks.insert(blocks.end(), chain.Blocks().begin(), chain.Blocks().end());
    chain.Blocks().clear();
}

ChainSorter::ChainSorter(BlockSource& store, const Collation& collation)
    : store_(store), collation_(collation), ranks_(collation.Ranks())
{
}

void ChainSorter::Deal(RankChains& chains, std::string_view line, int depth) const
{
    // Where the characters down to depth are of one byte each, the byte there tells its rank.
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
    const auto index = static_cast<std::size_t>(depth);
    std::size_t plain = 0;
    while (plain <= index && plain < line.size() && ranks_.OneByteRankAt(bytes, plain, line.size()) != 0)
        ++plain;
    std::uint8_t value;
    if (plain > index)
        value = ranks_.OneByteRankAt(bytes, index, line.size());
    else if (plain == line.size())
        value = kEndOfText;
    else
        value = collation_.RankAt(line, depth);
    chains[value].Append(line);
}

void ChainSorter::SortChains(RankChains& chains, int depth, LineSink& out)
{
    SortChains(chains, depth, out, [&](LineSink& known) {
        for (std::size_t value = kEndOfText; value < chains.size(); ++value)
            SortRanked(chains, value, depth, known);
    });
}

void ChainSorter::SortRanked(RankChains& chains, std::size_t value, int depth, LineSink& out)
{
    // Lines that end before depth have equal ranks to their ends: no rank deals them.
    if (value == kEndOfText)
        SortSmall(chains[value], depth, out);
    else
        SortChain(chains[value], depth + 1, out);
}

void ChainSorter::MergeAside(TextChain& known, TextChain& unknown, int depth, LineSink& out)
{
    TextChain aside(store_);
    ChainSink asideSink(aside);
    SortSmall(unknown, depth, asideSink);

    struct Cursor {
        std::vector<TextBlock>& blocks;
        std::size_t block = 0;
        std::size_t offset = 0;
        bool Done() const { return block == blocks.size(); }
        StoredLine Line() const { return LineIn(blocks[block], offset); }
    };
    Cursor left{known.Blocks()};
    Cursor right{aside.Blocks()};
    const auto take = [this, &out](Cursor& cursor) {
        const StoredLine line = cursor.Line();
        out.Append(line.text);
        cursor.offset = line.next;
        if (cursor.offset == cursor.blocks[cursor.block].used) {
            store_.GiveBack(cursor.blocks[cursor.block]);
            ++cursor.block;
            cursor.offset = 0;
        }
    };
    while (!left.Done() && !right.Done())
        take(collation_.Order(right.Line().text, left.Line().text) < 0 ? right : left);
    while (!left.Done())
        take(left);
    while (!right.Done())
        take(right);
    known.Blocks().clear();
    aside.Blocks().clear();
}

void ChainSorter::SortChain(TextChain& chain, int depth, LineSink& out)
{
    if (chain.Blocks().empty())
        return;
    // A line in a block of its own counts as one block: dealing would copy all of it
    // for every depth again, and a chain of a few long lines is sorted by keys at once.
    std::size_t bytes = 0;
    for (const TextBlock& block : chain.Blocks())
        bytes += block.own ? TextStore::kBlockSize : block.used;
    if (bytes <= kSmallChain || depth >= kDeepestDeal) {
        SortSmall(chain, depth, out);
        return;
    }
    RankChains dealt = NewChains();
    for (const TextBlock& block : chain.Blocks()) {
        ForEachLine(block, [&](std::string_view line, std::size_t) { Deal(dealt, line, depth); });
        store_.GiveBack(block);
    }
    chain.Blocks().clear();
    SortChains(dealt, depth, out);
}

void ChainSorter::SortSmall(TextChain& chain, int depth, LineSink& out)
{
    std::vector<TextBlock>& blocks = chain.Blocks();
    if (blocks.empty())
        return;
    if (blocks.size() > kPlaceableBlocks) {
        // More than a slot can point to: sorted as views, by the full rule alone.
        std::vector<std::string_view> lines;
        for (const TextBlock& block : blocks)
            ForEachLine(block, [&](std::string_view line, std::size_t) { lines.push_back(line); });
        std::sort(lines.begin(), lines.end(),
                  [this](std::string_view a, std::string_view b) { return collation_.Order(a, b) < 0; });
        for (const std::string_view line : lines)
            out.Append(line);
    } else {
        slots_.clear();
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            ForEachLine(blocks[index], [&](std::string_view line, std::size_t offset) {
                const SortKeyPrefix key = collation_.KeyPrefix(line, depth);
                slots_.push_back({key.high, key.low, PlaceOf(index, offset, line.size())});
            });
        }
        const SlotSort sort(chain, collation_, temp_);
        sort.Sort(slots_.data(), slots_.data() + slots_.size(), depth);
        for (const Slot& slot : slots_)
            out.Append(sort.Line(slot));
    }
    for (const TextBlock& block : blocks)
        store_.GiveBack(block);
    blocks.clear();
}

}  // namespace darvelio
