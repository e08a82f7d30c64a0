#include "dictionary/word_order.h"

#include <algorithm>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

#include "dictionary/dictionary_error.h"

namespace darvelio {

void SortEntries(WordList& list)
{
    list.Sort();
}

FoundPosition FindPosition(const WordList& list, std::string_view word)
{
    return list.Find(word);
}

std::int32_t LookUpIndex(const WordList& list, std::int32_t storedCount, std::string_view word)
{
    const std::int32_t position = FindPosition(list, word).position;
    return position >= storedCount ? storedCount - 1 : position;
}

void WordList::Sort()
{
    auto collation = std::make_shared<const Collation>(CollationLocaleFromEnvironment());
    if (Count() < 2) {
        // In order already; only the groups' keys are wanted.
        text_.fences.clear();
        for (const TextChain::Place& place : text_.groups)
            text_.fences.push_back(collation->KeyPrefix(LineAt(place)).high);
        text_.IndexFences();
        collation_ = std::move(collation);
        return;
    }
    EntrySorter sorter(*store_, *collation);
    TextChain lines(*store_);
    lines.Blocks() = std::move(text_.blocks);
    std::size_t bytes = 0;
    for (const TextBlock& block : lines.Blocks())
        bytes += block.used;
    sorter.AddChain(lines);
    ListTextBuilder sorted(*store_, collation.get());
    sorted.Reserve(static_cast<std::size_t>(Count()), bytes);
    sorter.Finish(sorted);
    text_ = sorted.Take();
    store_->ReleaseFreeBlocks();
    collation_ = std::move(collation);
}

namespace {

// Calls found(position) for each '\n' in data[from, to), while found < wanted.
template <typename Found>
void ForEachLineFeed(const char* data, std::size_t from, std::size_t to, const std::int32_t& found,
                     std::int32_t wanted, Found take)
{
    std::size_t position = from;
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; position + 16 <= to && found < wanted; position += 16) {
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + position)), lineFeed)));
        for (; mask != 0 && found < wanted; mask &= mask - 1)
            take(position + static_cast<std::size_t>(std::countr_zero(mask)));
    }
#endif
    for (; position < to && found < wanted; ++position) {
        if (data[position] == '\n')
            take(position);
    }
}

}  // namespace

FoundPosition WordList::Find(std::string_view word) const
{
    if (!Sorted())
        throw FindOnUnsortedList();
    const std::int32_t count = Count();
    FoundPosition result;
    if (count == 0)
        return result;
    const Collation& collation = *collation_;
    const SortKeyPrefix wordKey = collation.KeyPrefix(word);

    // The groups whose first entry sorts before the word, found by their keys where
    // those decide (where they differ at a byte that both have ranked), by the text
    // where they don't. Every 64th group first, then every 8th among those 64, then
    // each among those 8: a cache line of fences at each level.
    const std::uint64_t wordHigh = wordKey.high;
    const auto before = [&](std::size_t group, std::uint64_t fence) {
        if (fence != wordHigh) {
            const int shift = 56 - (std::countl_zero(fence ^ wordHigh) & ~7);
            const auto fenceByte = static_cast<std::uint8_t>(fence >> shift);
            const auto wordByte = static_cast<std::uint8_t>(wordHigh >> shift);
            if (fenceByte != SortKeyPrefix::kUnknownCharacter && wordByte != SortKeyPrefix::kUnknownCharacter)
                return fenceByte < wordByte;
        }
        return collation.Order(LineAt(text_.groups[group]), word) < 0;
    };
    // The number of groups before the word among groups first, first + stride, ...
    // (last excluded), whose fences are fences[0], fences[1], ...
    const auto countBefore = [&](const std::vector<std::uint64_t>& levelFences, std::size_t firstIndex,
                                 std::size_t endIndex, std::size_t stride) {
        std::size_t low = firstIndex;
        for (std::size_t high = endIndex; low < high;) {
            const std::size_t middle = low + (high - low) / 2;
            if (before(middle * stride, levelFences[middle]))
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    };
    const std::size_t groupCount = text_.fences.size();
    std::size_t groupsBefore = 0;
    const std::size_t blocks64 = countBefore(text_.fences64, 0, text_.fences64.size(), 64);
    if (blocks64 > 0) {
        const std::size_t first8 = (blocks64 - 1) * 8;
        const std::size_t blocks8 = countBefore(text_.fences8, first8, std::min(first8 + 8, text_.fences8.size()), 8);
        const std::size_t first = (blocks8 - 1) * 8;
        groupsBefore = countBefore(text_.fences, first, std::min(first + 8, groupCount), 1);
    }
    // lower: the number of entries that sort before the word; upper: that and the
    // number of entries equal to it.
    std::int32_t lower = 0;
    TextChain::Place place = text_.groups.front();
    if (groupsBefore > 0) {
        // In the group before: its first entry sorts before the word; the others are
        // bisected. Their line ends are found by scanning the group's bytes as far as
        // the bisection needs, many at a time, so that its cache lines load side by
        // side rather than each after the line before.
        const auto group = static_cast<std::int32_t>(groupsBefore - 1);
        const std::int32_t first = group * ListText::kGroupSize;
        const std::int32_t size = std::min(count - first, ListText::kGroupSize);
        std::string_view lines[ListText::kGroupSize];
        TextChain::Place starts[ListText::kGroupSize + 1];
        starts[0] = text_.groups[groupsBefore - 1];
        std::int32_t found = 0;
        std::uint32_t block = starts[0].block;
        std::size_t start = starts[0].offset;
        const auto scanTo = [&](std::int32_t wanted) {
            while (found < wanted) {
                const TextBlock& text = text_.blocks[block];
                ForEachLineFeed(text.data, start, text.used, found, wanted, [&](std::size_t end) {
                    lines[found] = std::string_view(text.data + start, end - start);
                    start = end + 1;
                    ++found;
                    starts[found] = start < text.used ? TextChain::Place{block, static_cast<std::uint32_t>(start)}
                                                      : TextChain::Place{block + 1, 0};
                });
                if (found < wanted) {
                    ++block;
                    start = 0;
                }
            }
        };
        std::int32_t before = 1;
        for (std::int32_t after = size; before < after;) {
            const std::int32_t middle = before + (after - before) / 2;
            scanTo(middle + 1);
            if (collation.Order(lines[middle], word) < 0)
                before = middle + 1;
            else
                after = middle;
        }
        scanTo(before);
        lower = first + before;
        place = starts[before];
    }
    std::int32_t upper = lower;
    for (; upper < count && collation.Order(LineAt(place), word) == 0; ++upper)
        place = After(place, LineAt(place));

    // The designed bisection, played on these bounds: each probe below lower sorts
    // before the word, each from upper on after it, and one between them equals it and
    // ends the search.
    std::int32_t low = 0;
    std::int32_t high = count - 1;
    while (low <= high) {
        const std::int32_t probe = low + (high - low) / 2;
        if (probe < lower) {
            low = probe + 1;
        } else {
            high = probe - 1;
            if (probe < upper) {
                result.found = true;
                low = probe;
            }
        }
    }
    result.position = low;
    return result;
}

}  // namespace darvelio
