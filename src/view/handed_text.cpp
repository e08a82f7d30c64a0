// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/handed_text.h"

namespace darvelio {

std::string_view HandedSearchText(std::string_view text)
{
    using namespace std::string_view_literals;
    // The sv literal keeps the NUL in the set; as a plain C string the set would end at it.
    // Without any of the three, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find_first_of("\0\n\r"sv));
}

std::string_view SelectionSearchText(std::string_view selection)
{
    constexpr std::string_view kBlanks = " \t";
    std::string_view line = HandedSearchText(selection);
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    line.remove_prefix(first);
    // A non-blank was found, so find_last_not_of can't give npos here. Example: "  domo\t\nx"
    // gives "domo".
    return line.substr(0, line.find_last_not_of(kBlanks) + 1);
}

}  // namespace darvelio
