// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/word_order.h"

#include <algorithm>
#include <iterator>
#include <utility>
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

void WordList::Sort()
{
    auto collation = std::make_shared<const Collation>(CollationLocaleFromEnvironment());
    auto& slots = entries_;
    for (Slot& slot : slots)
        slot.SetKey(collation->KeyPrefix(TextAt(slot.offset)));
    const auto fullLess = [&](const Slot& a, const Slot& b) {
        const int order = OrderByKeys(a.Key(), b.Key());
        return order != 0 ? order < 0 : collation->Compare(TextAt(a.offset), TextAt(b.offset)) < 0;
    };

    // Entries whose keys rank every character they hold are sorted by key, which
    // touches no text, and each run of equal keys by the full comparison. The few
    // others are sorted by the full comparison and merged in.
    const auto incomplete = std::partition(slots.begin(), slots.end(), [](const Slot& slot) { return slot.Key().Complete(); });
    std::sort(slots.begin(), incomplete, [](const Slot& a, const Slot& b) { return a.Key() < b.Key(); });
    std::vector<std::pair<std::string_view, Slot>> run;
    for (auto first = slots.begin(); first != incomplete;) {
        const auto last = std::find_if(first + 1, incomplete, [&](const Slot& slot) { return slot.Key() != first->Key(); });
        if (last - first > 1) {
            run.clear();
            std::transform(first, last, std::back_inserter(run),
                           [&](const Slot& slot) { return std::pair(TextAt(slot.offset), slot); });
            std::sort(run.begin(), run.end(),
                      [&](const auto& a, const auto& b) { return collation->Compare(a.first, b.first) < 0; });
            std::transform(run.begin(), run.end(), first, [](const auto& entry) { return entry.second; });
        }
        first = last;
    }
    std::sort(incomplete, slots.end(), fullLess);
    std::inplace_merge(slots.begin(), incomplete, slots.end(), fullLess);
    collation_ = std::move(collation);
}

FoundPosition WordList::Find(std::string_view word) const
{
    if (!Sorted())
        throw FindOnUnsortedList();
    FoundPosition result;
    const SortKeyPrefix wordKey = collation_->KeyPrefix(word);
    std::int32_t low = 0;
    std::int32_t high = Count() - 1;
    while (low <= high) {
        const std::int32_t probe = low + (high - low) / 2;
        const Slot& slot = entries_[static_cast<std::size_t>(probe)];
        const int order = collation_->CompareWithPrefixes(word, wordKey, TextAt(slot.offset), slot.Key());
        if (order > 0) {
            low = probe + 1;
        } else {
            high = probe - 1;
            if (order == 0) {
                // The first equal entry that the bisection meets ends the search.
                result.found = true;
                low = probe;
            }
        }
    }
    result.position = low;
    return result;
}

std::int32_t LookUpIndex(const WordList& list, std::int32_t storedCount, std::string_view word)
{
    const std::int32_t position = FindPosition(list, word).position;
    return position >= storedCount ? storedCount - 1 : position;
}

}  // namespace darvelio
