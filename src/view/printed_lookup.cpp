// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/printed_lookup.h"

#include <istream>
#include <ostream>

#include "dictionary/dictionary_error.h"
#include "dictionary/list_loading.h"
#include "view/handed_text.h"
#include "view/program_texts.h"

namespace darvelio {

namespace {

// Rows outside the list are empty strings but still print as an indented blank line. So each
// window always takes eight lines: the heading, six rows and the translation.
void AppendWindow(std::string& text, std::string_view heading, const ResultWindowContent& content)
{
    text.append(heading).append("\n");
    for (std::size_t row = 0; row < content.rows.size(); ++row)
        text.append(row == kCurrentRow ? "> " : "  ").append(content.rows[row]).append("\n");
    text.append("= ").append(content.translation).append("\n");
}

// Every message has the form "programName: message", one per line.
void ReportError(std::ostream& errors, std::string_view programName, std::string_view message)
{
    errors << programName << ": " << message << '\n';
}

// Only DictionaryError is caught here; any other exception leaves the function. On failure, the
// half-loaded list is replaced by a fresh one that is marked sorted while empty. SearchBothLists
// then treats the list as sorted and looks it up like any other list.
bool LoadForPrinting(const std::string& path, WordList& list, std::string_view programName, std::ostream& errors)
{
    try {
        list.Load(path);
        return true;
    } catch (const DictionaryError& error) {
        list = WordList();
        list.MarkEmptySorted();
        ReportError(errors, programName, error.what());
        return false;
    }
}

// The word goes through HandedSearchText, as the window's search text does. Both windows share one
// LongEntrySplits. PrintedResults already ends in a newline, so the extra '\n' gives the empty
// line after each answer. The flush lets a reader on a pipe see each answer as soon as its line
// has been read.
void PrintLookup(LookupState& state, std::string_view word, std::ostream& output)
{
    SearchBothLists(state, HandedSearchText(word));
    const ResultWindowContent esperantoGerman = ShowResultWindow(*state.lists.espa, state.indexEspa, state.shownSplits);
    const ResultWindowContent germanEsperanto = ShowResultWindow(*state.lists.deut, state.indexDeut, state.shownSplits);
    output << PrintedResults(esperantoGerman, germanEsperanto) << '\n' << std::flush;
}

}  // namespace

std::string PrintedResults(const ResultWindowContent& esperantoGerman, const ResultWindowContent& germanEsperanto)
{
    std::string text;
    AppendWindow(text, kEsperantoGermanHeading, esperantoGerman);
    AppendWindow(text, kGermanEsperantoHeading, germanEsperanto);
    return text;
}

bool LoadListsForPrinting(const std::string& programDirectory, LookupState& state, std::string_view programName,
                          std::ostream& errors)
{
    // Whatever lists the state held are replaced by two fresh ones before the German file is
    // loaded.
    state.lists = DictionaryLists{std::make_unique<WordList>(), std::make_unique<WordList>()};
    const bool german = LoadForPrinting(programDirectory + kGermanFileName, *state.lists.deut, programName, errors);
    const bool esperanto =
        LoadForPrinting(programDirectory + kEsperantoFileName, *state.lists.espa, programName, errors);
    // The counts are taken after loading, so a list that failed gives the count of its fresh empty
    // list.
    state.lists.countDeut = state.lists.deut->Count();
    state.lists.countEspa = state.lists.espa->Count();
    // Both loads always run because each result is stored first. A failed German file does not
    // stop the Esperanto file from loading.
    return german && esperanto;
}

int PrintLookups(const std::string& programDirectory, std::string_view programName,
                 const std::vector<std::string>& words, std::istream& input, std::ostream& output,
                 std::ostream& errors)
{
    LookupState state;
    const bool loaded = LoadListsForPrinting(programDirectory, state, programName, errors);
    // A lookup error stops all remaining words and returns 1. A load failure, in contrast, still
    // answers every word and only changes the exit code.
    try {
        if (!words.empty()) {
            for (const std::string& word : words)
                PrintLookup(state, word, output);
        } else {
            // Each line is looked up as read, so an empty line looks up an empty search text.
            for (std::string line; std::getline(input, line);)
                PrintLookup(state, line, output);
        }
    } catch (const DictionaryError& error) {
        ReportError(errors, programName, error.what());
        return 1;
    }
    return loaded ? 0 : 1;
}

}  // namespace darvelio
