#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(HasHideOption, AcceptsExactlyTheHideForms)
{
    struct Case { std::string argument; bool hides; };
    const Case cases[] = {
        {"-hide", true},
        {"--hide", true},
        {"--hide=", true},
        {"--hide=no", true},
        {"--hide=a=b", true},
        {"hide", false},
        {"/hide", false},
        {"-", false},
        {"--", false},
        {"", false},
        {"-Hide", false},
        {"--HIDE", false},
        // Only the double-dash form takes a value.
        {"-hide=1", false},
        {"-hide=", false},
        {"---hide", false},
        {"--=hide", false},
        {"-hide ", false},
        {"--hidden", false},
        {"-hid", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(HasHideOption({c.argument}), c.hides);
    }
}

TEST(HasHideOption, LooksAtEveryArgument)
{
    EXPECT_FALSE(HasHideOption({}));
    EXPECT_TRUE(HasHideOption({"--hide", "extra"}));
    EXPECT_TRUE(HasHideOption({"-x", "file.txt", "--hide=yes"}));
    EXPECT_TRUE(HasHideOption({"hide", "-hide", "/hide"}));
    EXPECT_FALSE(HasHideOption({"hide", "/hide", "-Hide", "-hide=1", "---hide"}));
    // Without a tray the window is shown all the same.
    EXPECT_TRUE(StartsHidden({"-hide"}, true));
    EXPECT_FALSE(StartsHidden({"-hide"}, false));
    EXPECT_FALSE(StartsHidden({"hide"}, true));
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
