// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/lookup_state.h"

#include <string>

#include "dictionary/word_order.h"
#include "dictionary/x_notation.h"

namespace darvelio {

void LookupState::Release()
{
    lists.deut.reset();
    lists.espa.reset();
}

void SearchBothLists(LookupState& state, std::string_view searchText)
{
    const std::string word = ToXNotation(searchText);
    state.indexEspa = LookUpIndex(*state.lists.espa, state.lists.countEspa, word);
    state.indexDeut = LookUpIndex(*state.lists.deut, state.lists.countDeut, word);
}

}  // namespace darvelio
