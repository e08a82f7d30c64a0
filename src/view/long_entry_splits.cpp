// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/long_entry_splits.h"

namespace darvelio {

// Entries shorter than kLongEntryBytes are split afresh on every call. Longer ones are looked up
// among the kept splits, and on a miss the oldest slot is overwritten, round robin.
EntryFields LongEntrySplits::Split(std::string_view line)
{
    if (line.size() < kLongEntryBytes)
        return SplitEntryLine(line);
    for (const Kept& kept : kept_) {
        // A kept split matches only the same bytes at the same address and length. Equal text
        // stored elsewhere counts as a different entry and is split again.
        if (kept.line.data() == line.data() && kept.line.size() == line.size())
            return kept.fields;
    }
    // With 2 * 6 = 12 slots, the thirteenth distinct long entry replaces the first one kept.
    Kept& kept = kept_[next_];
    next_ = (next_ + 1) % kept_.size();
    kept = {line, SplitEntryLine(line)};
    return kept.fields;
}

}  // namespace darvelio
