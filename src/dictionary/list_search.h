// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/text_store.h"
#include "dictionary/word_list.h"

namespace darvelio {

// FindPosition in steps, each of which asks for the memory the next one reads, so
// that the steps of two searches taken in turns wait side by side (LookUpIndexInBoth).
class ListSearch {
public:
    // Throws "Cannot use find on unsorted list" for an unsorted list. With sameWord, a
    // search for the same word in another list, whose key is reused where the two
    // lists' collations agree.
    ListSearch(const WordList& list, std::string_view word, const ListSearch* sameWord = nullptr);
    // Takes the next step; false once the result is known.
    bool Step();
    FoundPosition Result() const { return result_; }

private:
    enum StepName { kSixtyFourths, kEighths, kGroups, kFinish, kDone };

    // 1 where the fence shows that its group's first entry sorts before the word,
    // 0 where it shows that it doesn't, -1 where only the entry's text can tell.
    int FenceBefore(std::uint64_t fence) const;
    bool Before(std::size_t group, std::uint64_t fence) const;
    // Collation::Order of the line at place and the word, by their KeyStart where
    // the line has one and the starts decide.
    int OrderAt(TextChain::Place place) const;
    std::size_t SixtyFourthsBefore() const;
    template <typename FenceOf>
    std::size_t EightBefore(std::size_t first, std::size_t end, std::size_t stride, FenceOf fenceOf) const;
    template <typename FenceOf>
    std::size_t CountBefore(std::size_t first, std::size_t end, std::size_t stride, FenceOf fenceOf) const;
    void Finish();

    const WordList::Contents& list_;
    std::string_view word_;
    std::uint64_t wordHigh_ = 0;
    StepName step_ = kSixtyFourths;
    std::size_t level_ = 0;         // blocks of 64 or 8 groups before the word
    std::size_t groupsBefore_ = 0;  // groups whose first entry sorts before the word
    // Whether the first entries of groups groupsBefore_ - 1 and groupsBefore_ are
    // still to be compared: the count stands if the one sorts before the word and
    // the other doesn't.
    bool checkLast_ = false;
    bool checkNext_ = false;
    mutable std::optional<std::string> wordKey_;  // the word's KeyStart, once a long line needs it
    FoundPosition result_;
};

}  // namespace darvelio
