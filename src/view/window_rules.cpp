#include "view/window_rules.h"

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

WindowSize ApplySizeRule(WindowSize size)
{
    return {std::max(size.width, kWindowWidth), kWindowHeight};
}

bool HasHideOption(const std::vector<std::string>& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const std::string& argument) { return IsHideOption(argument); });
}

TrayMenuStates TrayMenuStatesFor(bool windowShown)
{
    return {!windowShown, windowShown};
}

bool StartsHidden(const std::vector<std::string>& arguments, bool trayAvailable)
{
    return trayAvailable && HasHideOption(arguments);
}

}  // namespace darvelio
