// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "dictionary/collation.h"

namespace darvelio::testing {

// The bisection for the place of a word written out on CompareEntries alone, over
// count entries that entryAt(i) gives: the reference the fast lookup is checked against.
// The first equal entry that the bisection meets wins.
template <typename EntryAt>
std::int32_t ReferencePosition(std::int32_t count, std::string_view word, EntryAt entryAt)
{
    std::int32_t low = 0;
    std::int32_t high = count - 1;
    while (low <= high) {
        const std::int32_t probe = low + (high - low) / 2;
        const int order = CompareEntries(word, entryAt(probe));
        if (order > 0) {
            low = probe + 1;
        } else {
            high = probe - 1;
            if (order == 0)
                low = probe;
        }
    }
    return low;
}

}  // namespace darvelio::testing
