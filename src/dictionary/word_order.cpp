#include "dictionary/word_order.h"

#include <algorithm>

#include "dictionary/dictionary_error.h"

namespace darvelio {

// Access to the sort keys of a list, for sorting and bisection.
struct WordListSearch {
    static SortKeyPrefix KeyOf(const WordList& list, std::string_view word)
    {
        return list.collation_->KeyPrefix(word);
    }
    static int CompareWordWithEntry(const WordList& list, std::string_view word,
                                    const SortKeyPrefix& wordKey, std::int32_t index)
    {
        const WordList::Slot& slot = list.entries_[static_cast<std::size_t>(index)];
        return list.collation_->CompareWithPrefixes(word, wordKey, list.TextAt(slot.offset), slot.Key());
    }
};

void SortEntries(WordList& list)
{
    auto collation = std::make_shared<const Collation>(CollationLocaleFromEnvironment());
    for (WordList::Slot& slot : list.entries_)
        slot.SetKey(collation->KeyPrefix(list.TextAt(slot.offset)));
    std::sort(list.entries_.begin(), list.entries_.end(),
              [&](const WordList::Slot& a, const WordList::Slot& b) {
                  if (a.keyHigh != b.keyHigh)
                      return a.keyHigh < b.keyHigh;
                  if (a.keyLow != b.keyLow)
                      return a.keyLow < b.keyLow;
                  return collation->Compare(list.TextAt(a.offset), list.TextAt(b.offset)) < 0;
              });
    list.collation_ = std::move(collation);
}

FoundPosition FindPosition(const WordList& list, std::string_view word)
{
    if (!list.Sorted())
        throw FindOnUnsortedList();
    FoundPosition result;
    const SortKeyPrefix wordKey = WordListSearch::KeyOf(list, word);
    std::int32_t low = 0;
    std::int32_t high = list.Count() - 1;
    while (low <= high) {
        const std::int32_t probe = low + (high - low) / 2;
        const int order = WordListSearch::CompareWordWithEntry(list, word, wordKey, probe);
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
