// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/word_order.h"

#include "dictionary/list_search.h"

namespace darvelio {

namespace {

// A position from FindPosition as a current index: the last entry for a word after them all.
std::int32_t Clamped(std::int32_t position, std::int32_t storedCount)
{
    return position >= storedCount ? storedCount - 1 : position;
}

}  // namespace

FoundPosition FindPosition(const WordList& list, std::string_view word)
{
    ListSearch search(list, word);
    while (search.Step()) {
    }
    return search.Result();
}

std::int32_t LookUpIndex(const WordList& list, std::int32_t storedCount, std::string_view word)
{
    return Clamped(FindPosition(list, word).position, storedCount);
}

std::pair<std::int32_t, std::int32_t> LookUpIndexInBoth(const WordList& first, std::int32_t firstCount,
                                                        const WordList& second, std::int32_t secondCount,
                                                        std::string_view word)
{
    ListSearch one(first, word);
    ListSearch other(second, word, &one);
    // In turns: while one waits for what its last step asked for, the other steps.
    while (int{one.Step()} | int{other.Step()}) {
    }
    return {Clamped(one.Result().position, firstCount), Clamped(other.Result().position, secondCount)};
}

}  // namespace darvelio
