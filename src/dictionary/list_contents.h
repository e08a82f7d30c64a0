// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "dictionary/collation.h"
#include "dictionary/list_text.h"
#include "dictionary/text_store.h"
#include "dictionary/word_list.h"

namespace darvelio {

// What a WordList holds: its text in the blocks of its store, and how it was sorted.
struct WordList::Contents {
    std::unique_ptr<TextStore> store;
    ListText text;
    std::shared_ptr<const Collation> collation;  // set by loading, null otherwise
    bool sorted = false;  // by loading, or marked as an empty list
};

}  // namespace darvelio
