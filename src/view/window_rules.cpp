// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/window_rules.h"

#include <algorithm>

#include "view/command_line.h"

namespace darvelio {

WindowSize ApplySizeRule(WindowSize size)
{
    return {std::max(size.width, kWindowWidth), kWindowHeight};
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
