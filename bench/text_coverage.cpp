// SPDX-License-Identifier: GPL-3.0-or-later
// darvelio_text_coverage DIRECTORY de|eo [MISSES]
// Loads DIRECTORY's deutsch.txt and esperanto.txt as the program does on start, reads
// words from standard input (one a line), looks each up as the search box does, and
// counts the words whose selected entry in the German (de) or Esperanto (eo) list is
// the word's own: its headword equals the word under the collation, or is the word
// followed by a blank, a comma or a bracket. Prints
//   words=<count> own_entry=<count> share=<percent>
// and then the MISSES (default 30) most frequent words that miss, one a line:
//   <count> <word> -> <headword of the entry selected instead>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/collation.h"
#include "dictionary/entry_line.h"
#include "dictionary/x_notation.h"
#include "view/background_list_load.h"
#include "view/lookup_state.h"

namespace {

// The headword of an entry line: its row text without the blank before the semicolon.
std::string_view HeadwordOf(std::string_view line)
{
    std::string_view row = darvelio::SplitEntryLine(line).rowText;
    if (!row.empty() && row.back() == ' ')
        row.remove_suffix(1);
    return row;
}

bool IsOwnEntry(std::string_view headword, std::string_view word)
{
    const darvelio::Collation& collation = darvelio::UserCollation();
    if (collation.Compare(headword, word) == 0)
        return true;
    const std::size_t end = headword.find_first_of(" ,([");
    return end != std::string_view::npos && collation.Compare(headword.substr(0, end), word) == 0;
}

struct Miss {
    int count = 0;
    std::string selected;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool german = argc >= 3 && std::string_view(argv[2]) == "de";
    const bool esperanto = argc >= 3 && std::string_view(argv[2]) == "eo";
    if (argc < 3 || argc > 4 || !(german || esperanto)) {
        std::fprintf(stderr, "usage: %s DIRECTORY de|eo [MISSES] < words\n", argv[0]);
        return 2;
    }
    const int shownMisses = argc == 4 ? std::atoi(argv[3]) : 30;
    try {
        darvelio::LookupState state;
        darvelio::BackgroundListLoad((std::filesystem::path(argv[1]) / "").string()).TakeInto(state);
        const darvelio::WordList& list = german ? *state.lists.deut : *state.lists.espa;

        long words = 0;
        long own = 0;
        std::map<std::string, Miss> misses;
        std::string word;
        while (std::getline(std::cin, word)) {
            if (word.empty())
                continue;
            ++words;
            darvelio::SearchBothLists(state, word);
            const std::int32_t index = german ? state.indexDeut : state.indexEspa;
            const std::string_view headword = index >= 0 ? HeadwordOf(list.EntryView(index)) : std::string_view();
            if (IsOwnEntry(headword, darvelio::ToXNotation(word))) {
                ++own;
                continue;
            }
            Miss& miss = misses[word];
            ++miss.count;
            miss.selected = headword;
        }

        std::printf("words=%ld own_entry=%ld share=%.1f%%\n", words, own, words ? 100.0 * own / words : 0.0);
        std::vector<std::pair<std::string, Miss>> ranked(misses.begin(), misses.end());
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
        ranked.resize(std::min<std::size_t>(ranked.size(), std::max(shownMisses, 0)));
        for (const auto& [missed, miss] : ranked)
            std::printf("%d %s -> %s\n", miss.count, missed.c_str(), miss.selected.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
