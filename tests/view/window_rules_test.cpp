// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "view/window_rules.h"

namespace darvelio {
namespace {

// Table-driven tests for the window rules: size limits, starting hidden, on-screen state, monitor
// choice, centring and tray menu states. The functions take plain sizes, points, areas and parsed
// command lines, so each rule is checked without creating windows. Table rows run under
// SCOPED_TRACE so a failure names its case. The on-screen test feeds WindowOnScreen's result into
// TrayMenuStatesFor, tying the menu to the same state a tray click sees.
TEST(ApplySizeRule, FixesTheHeightAndKeepsTheWidthAtLeast850)
{
    struct Case { WindowSize size, expected; };
    // Width is raised to at least 850 and height always becomes 520: {800, 300} gives {850, 520}
    // and {1600, 1200} gives {1600, 520}; zero and negative sizes also take the minimum.
    const Case cases[] = {
        {{850, 520}, {850, 520}},
        {{800, 300}, {850, 520}},
        {{849, 900}, {850, 520}},
        {{851, 519}, {851, 520}},
        {{1600, 1200}, {1600, 520}},
        {{0, 0}, {850, 520}},
        {{-20, -5}, {850, 520}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width) + "x" + std::to_string(c.size.height));
        EXPECT_EQ(ApplySizeRule(c.size), c.expected);
    }
}

TEST(StartsHidden, OnlyWithATrayToLiveInAndNothingToLookUp)
{
    // The second argument says whether a tray exists: --hide=yes among other arguments hides,
    // while "-hide" without a tray and the bare word "hide" do not.
    EXPECT_TRUE(StartsHidden(ParseCommandLine({"-x", "--hide=yes"}), true));
    EXPECT_FALSE(StartsHidden(ParseCommandLine({"-hide"}), false));
    EXPECT_FALSE(StartsHidden(ParseCommandLine({"hide"}), true));
    // A word to look up is to be seen.
    EXPECT_FALSE(StartsHidden(ParseCommandLine({"--hide", "--lookup", "Hund"}), true));
    // A lookup option wins whether it comes before or after --hide.
    EXPECT_FALSE(StartsHidden(ParseCommandLine({"--lookup-selection", "--hide"}), true));
}

TEST(WindowOnScreen, AMinimisedWindowCountsAsOneToShow)
{
    struct Case { bool visible, minimised, onScreen; };
    // Only a window that is visible and not minimised is on screen.
    const Case cases[] = {
        {true, false, true},
        {true, true, false},
        {false, false, false},
        // Hidden while minimised: Qt keeps the state for the next show.
        {false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.visible ? "visible" : "hidden") + (c.minimised ? ", minimised" : ""));
        EXPECT_EQ(WindowOnScreen(c.visible, c.minimised), c.onScreen);
        // The menu offers the same as a click on the icon does.
        const TrayMenuStates menu = TrayMenuStatesFor(WindowOnScreen(c.visible, c.minimised));
        // Show is enabled exactly when the window is off screen, and hide exactly when it is on
        // screen.
        EXPECT_EQ(menu.showEnabled, !c.onScreen);
        EXPECT_EQ(menu.hideEnabled, c.onScreen);
    }
}

TEST(MonitorForWindow, TheOneUnderThePointerElseThePrimary)
{
    // 1280x1024 beside 1920x600, and a third one below the first.
    const std::vector<ScreenArea> monitors = {{0, 0, 1280, 1024}, {1280, 0, 1920, 600}, {0, 1024, 1280, 1024}};
    struct Case { ScreenPoint pointer; std::size_t primary; std::optional<std::size_t> expected; const char* what; };
    // A monitor covers x from its left edge up to, but not including, left plus width, and
    // likewise for y: x = 1279 falls on the first monitor, x = 1280 on the second. With no monitor
    // under the pointer the primary index is used, and an index past the end, such as 3 with three
    // monitors, gives nullopt.
    const Case cases[] = {
        {{10, 10}, 1, 0, "on the first"},
        {{1279, 1023}, 0, 0, "the first's last pixel"},
        {{1280, 0}, 0, 1, "the second's first pixel"},
        {{3199, 599}, 0, 1, "the second's last pixel"},
        {{500, 1500}, 0, 2, "on the third"},
        {{2000, 800}, 2, 2, "below the second, on none: the primary"},
        {{-5, -5}, 1, 1, "left of all: the primary"},
        {{2000, 800}, 3, std::nullopt, "on none, and no primary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MonitorForWindow(monitors, c.primary, c.pointer), c.expected);
    }
    // An empty monitor list gives nullopt even with primary 0.
    EXPECT_EQ(MonitorForWindow({}, 0, {0, 0}), std::nullopt);
}

TEST(CentredFramePosition, CentresInTheAreaAndKeepsTheTitleBarOnScreen)
{
    struct Case { ScreenArea area; WindowSize frame; ScreenPoint expected; const char* what; };
    // Centring halves the leftover space, rounding down: (1280 - 852) / 2 = 214 and 473 / 2 gives
    // 236. On the 1920x600 monitor, x is 1280 + 1068 / 2 and y is 49 / 2 = 24.
    const Case cases[] = {
        {{0, 0, 1280, 1024}, {852, 551}, {214, 236}, "one monitor"},
        {{1280, 0, 1920, 600}, {852, 551}, {1280 + 534, 24}, "the right of two monitors"},
        {{0, 30, 1280, 994}, {852, 551}, {214, 30 + 221}, "below a panel at the top"},
        {{-1920, 0, 1920, 1080}, {852, 551}, {-1920 + 534, 264}, "a monitor left of the origin"},
        {{0, 0, 852, 551}, {852, 551}, {0, 0}, "just fits"},
        {{0, 0, 800, 480}, {852, 551}, {0, 0}, "larger than the screen"},
        {{0, 24, 1280, 480}, {852, 551}, {214, 24}, "higher than the area below a panel"},
        {{0, 0, 800, 1024}, {852, 551}, {0, 236}, "only wider"},
    };
    // When the frame is wider or taller than the area, that axis is pinned to the area's left or
    // top edge so the title bar stays on screen. The other axis still centres, as x = 214 in the
    // 480-high area shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CentredFramePosition(c.area, c.frame), c.expected);
    }
}

TEST(TrayMenuStatesFor, OffersOnlyTheOtherState)
{
    // Only the action that changes the current state is enabled.
    const TrayMenuStates shown = TrayMenuStatesFor(true);
    EXPECT_FALSE(shown.showEnabled);
    EXPECT_TRUE(shown.hideEnabled);
    const TrayMenuStates hidden = TrayMenuStatesFor(false);
    EXPECT_TRUE(hidden.showEnabled);
    EXPECT_FALSE(hidden.hideEnabled);
}

}  // namespace
}  // namespace darvelio
