// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "dictionary/entry_line.h"
#include "view/window_rules.h"

namespace darvelio {

// The splits of the long entries shown lately. Splitting an entry reads it up to its
// " ;", which for an entry of megabytes without one is all of it; navigation shows the
// same entries again and again, so their splits are kept. An entry is known by where
// its text lies, which stays the same as long as its list lives unchanged.
class LongEntrySplits {
public:
    // Entries shorter than this are split again each time: it costs next to nothing.
    static constexpr std::size_t kLongEntryBytes = std::size_t{64} << 10;

    EntryFields Split(std::string_view line);
    // Forgets every split, for when the lists are freed.
    void Clear() { kept_ = {}; }

private:
    struct Kept {
        std::string_view line;
        EntryFields fields;
    };

    // As many as both result windows show, so that a redraw finds all it shows.
    std::array<Kept, 2 * kResultRows> kept_{};
    std::size_t next_ = 0;
};

}  // namespace darvelio
