// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/list_loading.h"
#include "dictionary/word_list.h"
#include "view/long_entry_splits.h"

namespace darvelio {

// The state shared by the window's handlers: both word lists, their counts as stored
// after loading, and the current position in each.
struct LookupState {
    DictionaryLists lists;  // ListDeut, ListEspa, CountDeut, CountEspa
    std::int32_t indexDeut = 0;
    std::int32_t indexEspa = 0;
    LongEntrySplits shownSplits;  // of the long entries the result windows show

    // Frees both lists, German first.
    void Release();
};

// Looks up the search text, rewritten into x-notation, first in the Esperanto list,
// then in the German one, and stores both positions. The two lookups run side by side
// (LookUpIndexInBoth) when both lists are sorted, with the same outcome.
void SearchBothLists(LookupState& state, std::string_view searchText);

}  // namespace darvelio
