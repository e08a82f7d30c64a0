// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/result_window.h"

#include "dictionary/entry_line.h"

namespace darvelio {

ResultWindowContent ShowResultWindow(const WordList& list, std::int32_t position)
{
    ResultWindowContent content;
    const std::int32_t count = list.Count();
    if (count == 0)
        return content;  // an empty list is shown as such, not reported
    // Reading the current entry first lets a position outside the list throw.
    content.translation = std::string(SplitEntryLine(list.EntryView(position)).translation);
    for (int row = 0; row < kResultRows; ++row) {
        const std::int32_t index = position + row - kCurrentRow;
        if (index >= 0 && index < count)
            content.rows[static_cast<std::size_t>(row)] = std::string(SplitEntryLine(list.EntryView(index)).rowText);
    }
    return content;
}

std::optional<std::string> EntryCopyText(const WordList& list, std::int32_t position,
                                         std::string_view shownRowText)
{
    if (list.Count() == 0)
        return std::nullopt;
    const std::string_view translation = SplitEntryLine(list.EntryView(position)).translation;
    std::string text;
    text.reserve(shownRowText.size() + 2 + translation.size());
    text.append(shownRowText).append("= ").append(translation);
    return text;
}

}  // namespace darvelio
