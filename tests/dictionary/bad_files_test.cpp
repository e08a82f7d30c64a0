// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "dictionary/collation.h"
#include "dictionary/dictionary_error.h"
#include "dictionary/list_loading.h"
#include "dictionary/word_order.h"
#include "support/bad_data_files.h"
#include "support/temp_directory.h"
#include "support/unprivileged_run.h"

namespace darvelio {
namespace {

using testing::BadDataFile;
using testing::BadDataFiles;
using testing::Placement;
using testing::TempDirectory;
using testing::UnprivilegedRun;

// In each list, every translation is an entry of the other list. The lines are not in byte order,
// so the expected lines pass through SortedByBytes.
const std::vector<std::string> kGoodGerman = {"Hund ;hundo", "Haus ;domo", "Änderung ;sxangxo"};
const std::vector<std::string> kGoodEsperanto = {"hundo ;Hund", "domo ;Haus", "sxangxo ;Änderung"};

// Every line ends in "\n", the last one included.
std::string FileOf(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\n";
    return bytes;
}

// std::string compares its chars as unsigned bytes, so "Änderung" sorts after the ASCII entries.
// This matches the order in which ExpectList puts the loaded entries before comparing.
std::vector<std::string> SortedByBytes(std::vector<std::string> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

// What loading and looking up gave for one list: the count stored after loading, the
// entries in list order, and the positions LookUpIndex gave for LookupWords(entries).
struct ListOutcome {
    std::int32_t storedCount = 0;
    std::vector<std::string> entries;
    std::vector<std::int32_t> positions;
};

struct Outcome {
    std::string error;        // what LoadDictionaryLists threw, if anything
    std::string lookupError;  // what a lookup threw, if anything
    ListOutcome deut;
    ListOutcome espa;
};

// Words around the edges of every list, words of the lists, and some of each entry.
std::vector<std::string> LookupWords(const std::vector<std::string>& entries)
{
    // These fixed words come first. Then up to 40 bytes each of the first, middle and last entries
    // are added. A list of one entry adds that entry three times, and a list of 3 adds entries 0,
    // 1 and 2.
    std::vector<std::string> words = {"", "a", "Haus", "hund", "ÄNDERUNG", "zzzz", "\x80", "\xEF\xBF\xBD",
                                      std::string(1, '\0'), "1500000", "2999999 ;"};
    if (!entries.empty()) {
        for (const std::size_t index : {std::size_t{0}, entries.size() / 2, entries.size() - 1})
            words.push_back(entries[index].substr(0, 40));
    }
    return words;
}

// The lookups run whether or not loading threw, so the test sees the lists that a failed load
// leaves.
Outcome LoadAndLookUp(const std::string& directory)
{
    Outcome outcome;
    DictionaryLists lists;
    try {
        LoadDictionaryLists(directory, lists);
    } catch (const DictionaryError& error) {
        outcome.error = error.what();
    }
    const auto take = [&](const WordList& list, std::int32_t storedCount, ListOutcome& taken) {
        taken.storedCount = storedCount;
        taken.entries.assign(list.begin(), list.end());
        // The first word whose lookup throws ends the lookups of that list. A lookup error in the
        // Esperanto list overwrites a German one.
        try {
            for (const std::string& word : LookupWords(taken.entries))
                taken.positions.push_back(LookUpIndex(list, storedCount, word));
        } catch (const std::exception& error) {
            outcome.lookupError = error.what();
        }
    };
    take(*lists.deut, lists.countDeut, outcome.deut);
    take(*lists.espa, lists.countEspa, outcome.espa);
    return outcome;
}

// An outcome as a sequence of length-prefixed fields, to bring it back from a child process.
void PutField(std::string& out, std::string_view field)
{
    // The length is written as 8 raw bytes in the host's byte order, followed by the bytes
    // themselves. The field is read back on the same machine in the parent.
    const std::uint64_t size = field.size();
    out.append(reinterpret_cast<const char*>(&size), sizeof size).append(field);
}

// Numbers are written as decimal text. Each count comes before its items so that Deserialized
// knows how many fields follow.
std::string Serialized(const Outcome& outcome)
{
    std::string out;
    PutField(out, outcome.error);
    PutField(out, outcome.lookupError);
    for (const ListOutcome* list : {&outcome.deut, &outcome.espa}) {
        PutField(out, std::to_string(list->storedCount));
        PutField(out, std::to_string(list->entries.size()));
        for (const std::string& entry : list->entries)
            PutField(out, entry);
        PutField(out, std::to_string(list->positions.size()));
        for (const std::int32_t position : list->positions)
            PutField(out, std::to_string(position));
    }
    return out;
}

// The fields are read in exactly the order Serialized writes them, so the two functions must
// change together.
Outcome Deserialized(std::string_view bytes)
{
    const auto next = [&bytes] {
        std::uint64_t size = 0;
        std::memcpy(&size, bytes.data(), sizeof size);
        const std::string field(bytes.substr(sizeof size, size));
        bytes.remove_prefix(sizeof size + size);
        return field;
    };
    Outcome outcome;
    outcome.error = next();
    outcome.lookupError = next();
    for (ListOutcome* list : {&outcome.deut, &outcome.espa}) {
        list->storedCount = std::stoi(next());
        list->entries.resize(std::stoul(next()));
        for (std::string& entry : list->entries)
            entry = next();
        list->positions.resize(std::stoul(next()));
        for (std::int32_t& position : list->positions)
            position = std::stoi(next());
    }
    return outcome;
}

// At most the first 40 bytes and the length, for messages about huge entries.
std::string Shortened(std::string_view text)
{
    // PrintToString quotes and escapes the text, so control bytes and NUL show up readably in a
    // failure message.
    return ::testing::PrintToString(std::string(text.substr(0, 40))) + " (" + std::to_string(text.size()) + " bytes)";
}

// The range a bisection for word may land in: from the number of entries before it to
// the last entry equal to it, clamped to the last entry (-1 for an empty list).
std::pair<std::int32_t, std::int32_t> ExpectedPositions(const std::vector<std::string>& entries, std::string_view word)
{
    // std::partition_point needs the entries to be in CompareEntries order. The loaded lists are
    // sorted and checked by ExpectList.
    const auto before = std::partition_point(entries.begin(), entries.end(),
                                             [&](const std::string& entry) { return CompareEntries(entry, word) < 0; });
    const auto notAfter = std::partition_point(
        entries.begin(), entries.end(), [&](const std::string& entry) { return CompareEntries(entry, word) <= 0; });
    const auto lower = static_cast<std::int32_t>(before - entries.begin());
    const auto lastEqual = static_cast<std::int32_t>(notAfter - entries.begin()) - 1;
    const auto last = static_cast<std::int32_t>(entries.size()) - 1;
    // Example: for entries a, b, b, c and word b, lower is 1 and lastEqual is 2, giving {1, 2}.
    // For the word d, lower is 4 and lastEqual is 3, so the range clamps to {3, 3}. An empty list
    // gives {-1, -1}.
    return {std::min(lower, last), std::min(std::max(lower, lastEqual), last)};
}

void ExpectList(const ListOutcome& list, const std::vector<std::string>& expectedLines, const char* fileName)
{
    SCOPED_TRACE(fileName);
    EXPECT_EQ(list.storedCount, static_cast<std::int32_t>(expectedLines.size()));
    // If the sizes differ, the rest of this list's checks are skipped because ASSERT returns from
    // this function.
    ASSERT_EQ(list.entries.size(), expectedLines.size());

    // Byte for byte the expected lines, whatever their order.
    const std::vector<std::string_view> entries =
        testing::InByteOrder(std::vector<std::string_view>(list.entries.begin(), list.entries.end()));
    const auto [differs, expectedDiffers] = std::mismatch(entries.begin(), entries.end(), expectedLines.begin());
    if (differs != entries.end())
        ADD_FAILURE() << "entry " << Shortened(*differs) << " where " << Shortened(*expectedDiffers) << " was expected";

    // In ascending order, as far as some ten thousand neighbours show.
    const std::size_t stride = std::max<std::size_t>(1, list.entries.size() / 10000);
    for (std::size_t index = 0; index + 1 < list.entries.size(); index += stride) {
        const std::string& entry = list.entries[index];
        const std::string& next = list.entries[index + 1];
        if (CompareEntries(entry, next) > 0) {
            ADD_FAILURE() << "entry " << index << " " << Shortened(entry) << " sorts after the next, " << Shortened(next);
            break;
        }
    }

    const std::vector<std::string> words = LookupWords(list.entries);
    ASSERT_EQ(list.positions.size(), words.size());
    // words is built from the same entries as in LoadAndLookUp, so words[index] is the word that
    // was looked up for positions[index].
    for (std::size_t index = 0; index < words.size(); ++index) {
        const auto [first, last] = ExpectedPositions(list.entries, words[index]);
        EXPECT_GE(list.positions[index], first) << "lookup of " << Shortened(words[index]);
        EXPECT_LE(list.positions[index], last) << "lookup of " << Shortened(words[index]);
    }
}

enum class Role { German, Esperanto };

// Google Test uses this to print the role in failure messages and parameter descriptions.
void PrintTo(Role role, std::ostream* out)
{
    *out << (role == Role::German ? "as deutsch.txt" : "as esperanto.txt");
}

class BadDataFileTest : public ::testing::TestWithParam<std::tuple<std::size_t, Role>> {};

TEST_P(BadDataFileTest, LoadsToTheClearOutcomeAndBothListsCanBeSearched)
{
    const auto [caseIndex, role] = GetParam();
    const BadDataFile& bad = BadDataFiles()[caseIndex];
    const bool badIsGerman = role == Role::German;
    TempDirectory directory;
    const std::string badPath = PlaceFile(bad, directory, badIsGerman ? kGermanFileName : kEsperantoFileName);
    const std::string goodPath = directory.Write(badIsGerman ? kEsperantoFileName : kGermanFileName,
                                                 FileOf(badIsGerman ? kGoodEsperanto : kGoodGerman));

    Outcome outcome;
    // Root can read an unreadable file anyway, so the load has to run as nobody to see the error.
    if (bad.placement == Placement::Unreadable && geteuid() == 0) {
        // Root reads the file all the same: the load runs as nobody, for whom the
        // directory and the other file are open.
        std::filesystem::permissions(directory.Path(), std::filesystem::perms(0755));
        std::filesystem::permissions(goodPath, std::filesystem::perms(0644));
        const UnprivilegedRun run = testing::RunAsNobody(
            directory.Path().string(), [&] { return Serialized(LoadAndLookUp(directory.DirectoryWithDelimiter())); });
        if (run.outcome == UnprivilegedRun::Outcome::NotPermitted)
            GTEST_SKIP() << "running as root, and the load cannot run as nobody: " << run.text;
        ASSERT_EQ(run.outcome, UnprivilegedRun::Outcome::Ran) << run.text;
        // The child process returns its outcome as bytes, which are turned back into an Outcome
        // here.
        outcome = Deserialized(run.text);
    } else {
        outcome = LoadAndLookUp(directory.DirectoryWithDelimiter());
    }

    // The expected message is built from the case's errno through strerror. A case without an
    // error expects no message at all.
    EXPECT_EQ(outcome.error, bad.error ? "Unable to open file \"" + badPath + "\": " + std::strerror(bad.error) : "");
    EXPECT_EQ(outcome.lookupError, "");
    // A list that could not be loaded is empty; after an error in the German file the
    // Esperanto file is not read either.
    const std::vector<std::string> badLines = bad.lines();
    // When the German file fails, the Esperanto file is not read, so its expected list is empty.
    // Otherwise the good list is expected in byte order.
    const std::vector<std::string> goodLines =
        bad.error && badIsGerman ? std::vector<std::string>() : SortedByBytes(badIsGerman ? kGoodEsperanto : kGoodGerman);
    ExpectList(outcome.deut, badIsGerman ? badLines : goodLines, kGermanFileName);
    ExpectList(outcome.espa, badIsGerman ? goodLines : badLines, kEsperantoFileName);
}

// The case name becomes a test name of letters and digits. Other characters are dropped, and the
// letter after one is capitalised, so "empty file" becomes "EmptyFile". The suffix keeps the two
// roles of a case apart.
std::string CaseName(const ::testing::TestParamInfo<BadDataFileTest::ParamType>& info)
{
    std::string name;
    bool capital = true;
    for (const char letter : std::string(BadDataFiles()[std::get<0>(info.param)].name)) {
        if (std::isalnum(static_cast<unsigned char>(letter)))
            name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        capital = !std::isalnum(static_cast<unsigned char>(letter));
    }
    return name + (std::get<1>(info.param) == Role::German ? "_AsDeutsch" : "_AsEsperanto");
}

// Each small case as either file; the large ones, which take seconds, as deutsch.txt.
std::vector<std::tuple<std::size_t, Role>> CasesAndRoles()
{
    std::vector<std::tuple<std::size_t, Role>> cases;
    for (std::size_t index = 0; index < BadDataFiles().size(); ++index) {
        cases.emplace_back(index, Role::German);
        if (!BadDataFiles()[index].large)
            cases.emplace_back(index, Role::Esperanto);
    }
    return cases;
}

// Every case and role returned by CasesAndRoles becomes one test, named by CaseName.
INSTANTIATE_TEST_SUITE_P(EveryCase, BadDataFileTest, ::testing::ValuesIn(CasesAndRoles()), CaseName);

}  // namespace
}  // namespace darvelio
