// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/list_loading.h"
#include "dictionary/word_list.h"

namespace darvelio::bench {

// Plain bisection by CompareEntries: the first equal entry it meets, or the number of
// entries before word, clamped to storedCount - 1.
std::int32_t ReferenceLookUp(const WordList& list, std::int32_t storedCount, std::string_view word);

// Each aborts the program with a message when the check fails.

// The sorted list holds exactly the lines of the file at path, in an order that
// std::sort of those lines by CompareEntries gives too (where CompareEntries calls
// two lines equal, either may come first).
void CheckSortOrder(const WordList& list, const std::string& path);

// LookUpIndex and LookUpIndexInBoth agree with ReferenceLookUp in both lists for every word.
void CheckLookUps(const DictionaryLists& lists, const std::vector<std::string>& words);

}  // namespace darvelio::bench
