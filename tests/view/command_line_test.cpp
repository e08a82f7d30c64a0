// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/command_line.h"

namespace darvelio {
namespace {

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
}

TEST(RequestedInformation, OnlyTheExactLongOptions)
{
    using enum InformationRequest;
    struct Case { std::vector<std::string> arguments; InformationRequest request; };
    const Case cases[] = {
        {{}, None},
        {{"--version"}, Version},
        {{"--help"}, Help},
        {{"--hide", "--help"}, Help},
        {{"--help", "--version"}, Help},
        {{"--version", "--help"}, Version},
        {{"-version", "-help", "-h", "-v", "--Help", "--version=1", "version", "help"}, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EQ(RequestedInformation(c.arguments), c.request);
    }
}

}  // namespace
}  // namespace darvelio
