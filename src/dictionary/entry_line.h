// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace darvelio {

// An entry line is "headword ;translation", split at the first space + semicolon.
// The row text keeps the space before the semicolon; the translation is everything
// after the semicolon. A line without that separator has an empty row text and the
// whole line as translation.
struct EntryFields {
    std::string_view rowText;
    std::string_view translation;
};

EntryFields SplitEntryLine(std::string_view line);

}  // namespace darvelio
