// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/command_line.h"

namespace darvelio {
namespace {

// Reduces ParseCommandLine to its hide flag, so each table row below is one argument list and one
// expected bool.
bool HasHideOption(const std::vector<std::string>& arguments)
{
    return ParseCommandLine(arguments).hide;
}

// The same reduction for the information field; both helpers parse the whole list again on each
// call.
InformationRequest RequestedInformation(const std::vector<std::string>& arguments)
{
    return ParseCommandLine(arguments).information;
}

// Only an exact "-hide" or "--hide" hides. The double-dash form may carry "=" and anything after
// it, and that value is never read, so "--hide=no" still hides. A change of case, a trailing
// blank, an extra dash or extra letters turns the argument into something else.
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
        // Names the failing row in the message; the empty argument shows as an empty trace line.
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(HasHideOption({c.argument}), c.hides);
    }
}

// The flag is found at any position. Unrecognised arguments such as "extra" or "-x" are passed
// over rather than ending the scan, and no arguments at all gives false.
TEST(HasHideOption, LooksAtEveryArgument)
{
    EXPECT_FALSE(HasHideOption({}));
    EXPECT_TRUE(HasHideOption({"--hide", "extra"}));
    EXPECT_TRUE(HasHideOption({"-x", "file.txt", "--hide=yes"}));
    EXPECT_TRUE(HasHideOption({"hide", "-hide", "/hide"}));
    EXPECT_FALSE(HasHideOption({"hide", "/hide", "-Hide", "-hide=1", "---hide"}));
}

// Only "--version" and "--help", spelt exactly, request information. When both appear, the first
// one in the list wins, as the two order cases show. "--hide" in front of them changes nothing.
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
        // PrintToString turns the vector into readable text for the trace.
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EQ(RequestedInformation(c.arguments), c.request);
    }
}

// The word is either the argument after "--lookup", taken as it is, or the text after the first
// "=". Each later lookup option replaces the earlier request: "--lookup-selection" followed by
// "--lookup y" ends as Word "y", and a Selection that wins leaves the word empty.
TEST(ParseCommandLine, LookupTakesTheNextArgumentOrItsValueAndTheLastOneCounts)
{
    using enum LookupRequest;
    struct Case { std::vector<std::string> arguments; LookupRequest lookup; std::string word; bool hide; };
    const Case cases[] = {
        {{}, None, "", false},
        {{"--lookup", "Hund"}, Word, "Hund", false},
        {{"--lookup=Hund"}, Word, "Hund", false},
        {{"--lookup="}, Word, "", false},
        {{"--lookup=a=b"}, Word, "a=b", false},
        // The word is never an option, whatever it looks like.
        {{"--lookup", "--hide"}, Word, "--hide", false},
        {{"--lookup", "--lookup-selection"}, Word, "--lookup-selection", false},
        {{"--lookup", "zwei Wörter\nund mehr"}, Word, "zwei Wörter\nund mehr", false},
        {{"--hide", "--lookup", "x"}, Word, "x", true},
        // Without its word the option is ignored.
        {{"--lookup"}, None, "", false},
        {{"--lookup-selection"}, Selection, "", false},
        {{"--lookup=x", "--lookup-selection"}, Selection, "", false},
        {{"--lookup-selection", "--lookup", "y"}, Word, "y", false},
        {{"--lookup", "a", "--lookup=b"}, Word, "b", false},
        {{"-lookup", "x", "--Lookup=x", "--lookups", "--lookup-selection=1", "lookup"}, None, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CommandLine commandLine = ParseCommandLine(c.arguments);
        EXPECT_EQ(commandLine.lookup, c.lookup);
        EXPECT_EQ(commandLine.lookupWord, c.word);
        EXPECT_EQ(commandLine.hide, c.hide);
        // None of these lists holds "--print", so print mode stays off throughout.
        EXPECT_FALSE(commandLine.print);
    }
}

// Once "--print" is seen, every remaining argument becomes a word, in order, even when it is empty
// or looks like an option. Options before it still take effect, and a "--lookup" after it sets no
// lookup.
TEST(ParseCommandLine, EveryArgumentAfterPrintIsAWord)
{
    struct Case { std::vector<std::string> arguments; std::vector<std::string> words; bool hide; InformationRequest information; };
    const Case cases[] = {
        {{"--print"}, {}, false, InformationRequest::None},
        {{"--print", "hundo", "Hund"}, {"hundo", "Hund"}, false, InformationRequest::None},
        {{"--print", "--hide", "--help", "--lookup", "x"}, {"--hide", "--help", "--lookup", "x"}, false,
         InformationRequest::None},
        {{"--hide", "--print", ""}, {""}, true, InformationRequest::None},
        {{"--version", "--print", "x"}, {"x"}, false, InformationRequest::Version},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CommandLine commandLine = ParseCommandLine(c.arguments);
        // Print mode holds even without words, and then printWords is empty.
        EXPECT_TRUE(commandLine.print);
        EXPECT_EQ(commandLine.printWords, c.words);
        EXPECT_EQ(commandLine.hide, c.hide);
        EXPECT_EQ(commandLine.information, c.information);
        EXPECT_EQ(commandLine.lookup, LookupRequest::None);
    }
}

}  // namespace
}  // namespace darvelio
