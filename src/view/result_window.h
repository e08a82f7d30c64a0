// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/word_list.h"
#include "view/long_entry_splits.h"
#include "view/window_rules.h"

namespace darvelio {

// What one result window shows: the row texts of the entries at position - 2 ..
// position + 3 (empty outside the list), row 2 selected, and the translation of the
// current entry, each text cut to its ShownPart.
struct ResultWindowContent {
    std::array<std::string, kResultRows> rows;
    std::string translation;
};

// An empty list shows six empty rows and no translation. Otherwise the current entry
// is read, so a position outside the list throws the list's index error. Long entries
// are split through splits.
ResultWindowContent ShowResultWindow(const WordList& list, std::int32_t position, LongEntrySplits& splits);

// The first kShownTextCharacters characters of text, as far as the window can ever
// show them. A character is a byte with the continuation bytes after it, at most
// three, so no UTF-8 character is split.
std::string_view ShownPart(std::string_view text);

// The text F1 and F2 copy: the whole row text of row 2 (not only its shown part), "= "
// and the whole translation of the current entry. Nothing for an empty list, whose
// clipboard stays as it is.
std::optional<std::string> EntryCopyText(const WordList& list, std::int32_t position);

}  // namespace darvelio
