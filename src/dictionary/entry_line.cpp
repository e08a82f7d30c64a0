// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/entry_line.h"

namespace darvelio {

EntryFields SplitEntryLine(std::string_view line)
{
    const std::size_t separator = line.find(" ;");
    if (separator == std::string_view::npos)
        return {std::string_view(), line};
    return {line.substr(0, separator + 1), line.substr(separator + 2)};
}

}  // namespace darvelio
