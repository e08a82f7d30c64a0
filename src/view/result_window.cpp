// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/result_window.h"

#include <algorithm>

#include "dictionary/dictionary_error.h"
#include "dictionary/entry_line.h"
#include "view/window_rules.h"

namespace darvelio {

// Texts of at most kShownTextCharacters bytes cannot hold more characters than that, so they are
// returned whole. For longer texts, each step takes one byte and then up to three continuation
// bytes after it. A stray continuation byte therefore counts as a character of its own. Example:
// 2049 two-byte characters are 4098 bytes, and 2048 steps end at byte 4096.
std::string_view ShownPart(std::string_view text)
{
    if (text.size() <= kShownTextCharacters)
        return text;
    const auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    std::size_t end = 0;
    for (std::size_t characters = 0; characters < kShownTextCharacters && end < text.size(); ++characters) {
        const std::size_t last = std::min(text.size(), end + 4);
        for (++end; end < last && continues(end); ++end) {
        }
    }
    return text.substr(0, end);
}

// top is position - 2 and may be negative. With count 10 and position 0, top is -2 and end is 4,
// so entries 0..3 fill rows 2..5 and rows 0 and 1 stay empty. With position 9, top is 7, entries
// 7..9 fill rows 0..2 and rows 3..5 stay empty.
ResultWindowContent ShowResultWindow(const WordList& list, std::int32_t position, LongEntrySplits& splits)
{
    ResultWindowContent content;
    const std::int32_t count = list.Count();
    if (count == 0)
        return content;  // an empty list is shown as such, not reported
    if (position < 0 || position >= count)
        throw ListIndexOutOfBounds(position);
    // The rows' entries are read in one pass, and an entry of megabytes is split once
    // for all the redraws that show it.
    const std::int32_t top = position - kCurrentRow;
    const std::int32_t end = std::min(top + kResultRows, count);
    list.ForEachEntry(std::max(top, 0), end, [&](std::int32_t index, std::string_view line) {
        const EntryFields fields = splits.Split(line);
        // index - top maps each entry onto its row and stays within 0..5 because index runs from
        // max(top, 0) up to top + 6.
        content.rows[static_cast<std::size_t>(index - top)] = std::string(ShownPart(fields.rowText));
        if (index == position)
            content.translation = std::string(ShownPart(fields.translation));
    });
    return content;
}

// This splits the entry directly, without the kept splits and without ShownPart, so the whole text
// is copied. The 2 reserved bytes are for "= ".
std::optional<std::string> EntryCopyText(const WordList& list, std::int32_t position)
{
    if (list.Count() == 0)
        return std::nullopt;
    const EntryFields fields = SplitEntryLine(list.EntryView(position));
    std::string text;
    text.reserve(fields.rowText.size() + 2 + fields.translation.size());
    text.append(fields.rowText).append("= ").append(fields.translation);
    return text;
}

}  // namespace darvelio
