// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "view/window_rules.h"

namespace darvelio {
namespace {

TEST(ApplySizeRule, FixesTheHeightAndKeepsTheWidthAtLeast850)
{
    struct Case { WindowSize size, expected; };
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
    EXPECT_TRUE(StartsHidden(ParseCommandLine({"-x", "--hide=yes"}), true));
    EXPECT_FALSE(StartsHidden(ParseCommandLine({"-hide"}), false));
    EXPECT_FALSE(StartsHidden(ParseCommandLine({"hide"}), true));
    // A word to look up is to be seen.
    EXPECT_FALSE(StartsHidden(ParseCommandLine({"--hide", "--lookup", "Hund"}), true));
    EXPECT_FALSE(StartsHidden(ParseCommandLine({"--lookup-selection", "--hide"}), true));
}

TEST(TrayMenuStatesFor, OffersOnlyTheOtherState)
{
    const TrayMenuStates shown = TrayMenuStatesFor(true);
    EXPECT_FALSE(shown.showEnabled);
    EXPECT_TRUE(shown.hideEnabled);
    const TrayMenuStates hidden = TrayMenuStatesFor(false);
    EXPECT_TRUE(hidden.showEnabled);
    EXPECT_FALSE(hidden.hideEnabled);
}

}  // namespace
}  // namespace darvelio
