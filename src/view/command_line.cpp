// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/command_line.h"

#include <algorithm>
#include <string_view>

namespace darvelio {

namespace {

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

}  // namespace

bool HasHideOption(const std::vector<std::string>& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const std::string& argument) { return IsHideOption(argument); });
}

InformationRequest RequestedInformation(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments) {
        if (argument == "--version")
            return InformationRequest::Version;
        if (argument == "--help")
            return InformationRequest::Help;
    }
    return InformationRequest::None;
}

}  // namespace darvelio
