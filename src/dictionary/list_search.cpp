// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/list_search.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "dictionary/dictionary_error.h"
#include "dictionary/list_contents.h"
#include "platform/platform.h"

namespace darvelio {

// The steps: (1) every 64th group's fence, then the cache line of every 8th among
// those 64 is asked for; (2) those 8, then the line of the 8 groups among them; (3)
// those, then the first lines of the group's text are asked for; (4) the group's
// lines, and the position.
// A group is before the word when its first entry sorts before it: by the fences
// where they decide (where they differ at a byte that both have ranked), by the text
// where they don't.
ListSearch::ListSearch(const WordList& list, std::string_view word, const ListSearch* sameWord)
    : list_(*list.contents_), word_(word)
{
    if (!list_.sorted)
        throw FindOnUnsortedList();
    if (list_.text.count == 0) {
        step_ = kDone;
        return;
    }
    // An empty list marked sorted has no collation, and its search is done already.
    const bool sameRanks = sameWord && sameWord->step_ != kDone &&
                           sameWord->list_.collation->LocaleName() == list_.collation->LocaleName();
    wordHigh_ = sameRanks ? sameWord->wordHigh_ : list_.collation->KeyPrefix(word).high;
}

int ListSearch::FenceBefore(std::uint64_t fence) const
{
    if (fence != wordHigh_) {
        const int shift = 56 - (std::countl_zero(fence ^ wordHigh_) & ~7);
        const auto fenceByte = static_cast<std::uint8_t>(fence >> shift);
        const auto wordByte = static_cast<std::uint8_t>(wordHigh_ >> shift);
        if (fenceByte != kUnknownCharacter && wordByte != kUnknownCharacter)
            return fenceByte < wordByte ? 1 : 0;
    }
    return -1;
}

bool ListSearch::Before(std::size_t group, std::uint64_t fence) const
{
    const int known = FenceBefore(fence);
    if (known >= 0)
        return known == 1;
    return OrderAt(list_.text.groups[group].Place()) < 0;
}

int ListSearch::OrderAt(TextChain::Place place) const
{
    const ListText& text = list_.text;
    if (text.blocks[place.block].own) {
        if (const auto key = text.longLineKeys.find(place.block); key != text.longLineKeys.end()) {
            if (!wordKey_)
                wordKey_ = list_.collation->KeyStart(word_);
            if (const int order = OrderByKeyStarts(key->second, *wordKey_); order != 2)
                return order;
        }
    }
    return list_.collation->Order(list_.text.LineAt(place), word_);
}

template <typename FenceOf>
std::size_t ListSearch::CountBefore(std::size_t first, std::size_t end, std::size_t stride, FenceOf fenceOf) const
{
    std::size_t low = first;
    for (std::size_t high = end; low < high;) {
        const std::size_t middle = low + (high - low) / 2;
        if (Before(middle * stride, fenceOf(middle)))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

template <typename FenceOf>
std::size_t ListSearch::EightBefore(std::size_t first, std::size_t end, std::size_t stride, FenceOf fenceOf) const
{
    // Up to eight fences of one cache line, counted without branches and checked at
    // the place where the count ends, as in SixtyFourthsBefore. The first of them
    // sorts before the word: the level above has found so.
    std::size_t low = first + 1;
    for (std::size_t i = first + 1; i < end; ++i)
        low += fenceOf(i) < wordHigh_ ? 1 : 0;
    if ((low - 1 == first || Before((low - 1) * stride, fenceOf(low - 1))) &&
        (low == end || !Before(low * stride, fenceOf(low))))
        return low;
    return CountBefore(first, end, stride, fenceOf);
}

std::size_t ListSearch::SixtyFourthsBefore() const
{
    // A bisection without branches, by the fences' bytes alone: exact wherever the
    // keys decide, and checked at the place where it ends; where the check fails (an
    // unknown character nearby), the bisection that reads text where it must.
    const std::vector<std::uint64_t>& fences = list_.text.fences64;
    std::size_t low = 0;
    if (!fences.empty()) {
        const std::uint64_t* base = fences.data();
        for (std::size_t size = fences.size(); size > 1;) {
            const std::size_t half = size / 2;
            base = base[half - 1] < wordHigh_ ? base + half : base;
            size -= half;
        }
        low = static_cast<std::size_t>(base - fences.data()) + (*base < wordHigh_ ? 1 : 0);
    }
    const auto before = [&](std::size_t i) { return Before(i * 64, fences[i]); };
    if ((low == 0 || before(low - 1)) && (low == fences.size() || !before(low)))
        return low;
    return CountBefore(0, fences.size(), 64, [&](std::size_t i) { return fences[i]; });
}

bool ListSearch::Step()
{
    const ListText& text = list_.text;
    switch (step_) {
    case kSixtyFourths:
        level_ = SixtyFourthsBefore();
        if (level_ == 0) {
            groupsBefore_ = 0;
            step_ = kFinish;
            return true;
        }
        platform::Prefetch(text.fences8.data() + (level_ - 1) * 8);
        {
            // The 64 groups among which the word lies, asked for now rather than once
            // the next step has chosen 8 of them: their wait overlaps the fences'.
            const std::size_t first = (level_ - 1) * 64;
            const std::size_t end = std::min(first + 64, text.groups.size());
            const char* from = reinterpret_cast<const char*>(text.groups.data() + first);
            const char* to = reinterpret_cast<const char*>(text.groups.data() + end);
            for (; from < to; from += 64)
                platform::Prefetch(from);
            platform::Prefetch(to - 1);
        }
        step_ = kEighths;
        return true;
    case kEighths: {
        const std::size_t first = (level_ - 1) * 8;
        level_ = EightBefore(first, std::min(first + 8, text.fences8.size()), 8,
                             [&](std::size_t i) { return text.fences8[i]; });
        const char* groups = reinterpret_cast<const char*>(text.groups.data() + (level_ - 1) * 8);
        platform::Prefetch(groups);
        platform::Prefetch(groups + 64);
        step_ = kGroups;
        return true;
    }
    case kGroups: {
        const std::size_t first = (level_ - 1) * 8;
        const std::size_t end = std::min(first + 8, text.groups.size());
        const auto fenceOf = [&](std::size_t i) { return text.groups[i].Fence(); };
        std::size_t low = first + 1;  // the first group sorts before the word, as in EightBefore
        for (std::size_t i = first + 1; i < end; ++i)
            low += fenceOf(i) < wordHigh_ ? 1 : 0;
        // Where the fences can't tell whether the first entries of the groups at the
        // count's end sort before the word (the word begins as they do), their text
        // is read in the last step, after its memory has been asked for with the
        // group's, rather than now on its own.
        const int lastBefore = low - 1 == first ? 1 : FenceBefore(fenceOf(low - 1));
        const int nextBefore = low == end ? 0 : FenceBefore(fenceOf(low));
        if (lastBefore != 0 && nextBefore != 1 && (lastBefore == -1 || nextBefore == -1)) {
            groupsBefore_ = low;
            checkLast_ = lastBefore == -1;
            checkNext_ = nextBefore == -1;
        } else {
            groupsBefore_ = lastBefore == 1 && nextBefore == 0 ? low : EightBefore(first, end, 1, fenceOf);
        }
        // The text the last step reads. The blocks' descriptors are few enough to be
        // at hand, so the text is asked for now rather than one step later.
        const TextChain::Place place = text.groups[groupsBefore_ - 1].Place();
        const TextBlock& block = text.blocks[place.block];
        const std::size_t textEnd = std::min(block.used, place.offset + std::size_t{640});
        for (std::size_t offset = place.offset; offset < textEnd; offset += 64)
            platform::Prefetch(block.data + offset);
        if (checkNext_) {
            const TextChain::Place next = text.groups[groupsBefore_].Place();
            platform::Prefetch(text.blocks[next.block].data + next.offset);
        }
        step_ = kFinish;
        return true;
    }
    case kFinish:
        if ((checkLast_ && !Before(groupsBefore_ - 1, text.groups[groupsBefore_ - 1].Fence())) ||
            (checkNext_ && Before(groupsBefore_, text.groups[groupsBefore_].Fence()))) {
            const std::size_t first = (level_ - 1) * 8;
            groupsBefore_ = CountBefore(first, std::min(first + 8, text.groups.size()), 1,
                                        [&](std::size_t i) { return text.groups[i].Fence(); });
        }
        Finish();
        step_ = kDone;
        return false;
    case kDone:
        break;
    }
    return false;
}

void ListSearch::Finish()
{
    const ListText& text = list_.text;
    const std::int32_t count = list_.text.count;
    // lower: the number of entries that sort before the word; upper: that and the
    // number of entries equal to it.
    std::int32_t lower = 0;
    TextChain::Place place = text.groups.front().Place();
    if (groupsBefore_ > 0) {
        // In the group before: its first entry sorts before the word; the others are
        // bisected. Their places are found by stepping from each line to the next as
        // far as the bisection needs.
        const auto group = static_cast<std::int32_t>(groupsBefore_ - 1);
        const std::int32_t first = group * ListText::kGroupSize;
        const std::int32_t size = std::min(count - first, ListText::kGroupSize);
        // Filled only as far as the steps get.
        TextChain::Place starts[ListText::kGroupSize + 1];
        starts[0] = text.groups[groupsBefore_ - 1].Place();
        std::int32_t found = 0;  // the places of lines 0 .. found are known
        const auto stepTo = [&](std::int32_t wanted) {
            for (; found < wanted; ++found)
                starts[found + 1] = list_.text.After(starts[found], list_.text.LineAt(starts[found]));
        };
        std::int32_t before = 1;
        int orderAtBefore = 2;  // Order of the entry at before and the word, where known
        for (std::int32_t after = size; before < after;) {
            const std::int32_t middle = before + (after - before) / 2;
            stepTo(middle);
            const int order = OrderAt(starts[middle]);
            if (order < 0) {
                before = middle + 1;
            } else {
                after = middle;
                orderAtBefore = order;
            }
        }
        stepTo(before);
        lower = first + before;
        place = starts[before];
        if (orderAtBefore > 0 && before < size) {
            result_.position = lower;  // no entry equals the word
            return;
        }
    }
    if (lower == count || OrderAt(place) != 0) {
        result_.position = lower;  // no entry equals the word
        return;
    }

    // The designed bisection, played on this bound: each probe below lower sorts
    // before the word; from lower on, a probe equals the word or sorts after it, which
    // one comparison tells; the first equal probe ends the search. So a run of equal
    // entries costs no more comparisons than the bisection makes.
    std::int32_t low = 0;
    std::int32_t high = count - 1;
    while (low <= high) {
        const std::int32_t probe = low + (high - low) / 2;
        if (probe < lower) {
            low = probe + 1;
        } else {
            high = probe - 1;
            if (probe == lower || OrderAt(list_.text.PlaceOf(probe)) == 0) {
                result_.found = true;
                low = probe;
            }
        }
    }
    result_.position = low;
}

}  // namespace darvelio
