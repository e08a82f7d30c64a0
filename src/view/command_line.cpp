// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/command_line.h"

#include <string_view>

namespace darvelio {

namespace {

// Accepts "-hide", "--hide" and "--hide=1", but not "-hide=1", because only the double-dash form
// has its value cut off. The size check keeps front() below from reading an empty view; "--"
// itself reduces to "" and is rejected.
bool IsHideOption(std::string_view argument)
{
    if (argument.size() < 2 || argument.front() != '-')
        return false;
    argument.remove_prefix(1);
    if (argument.front() == '-') {
        // Only the double-dash form takes a value, which is ignored.
        argument.remove_prefix(1);
        argument = argument.substr(0, argument.find('='));
    }
    return argument == "hide";
}

constexpr std::string_view kLookupOption = "--lookup";

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine commandLine;
    // "--print" ends the parsing. Options after it, "--hide" included, become words to print.
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view text = *argument;
        if (text == "--print") {
            commandLine.print = true;
            commandLine.printWords.assign(argument + 1, arguments.end());
            break;
        }
        // Only the first of "--version" and "--help" is kept. The loop goes on, so other options
        // are still read.
        if (commandLine.information == InformationRequest::None) {
            if (text == "--version")
                commandLine.information = InformationRequest::Version;
            else if (text == "--help")
                commandLine.information = InformationRequest::Help;
        }
        if (IsHideOption(text)) {
            commandLine.hide = true;
        } else if (text == "--lookup-selection") {
            // Drops a word given by an earlier --lookup, so whichever lookup option comes last
            // decides.
            commandLine.lookup = LookupRequest::Selection;
            commandLine.lookupWord.clear();
        } else if (text == kLookupOption) {
            // The word is the next argument, whatever it looks like; without one the
            // option is incomplete and ignored.
            if (argument + 1 == arguments.end())
                break;
            // The next argument is taken even if it is an option: "--lookup --hide" looks up
            // "--hide", and hide stays false.
            ++argument;
            commandLine.lookup = LookupRequest::Word;
            commandLine.lookupWord = *argument;
        } else if (text.starts_with(kLookupOption) && text[kLookupOption.size()] == '=') {
            // "--lookup=" gives a Word request with an empty word; "--lookup=domo" gives "domo".
            commandLine.lookup = LookupRequest::Word;
            commandLine.lookupWord = text.substr(kLookupOption.size() + 1);
        }
    }
    return commandLine;
}

}  // namespace darvelio
