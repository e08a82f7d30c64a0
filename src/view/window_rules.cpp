// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/window_rules.h"

#include <algorithm>


namespace darvelio {

WindowSize ApplySizeRule(WindowSize size)
{
    return {std::max(size.width, kWindowWidth), kWindowHeight};
}

TrayMenuStates TrayMenuStatesFor(bool windowShown)
{
    return {!windowShown, windowShown};
}

bool AsksToStartInTray(const CommandLine& commandLine)
{
    return commandLine.hide && commandLine.lookup == LookupRequest::None;
}

bool StartsHidden(const CommandLine& commandLine, bool trayAvailable)
{
    return trayAvailable && AsksToStartInTray(commandLine);
}

}  // namespace darvelio
