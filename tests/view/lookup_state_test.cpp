// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "dictionary/dictionary_error.h"
#include "support/scoped_locale.h"
#include "support/temp_directory.h"
#include "view/background_list_load.h"
#include "view/lookup_state.h"

namespace darvelio {
namespace {

using testing::ScopedLocale;
using testing::TempDirectory;

// Loads both lists into state and returns the DictionaryError message, or "" when loading
// succeeded; any other exception escapes and fails the test. The second test relies on state
// holding lists even when a message comes back.
std::string LoadError(LookupState& state, const TempDirectory& directory)
{
    try {
        BackgroundListLoad(directory.DirectoryWithDelimiter()).TakeInto(state);
    } catch (const DictionaryError& error) {
        return error.what();
    }
    return "";
}

// Sorted: Abend, Hund, Seife, Wechsel, Zug.
constexpr std::string_view kGerman = "Wechsel ;sxangxo\nHund ;hundo\nZug ;trajno\nAbend ;vespero\nSeife ;sapo\n";
// Sorted: akvo, hundo, sapo, sxangxo, sxipo, trajno.
constexpr std::string_view kEsperanto =
    "sxangxo ;Wechsel\nhundo ;Hund\nsapo ;Seife\nakvo ;Wasser\ntrajno ;Zug\nsxipo ;Schiff\n";

TEST(LookupState, SearchesBothListsInXNotation)
{
    ScopedLocale scoped("de_DE.UTF-8");
    TempDirectory directory;
    directory.Write("deutsch.txt", kGerman);
    directory.Write("esperanto.txt", kEsperanto);
    LookupState state;
    ASSERT_EQ(LoadError(state, directory), "");
    ASSERT_EQ(state.lists.countEspa, 6);
    ASSERT_EQ(state.lists.countDeut, 5);

    // "ŝanĝo", its capitals and its x-notation all land on sxangxo, index 3 of 6. In the German
    // list they land on Wechsel, index 3, the first entry not before it. Empty text gives 0, and
    // "zzz" gives the last entries, 5 and 4.
    struct Case {
        std::string_view searchText;
        std::int32_t indexEspa, indexDeut;
    };
    // Left as it is, "ŝanĝo" would sort before "sapo" and "Seife".
    const Case cases[] = {
        {"ŝanĝo", 3, 3},
        {"ŜANĜO", 3, 3},
        {"sxangxo", 3, 3},
        {"hundo", 1, 2},
        {"", 0, 0},
        // Past the last entry: the last one.
        {"zzz", 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.searchText);
        SearchBothLists(state, c.searchText);
        EXPECT_EQ(state.indexEspa, c.indexEspa);
        EXPECT_EQ(state.indexDeut, c.indexDeut);
    }
    SearchBothLists(state, "ŝanĝo");
    // Entry returns the whole line, separator and translation included.
    EXPECT_EQ(state.lists.espa->Entry(state.indexEspa), "sxangxo ;Wechsel");
    EXPECT_EQ(state.lists.deut->Entry(state.indexDeut), "Wechsel ;sxangxo");

    // Release gives up both lists and leaves null pointers.
    state.Release();
    EXPECT_EQ(state.lists.deut, nullptr);
    EXPECT_EQ(state.lists.espa, nullptr);
}

// Only the German file is missing, yet after the error both lists are empty rather than null, with
// counts of 0. The readable Esperanto file is dropped too. Searching them then throws nothing and
// sets both indices to -1.
TEST(LookupState, AfterALoadErrorBothListsAreEmptyAndSearchable)
{
    TempDirectory directory;
    directory.Write("esperanto.txt", kEsperanto);
    LookupState state;
    EXPECT_EQ(LoadError(state, directory),
              "Unable to open file \"" + directory.DirectoryWithDelimiter() + "deutsch.txt\": No such file or directory");
    ASSERT_NE(state.lists.deut, nullptr);
    ASSERT_NE(state.lists.espa, nullptr);
    EXPECT_EQ(state.lists.deut->Count(), 0);
    EXPECT_EQ(state.lists.espa->Count(), 0);
    EXPECT_EQ(state.lists.countDeut, 0);
    EXPECT_EQ(state.lists.countEspa, 0);

    EXPECT_NO_THROW(SearchBothLists(state, "hundo"));
    EXPECT_EQ(state.indexEspa, -1);
    EXPECT_EQ(state.indexDeut, -1);
}

}  // namespace
}  // namespace darvelio
