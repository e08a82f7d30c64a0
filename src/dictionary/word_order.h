// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "dictionary/word_list.h"

namespace darvelio {

// Bisection for the place of word in a sorted list: the number of entries that sort
// before it, or the first entry equal to it that the bisection meets.
// Throws "Cannot use find on unsorted list" for an unsorted list.
FoundPosition FindPosition(const WordList& list, std::string_view word);

// The new current index for word: FindPosition clamped to storedCount - 1
// (so -1 for an empty list).
std::int32_t LookUpIndex(const WordList& list, std::int32_t storedCount, std::string_view word);

// LookUpIndex in two lists for the same word, with the same results; the two lookups
// take their steps in turns, so that each one's waits for memory overlap the other's.
// Throws as LookUpIndex does, before either lookup has begun.
std::pair<std::int32_t, std::int32_t> LookUpIndexInBoth(const WordList& first, std::int32_t firstCount,
                                                        const WordList& second, std::int32_t secondCount,
                                                        std::string_view word);

}  // namespace darvelio
