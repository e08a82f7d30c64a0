// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "program_info.h"
#include "view/program_texts.h"

namespace darvelio {
namespace {

// The title is what follows the last '/' or '\\', either of which separates on any path. It is cut
// before its last dot unless that dot is the first character. "darvelio.bin.exe" gives
// "darvelio.bin", a trailing dot is dropped, and a path ending in a separator gives an empty
// title.
TEST(ApplicationTitle, IsTheFileNameWithoutExtension)
{
    struct Case { std::string_view path, title; };
    const Case cases[] = {
        {"/usr/lib/darvelio/darvelio", "darvelio"},
        {"C:\\Programme\\Darvelio\\Darvelio.exe", "Darvelio"},
        {"/opt/mixed\\dir/darvelio.bin.exe", "darvelio.bin"},
        // A dot in a directory starts no extension, nor does a leading dot.
        {"/opt/darvelio.d/darvelio", "darvelio"},
        {"/home/u/.darvelio", ".darvelio"},
        {"darvelio", "darvelio"},
        {"darvelio.", "darvelio"},
        {"/usr/bin/", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
}

// A full stop is added unless the message already ends in one. So a trailing blank still gets " ."
// and an empty message becomes "." alone; the instructions then follow unchanged.
TEST(ErrorBoxText, EndsTheMessageInAFullStopAndAddsTheInstructions)
{
    // CR LF line breaks: two before the instructions and one between their sentences.
    const std::string instructions =
        "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
    struct Case { std::string_view message, firstLine; };
    const Case cases[] = {
        {"Unable to open file \"/x/deutsch.txt\": No such file or directory",
         "Unable to open file \"/x/deutsch.txt\": No such file or directory."},
        {"List index (-1) out of bounds", "List index (-1) out of bounds."},
        {"Already a sentence.", "Already a sentence."},
        {"Ends in a space. ", "Ends in a space. ."},
        {"...", "..."},
        {"", "."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorBoxText(c.message), std::string(c.firstLine) + instructions) << c.message;
}

// The expected texts are written in escapes, so that they check the bytes whatever
// the encoding of either source file.
TEST(AboutTexts, AreByteExact)
{
    EXPECT_EQ(kTrayMenuAboutCaption, "\xC3\x9C" "ber Darvelio / Pri Darvelio");
    // The given address is put in twice, once for each language, and each time it is followed by a
    // full stop. The "x" case shows it is inserted without any check of its form.
    EXPECT_EQ(AboutText("https://example.org/darvelio"),
              "\"Darvelio\" ist ein Freeware-Deutsch-Esperanto-W\xC3\xB6rterbuch von Brelund. "
              "Die aktuelle Programmversion findest du immer auf meiner Webseite: https://example.org/darvelio."
              "\r\n\r\n"
              "\"Darvelio\" estas senpaga germana-esperanta-vortaro de Brelund. "
              "La adreso de mia hejmpa\xC4\x9Do estas: https://example.org/darvelio. "
              "\xC4\x88i tie vi \xC4\x89iam trovas la aktualan eldonon.");
    EXPECT_EQ(AboutText("x"),
              "\"Darvelio\" ist ein Freeware-Deutsch-Esperanto-W\xC3\xB6rterbuch von Brelund. "
              "Die aktuelle Programmversion findest du immer auf meiner Webseite: x."
              "\r\n\r\n"
              "\"Darvelio\" estas senpaga germana-esperanta-vortaro de Brelund. "
              "La adreso de mia hejmpa\xC4\x9Do estas: x. "
              "\xC4\x88i tie vi \xC4\x89iam trovas la aktualan eldonon.");
}

// The title carries the short version, which must be the start of the full version up to a dot;
// the version text uses the full version.
TEST(WindowTitle, NamesTheProgramWithItsMajorAndMinorVersion)
{
    EXPECT_EQ(WindowTitle(), "Darvelio " + std::string(kProgramShortVersion) +
                                 " - Deutsch-Esperanto-W\xC3\xB6rterbuch / Germano-Esperanto-Vortaro");
    EXPECT_TRUE(kProgramVersion.starts_with(std::string(kProgramShortVersion) + "."));
    EXPECT_EQ(VersionText(), "darvelio " + std::string(kProgramVersion) + "\n");
    // Only the start of the help is pinned: the two usage lines built from the given program name.
    EXPECT_TRUE(HelpText("darvelio").starts_with("Usage: darvelio [--hide] [--lookup WORD | --lookup-selection]\n"
                                                 "   or: darvelio --print [WORD...]\n"));
    // The display name is quoted after the program-name prefix.
    EXPECT_EQ(NoDisplayText("darvelio", "display", ":99"), "darvelio: cannot connect to the display \":99\"\n");
    EXPECT_EQ(UnknownPlatformText("darvelio", "bogus", "xcb, wayland"),
              "darvelio: unknown Qt platform plugin \"bogus\" (available: xcb, wayland)\n");
    // With an empty list of available plugins, the parenthesis is left out.
    EXPECT_EQ(UnknownPlatformText("darvelio", "bogus", ""), "darvelio: unknown Qt platform plugin \"bogus\"\n");
}

}  // namespace
}  // namespace darvelio
