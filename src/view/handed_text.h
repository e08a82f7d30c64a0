// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace darvelio {

// A search text handed over from outside the window (the command line, a script, the
// desktop's selection) is taken as if typed into the one-line search box, which holds
// no line break: it ends at its first NUL, line feed or carriage return.
std::string_view HandedSearchText(std::string_view text);

// The search text of a selection: its first line, without the blanks (spaces, tabs)
// around it, which a selection made with the mouse in a browser or a PDF often has.
std::string_view SelectionSearchText(std::string_view selection);

}  // namespace darvelio
