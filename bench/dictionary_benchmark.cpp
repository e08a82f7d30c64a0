// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the dictionary core on generated dictionaries of 100k and 1M lines per
// file. Each size is generated, loaded and checked against plain reference
// algorithms once, before its first measurement.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <stdlib.h>

#include <benchmark/benchmark.h>

#include "dictionary/collation.h"
#include "dictionary/entry_line.h"
#include "dictionary/list_loading.h"
#include "dictionary/word_order.h"
#include "dictionary_generator.h"
#include "list_checks.h"

namespace darvelio::bench {

namespace {

constexpr std::size_t kLookUpWordCount = 4096;  // cycled through by the lookup benchmark
constexpr std::size_t kCheckedWordCount = 300;  // each checked with a few variants

using Words = std::vector<std::string>;

std::filesystem::path MakeTemporaryDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "darvelio-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern;
}

// The headword of a line, without the space before the separator: what a user types.
std::string Headword(std::string_view line)
{
    std::string_view word = SplitEntryLine(line).rowText;
    if (!word.empty())
        word.remove_suffix(1);
    return std::string(word);
}

// Headwords of random entries, taken from the two lists in turn.
Words PickWords(const DictionaryLists& lists, std::size_t count)
{
    std::mt19937_64 random(kDefaultSeed);
    Words words;
    while (words.size() < count) {
        const WordList& list = words.size() % 2 ? *lists.deut : *lists.espa;
        std::string word = Headword(list.EntryView(static_cast<std::int32_t>(random() % list.Count())));
        if (!word.empty())
            words.push_back(std::move(word));
    }
    return words;
}

// Words as they are, cut in half, in capitals, with a tail, as whole lines, and a few
// words at or beyond the ends of the alphabet.
Words CheckWords(const DictionaryLists& lists, const Words& picked)
{
    Words words = {"", "a", "A", "zzzz", "ä", "ĉ", "ŝu", "~", "\xff"};
    for (std::size_t i = 0; i < kCheckedWordCount && i < picked.size(); ++i) {
        const std::string& word = picked[i];
        std::size_t half = word.size() / 2;
        while (half > 0 && (static_cast<unsigned char>(word[half]) & 0xC0) == 0x80)
            --half;
        std::string capitals = word;
        for (char& byte : capitals)
            byte = static_cast<char>(std::toupper(static_cast<unsigned char>(byte)));
        const WordList& list = i % 2 ? *lists.deut : *lists.espa;
        words.insert(words.end(), {word, word.substr(0, half), capitals, word + "zz",
                                   list.Entry(static_cast<std::int32_t>(i * 7919 % list.Count()))});
    }
    return words;
}

struct Fixture {
    std::filesystem::path directory = MakeTemporaryDirectory();
    DictionaryLists lists;
    Words lookUpWords;

    explicit Fixture(std::size_t linesPerFile)
    {
        GenerateDictionary(directory, linesPerFile);
        LoadDictionaryLists(ProgramDirectory(), lists);
        CheckSortOrder(*lists.deut, (directory / kGermanFileName).string());
        CheckSortOrder(*lists.espa, (directory / kEsperantoFileName).string());
        lookUpWords = PickWords(lists, kLookUpWordCount);
        const Words checked = CheckWords(lists, lookUpWords);
        CheckLookUps(lists, checked);
    }
    ~Fixture() { std::filesystem::remove_all(directory); }

