// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/window_rules.h"

#include <algorithm>


namespace darvelio {

// A wider width the user asks for is kept. The height is always reset.
WindowSize ApplySizeRule(WindowSize size)
{
    return {std::max(size.width, kWindowWidth), kWindowHeight};
}

bool WindowOnScreen(bool visible, bool minimised)
{
    return visible && !minimised;
}

TrayMenuStates TrayMenuStatesFor(bool windowOnScreen)
{
    return {!windowOnScreen, windowOnScreen};
}

// Each edge is half-open. An area at x 0 with width 1920 holds 0..1919, so two monitors side by
// side share no point.
bool ScreenArea::Contains(ScreenPoint point) const
{
    return point.x >= x && point.x - x < width && point.y >= y && point.y - y < height;
}

// The first monitor in the list that contains the pointer wins. Only when the pointer is on none
// of them does primary count.
std::optional<std::size_t> MonitorForWindow(const std::vector<ScreenArea>& monitors, std::size_t primary,
                                            ScreenPoint pointer)
{
    for (std::size_t monitor = 0; monitor < monitors.size(); ++monitor)
        if (monitors[monitor].Contains(pointer))
            return monitor;
    if (primary < monitors.size())
        return primary;
    return std::nullopt;
}

namespace {

// Integer division rounds down. Centring 850 in 1920 starts 535 after the area's start, and with
// an odd surplus the extra pixel goes to the far side. A surplus below zero is clamped to 0.
int CentredStart(int areaStart, int areaLength, int length)
{
    return areaStart + std::max(0, (areaLength - length) / 2);
}

}  // namespace

ScreenPoint CentredFramePosition(const ScreenArea& area, WindowSize frame)
{
    return {CentredStart(area.x, area.width, frame.width), CentredStart(area.y, area.height, frame.height)};
}

// A --lookup of either kind always shows the window, even with hide set.
bool AsksToStartInTray(const CommandLine& commandLine)
{
    return commandLine.hide && commandLine.lookup == LookupRequest::None;
}

bool MayHide(bool trayAvailable)
{
    return trayAvailable;
}

// Without a tray, the hide request is ignored.
bool StartsHidden(const CommandLine& commandLine, bool trayAvailable)
{
    return MayHide(trayAvailable) && AsksToStartInTray(commandLine);
}

}  // namespace darvelio
