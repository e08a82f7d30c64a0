// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/lookup_state.h"

#include <string>

#include "dictionary/word_order.h"
#include "dictionary/x_notation.h"

namespace darvelio {

// The kept splits are cleared before the lists are freed. A kept split is matched by address, so a
// list loaded later into the same memory could otherwise match a split of text that no longer
// exists.
void LookupState::Release()
{
    shownSplits.Clear();
    lists.deut.reset();
    lists.espa.reset();
}

void SearchBothLists(LookupState& state, std::string_view searchText)
{
    // The search text is converted once, and the same word is used for both lists.
    const std::string word = ToXNotation(searchText);
    const WordList& espa = *state.lists.espa;
    const WordList& deut = *state.lists.deut;
    if (!espa.Sorted() || !deut.Sorted()) {
        // One after the other, so that an error leaves what the first lookup stored.
        state.indexEspa = LookUpIndex(espa, state.lists.countEspa, word);
        state.indexDeut = LookUpIndex(deut, state.lists.countDeut, word);
        return;
    }
    // Both positions are assigned only after the combined lookup returns. If it throws, both
    // positions keep their earlier values.
    const auto [indexEspa, indexDeut] =
        LookUpIndexInBoth(espa, state.lists.countEspa, deut, state.lists.countDeut, word);
    state.indexEspa = indexEspa;
    state.indexDeut = indexDeut;
}

}  // namespace darvelio