    // The directory as LoadDictionaryLists takes it, with a final delimiter.
    std::string ProgramDirectory() const { return (directory / "").string(); }
};

const Fixture& FixtureFor(std::int64_t linesPerFile)
{
    static std::map<std::int64_t, std::unique_ptr<Fixture>> fixtures;
    std::unique_ptr<Fixture>& fixture = fixtures[linesPerFile];
    if (!fixture)
        fixture = std::make_unique<Fixture>(static_cast<std::size_t>(linesPerFile));
    return *fixture;
}

void BM_LoadAndSortBothLists(benchmark::State& state)
{
    const std::string directory = FixtureFor(state.range(0)).ProgramDirectory();
    for (auto _ : state) {
        DictionaryLists lists;
        LoadDictionaryLists(directory, lists);
        benchmark::DoNotOptimize(lists.countDeut + lists.countEspa);
        state.PauseTiming();  // freeing the lists is not part of loading them
        lists = DictionaryLists();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}

// One search word, with its sort key, looked up in the Esperanto and the German list
// as the program does it (SearchBothLists): the two lookups side by side.
void BM_LookUpInBothLists(benchmark::State& state)
{
    const Fixture& fixture = FixtureFor(state.range(0));
    const DictionaryLists& lists = fixture.lists;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& word = fixture.lookUpWords[next];
        next = (next + 1) % fixture.lookUpWords.size();
        benchmark::DoNotOptimize(
            LookUpIndexInBoth(*lists.espa, lists.countEspa, *lists.deut, lists.countDeut, word));
    }
}

BENCHMARK(BM_LoadAndSortBothLists)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_LookUpInBothLists)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Files that no generated dictionary resembles, each written once into a directory of
// its own: deutsch.txt as the function writes it, esperanto.txt empty.
template <typename Write>
const std::filesystem::path& OddFiles(const std::string& name, Write write)
{
    static struct Directories {
        std::map<std::string, std::filesystem::path> paths;
        ~Directories()
        {
            for (const auto& [name, path] : paths)
                std::filesystem::remove_all(path);
        }
    } directories;
    std::filesystem::path& directory = directories.paths[name];
    if (directory.empty()) {
        directory = MakeTemporaryDirectory();
        std::FILE* german = std::fopen((directory / kGermanFileName).c_str(), "wb");
        write(german);
        std::fclose(german);
        std::fclose(std::fopen((directory / kEsperantoFileName).c_str(), "wb"));
    }
    return directory;
}

// The lookups at start-up and on Escape (the empty word) beside a run of equal entries.
void BM_LookUpBesideEqualEntries(benchmark::State& state)
{
    const std::filesystem::path& directory = OddFiles("equal", [](std::FILE* file) {
        for (int line = 0; line < 2'000'000; ++line)
            std::fputc('\n', file);
        std::fputs("domo ;Haus\n", file);
    });
    DictionaryLists lists;
    LoadDictionaryLists((directory / "").string(), lists);
    for (auto _ : state)
        benchmark::DoNotOptimize(LookUpIndexInBoth(*lists.espa, lists.countEspa, *lists.deut, lists.countDeut, ""));
}

// Lookups beside a line of 64 MiB of NUL bytes, which the collation ignores.
void BM_LookUpBesideAnIgnorableLine(benchmark::State& state)
{
    const std::filesystem::path& directory = OddFiles("ignorable", [](std::FILE* file) {
        for (int line = 0; line < 1000; ++line)
            std::fprintf(file, "vorto%04d ;Wort\n", line);
        const std::string nuls(std::size_t{64} << 20, '\0');
        std::fwrite(nuls.data(), 1, nuls.size(), file);
        std::fputc('\n', file);
    });
    DictionaryLists lists;
    LoadDictionaryLists((directory / "").string(), lists);
    int next = 0;
    for (auto _ : state) {
        const std::string word = "vorto" + std::to_string(next++ % 1000);
        benchmark::DoNotOptimize(LookUpIndexInBoth(*lists.espa, lists.countEspa, *lists.deut, lists.countDeut, word));
    }
}

// Loading 20,000 lines of 9,000 bytes, each in a block of its own, in descending order.
void BM_LoadLongLines(benchmark::State& state)
{
    const std::filesystem::path& directory = OddFiles("long", [](std::FILE* file) {
        for (int line = 20'000; line > 0; --line)
            std::fprintf(file, "%05d%s\n", line, std::string(8995, 'a').c_str());
    });
    for (auto _ : state) {
        DictionaryLists lists;
        LoadDictionaryLists((directory / "").string(), lists);
        benchmark::DoNotOptimize(lists.countDeut);
    }
}

BENCHMARK(BM_LookUpBesideEqualEntries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookUpBesideAnIgnorableLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLongLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

}  // namespace

}  // namespace darvelio::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("collation", darvelio::CollationLocaleFromEnvironment());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
