// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dictionary/word_list.h"

namespace darvelio {

inline constexpr const char* kGermanFileName = "deutsch.txt";
inline constexpr const char* kEsperantoFileName = "esperanto.txt";

struct DictionaryLists {
    std::unique_ptr<WordList> deut;
    std::unique_ptr<WordList> espa;
    std::int32_t countDeut = 0;
    std::int32_t countEspa = 0;
};

// Loads and sorts "deutsch.txt", then "esperanto.txt", from programDirectory (which
// ends in a delimiter) and stores the counts. "esperanto.txt" is not opened when
// "deutsch.txt" can't be. On an error both lists exist all the same: the one that was
// not loaded is empty and marked sorted; the error is thrown after that.
// The two files are read and sorted on two threads; the outcome is the same as
// loading them one after the other.
void LoadDictionaryLists(const std::string& programDirectory, DictionaryLists& lists);

}  // namespace darvelio
