// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace darvelio {

// What the program is asked to print instead of starting: an argument that is exactly
// "--version" or "--help" (the first one counts).
enum class InformationRequest { None, Version, Help };

// What the window is to look up once it is shown: nothing new, the word of --lookup, or
// the desktop's selection (--lookup-selection).
enum class LookupRequest { None, Word, Selection };

// The program's command line (program path not included), read once at start. Every
// argument that names none of these options is ignored.
struct CommandLine {
    InformationRequest information = InformationRequest::None;
    // "-hide", "--hide" or "--hide=<anything>", letter case exact.
    bool hide = false;
    // "--lookup WORD", "--lookup=WORD" or "--lookup-selection"; the last one counts.
    LookupRequest lookup = LookupRequest::None;
    std::string lookupWord;
    // "--print": every argument after it is a word to print the results of, and none
    // of them is an option.
    bool print = false;
    std::vector<std::string> printWords;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace darvelio
