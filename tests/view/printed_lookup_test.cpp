// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dictionary/list_loading.h"
#include "support/scoped_locale.h"
#include "support/temp_directory.h"
#include "view/handed_text.h"
#include "view/printed_lookup.h"

namespace darvelio {
namespace {

using testing::ScopedLocale;
using testing::TempDirectory;

// Written in reverse order, so that the lists are sorted as they are loaded.
constexpr const char* kEsperantoFile =
    "zebro ;Zebra\nurso ;Bär\nsxafo ;Schaf\nsako ;Sack\nhundo ;Hund\nhundino ;Hündin\ndomo ;Haus\n"
    "cxevalo ;Pferd\ncigaro ;Zigarre\nauxto ;Auto\nautobuso ;Bus\nabelo ;Biene\n";
// Also written in reverse order: seven entries, among them Käse and Straße.
constexpr const char* kGermanFile =
    "Zebra ;zebro\nStraße ;strato\nSchmetterling ;papilio\nKäse ;fromagxo\nHund ;hundo\nBiene ;abelo\n"
    "Auto ;auxto\n";

// The exit code and everything written to the output and error streams by one call.
struct Printed {
    int exitCode;
    std::string output;
    std::string errors;
};

// Runs PrintLookups on string streams in place of the process's streams, with "darvelio" as the
// name that starts each error line. The input is read only when words is empty.
Printed Print(const TempDirectory& directory, const std::vector<std::string>& words, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream errors;
    const int exitCode = PrintLookups(directory.DirectoryWithDelimiter(), "darvelio", words, in, out, errors);
    return {exitCode, out.str(), errors.str()};
}

// What the window shows for a search text: the lists loaded as the window loads them,
// the text searched and both result windows drawn as its handlers do.
std::string WindowShows(const TempDirectory& directory, std::string_view searchText)
{
    LookupState state;
    // Load errors are dropped, since only what is shown is compared; the dereferences below rely
    // on both lists existing after a failed load.
    try {
        LoadDictionaryLists(directory.DirectoryWithDelimiter(), state.lists);
    } catch (const std::exception&) {
    }
    // Cuts the word at its first line break or NUL, which is what happens to words the printer is
    // given.
    SearchBothLists(state, HandedSearchText(searchText));
    // The appended "\n" matches the empty line that ends each printed answer.
    return PrintedResults(ShowResultWindow(*state.lists.espa, state.indexEspa, state.shownSplits),
                          ShowResultWindow(*state.lists.deut, state.indexDeut, state.shownSplits)) +
           "\n";
}

// The fixture shares its name with the function that Print calls. Print is defined above this
// class, so its unqualified call still finds the function.
class PrintLookups : public ::testing::Test {
protected:
    PrintLookups()
    {
        directory.Write("esperanto.txt", kEsperantoFile);
        directory.Write("deutsch.txt", kGermanFile);
    }

