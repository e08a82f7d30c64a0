// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/result_window.h"

#include <algorithm>

#include "dictionary/entry_line.h"
#include "view/window_rules.h"

namespace darvelio {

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

ResultWindowContent ShowResultWindow(const WordList& list, std::int32_t position)
{
    ResultWindowContent content;
    const std::int32_t count = list.Count();
    if (count == 0)
        return content;  // an empty list is shown as such, not reported
    // Reading the current entry first lets a position outside the list throw.
    content.translation = std::string(ShownPart(SplitEntryLine(list.EntryView(position)).translation));
    for (int row = 0; row < kResultRows; ++row) {
        const std::int32_t index = position + row - kCurrentRow;
        if (index >= 0 && index < count)
            content.rows[static_cast<std::size_t>(row)] =
                std::string(ShownPart(SplitEntryLine(list.EntryView(index)).rowText));
    }
    return content;
}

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
