// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "view/lookup_state.h"
#include "view/result_window.h"

namespace darvelio {

// Both result windows as text, the Esperanto => German one first: a heading, the six
// rows, the current one marked "> " and the others indented by two spaces, and the
// translation after "= ".
std::string PrintedResults(const ResultWindowContent& esperantoGerman, const ResultWindowContent& germanEsperanto);

// Loads both word lists from programDirectory for printing. Unlike the window, each file
// is loaded on its own: one that can't be read leaves its list empty, its message goes to
// errors, and the other list still answers. False when a file could not be read.
bool LoadListsForPrinting(const std::string& programDirectory, LookupState& state, std::string_view programName,
                          std::ostream& errors);

// Looks each word up as the window looks up a search text and prints both result
// windows, an empty line after each answer; with no word, reads one word a line from
// input and answers each as it comes. Returns the exit code: 0, or 1 when a file could
// not be read or the lookup failed, whose message then goes to errors.
int PrintLookups(const std::string& programDirectory, std::string_view programName,
                 const std::vector<std::string>& words, std::istream& input, std::ostream& output,
                 std::ostream& errors);

}  // namespace darvelio