    // Declared before directory, so the locale is set before the files are written and stays set
    // for every test.
    ScopedLocale locale{"de_DE.UTF-8"};
    TempDirectory directory;
};

// The window shows two entries above the marked one and three below it. "hundo" is index 7 of the
// 12 sorted Esperanto entries, so domo to urso appear. In German it sorts after Hund, so Käse is
// marked with its translation.
TEST_F(PrintLookups, PrintsBothResultWindowsWithTheCurrentRowMarked)
{
    const Printed printed = Print(directory, {"hundo"});
    EXPECT_EQ(printed.exitCode, 0);
    EXPECT_EQ(printed.errors, "");
    EXPECT_EQ(printed.output,
              "Esperanto/Esperanta => Deutsch/Germana\n"
              "  domo \n"
              "  hundino \n"
              "> hundo \n"
              "  sako \n"
              "  sxafo \n"
              "  urso \n"
              "= Hund\n"
              "Deutsch/Germana => Esperanto/Esperanta\n"
              "  Biene \n"
              "  Hund \n"
              "> Käse \n"
              "  Schmetterling \n"
              "  Straße \n"
              "  Zebra \n"
              "= fromagxo\n"
              "\n");
}

TEST_F(PrintLookups, AnswersAsTheWindowDoesForTheSameText)
{
    // 2^20 = 1048576 bytes of 'h', which sort before "hund" and so land on hundino and Hund.
    const std::string megabyteWord(std::size_t{1} << 20, 'h');
    struct Case {
        const char* what;
        std::string word;
        const char* currentEsperanto;  // the marked rows
        const char* currentGerman;
    };
    // "HUND" marks hundino, the first Esperanto entry not before "hund", but Hund itself in the
    // German list.
    const Case cases[] = {
        {"a word of the Esperanto list", "sako", "> sako \n", "> Schmetterling \n"},
        {"a word of the German list", "Schmetterling", "> sxafo \n", "> Schmetterling \n"},
        {"Esperanto letters, searched in x-notation", "ĉevalo", "> cxevalo \n", "> Hund \n"},
        {"x-notation typed", "cxevalo", "> cxevalo \n", "> Hund \n"},
        {"letter case ignored", "HUND", "> hundino \n", "> Hund \n"},
        {"an empty word: the first entries", "", "> abelo \n", "> Auto \n"},
        {"past the last entry: the last one", "zzz", "> zebro \n", "> Zebra \n"},
        {"a word of a megabyte", megabyteWord, "> hundino \n", "> Hund \n"},
        // Each bad sequence sorts as U+FFFD, after every letter.
        {"invalid UTF-8", "hund\xC3\x28\xFF", "> sako \n", "> Käse \n"},
        {"a line break ends the word", "sako\nzzz", "> sako \n", "> Schmetterling \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Printed printed = Print(directory, {c.word});
        EXPECT_EQ(printed.exitCode, 0);
        // Whatever the word, printing must give exactly what the window shows for it.
        EXPECT_EQ(printed.output, WindowShows(directory, c.word));
        // The output is split at the German header, so that each marked row is looked for only in
        // its own window.
        const std::size_t german = printed.output.find("Deutsch/Germana => ");
        ASSERT_NE(german, std::string::npos);
        EXPECT_NE(printed.output.substr(0, german).find(c.currentEsperanto), std::string::npos) << printed.output;
        EXPECT_NE(printed.output.find(c.currentGerman, german), std::string::npos) << printed.output;
    }
}

// The printer gets the raw bytes, while the window's box already held the replaced text; both must
// mark the same rows.
TEST_F(PrintLookups, InvalidUtf8LandsWhereTheWindowsReplacementCharactersDo)
{
    // The window's search box holds text, in which each bad byte became U+FFFD.
    EXPECT_EQ(Print(directory, {"hund\xFF" "a"}).output, WindowShows(directory, "hund\xEF\xBF\xBD" "a"));
}

// Each input line gets one answer, in order. The empty line answers as an empty word, "\r" is
// dropped before the line break, and a last line without a break is still answered. No input at
// all gives no output.
TEST_F(PrintLookups, WithoutWordsAnswersEachLineOfInput)
{
    const Printed printed = Print(directory, {}, "sako\n\nzzz\r\nhundo");
    EXPECT_EQ(printed.exitCode, 0);
    EXPECT_EQ(printed.output, WindowShows(directory, "sako") + WindowShows(directory, "") +
                                  WindowShows(directory, "zzz") + WindowShows(directory, "hundo"));
    EXPECT_EQ(Print(directory, {}, "").output, "");
}

// A missing German file gives exit code 1 and one error line, yet the Esperanto window is printed
// in full. The German window prints six empty rows with the marker and an empty translation.
TEST_F(PrintLookups, AFileThatCantBeReadIsReportedAndTheOtherListStillAnswers)
{
    TempDirectory onlyEsperanto;
    onlyEsperanto.Write("esperanto.txt", kEsperantoFile);
    const Printed printed = Print(onlyEsperanto, {"sako"});
    EXPECT_EQ(printed.exitCode, 1);
    EXPECT_EQ(printed.errors, "darvelio: Unable to open file \"" + onlyEsperanto.DirectoryWithDelimiter() +
                                  "deutsch.txt\": No such file or directory\n");
    EXPECT_EQ(printed.output,
              "Esperanto/Esperanta => Deutsch/Germana\n"
              "  hundino \n"
              "  hundo \n"
              "> sako \n"
              "  sxafo \n"
              "  urso \n"
              "  zebro \n"
              "= Sack\n"
              "Deutsch/Germana => Esperanto/Esperanta\n"
              "  \n  \n> \n  \n  \n  \n"
              "= \n"
              "\n");

    // With neither file present, both errors are reported, the German one first.
    TempDirectory none;
    const Printed nothing = Print(none, {"sako"});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_EQ(nothing.errors, "darvelio: Unable to open file \"" + none.DirectoryWithDelimiter() +
                                  "deutsch.txt\": No such file or directory\n"
                                  "darvelio: Unable to open file \"" + none.DirectoryWithDelimiter() +
                                  "esperanto.txt\": No such file or directory\n");
}

// A carriage return also ends the text, so "Hund\r\n" gives "Hund". Blanks and tabs around the
// text stay, unlike in SelectionSearchText.
TEST(HandedSearchText, EndsAtTheFirstNulOrLineBreak)
{
    using namespace std::string_view_literals;
    EXPECT_EQ(HandedSearchText("Hund"), "Hund");
    EXPECT_EQ(HandedSearchText(""), "");
    EXPECT_EQ(HandedSearchText("Hund\nKatze"), "Hund");
    EXPECT_EQ(HandedSearchText("Hund\r\n"), "Hund");
    // The sv suffix keeps the NUL inside the view; a plain literal would end at it.
    EXPECT_EQ(HandedSearchText("Hu\0nd"sv), "Hu");
    EXPECT_EQ(HandedSearchText("\nHund"), "");
    EXPECT_EQ(HandedSearchText(" Hund \t"), " Hund \t");
}

// Only the first line counts, trimmed of spaces and tabs at both ends with inner spaces kept. A
// leading line break gives empty text rather than the next line.
TEST(SelectionSearchText, FirstLineWithoutTheBlanksAroundIt)
{
    EXPECT_EQ(SelectionSearchText("Hund"), "Hund");
    EXPECT_EQ(SelectionSearchText("  \tHund  \n"), "Hund");
    EXPECT_EQ(SelectionSearchText(" zwei Wörter \nzweite Zeile"), "zwei Wörter");
    EXPECT_EQ(SelectionSearchText(" \t "), "");
    EXPECT_EQ(SelectionSearchText(""), "");
    EXPECT_EQ(SelectionSearchText("\nHund"), "");
}

}  // namespace
}  // namespace darvelio
