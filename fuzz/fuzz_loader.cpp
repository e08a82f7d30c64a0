// SPDX-License-Identifier: GPL-3.0-or-later
// LoadDictionaryLists, the program's own loader, on two files made from the input, in
// a locale the input chooses: each list holds the lines of its file once each, in
// ascending order under CompareEntries, and every lookup lands where the designed
// bisection on CompareEntries lands.
//
// The input is four header bytes and a text. The header chooses the locale, how often
// the text's lines are repeated, and a run of one character put before some of them,
// so that a small input makes files of megabytes (sorted on several threads), runs of
// equal lines and lines sharing thousands of characters. deutsch.txt holds the lines
// in that order, esperanto.txt in the reverse one. A mutator of its own edits the
// header and whole lines: copies of lines, lines of the lengths at the edges of the
// text's blocks, long runs of one character.
//
// DARVELIO_FUZZ_MAX_FILE_BYTES caps each file (2 MiB unless set; more for a longer
// run). At the end it prints how many inputs reached the several-thread sort and how
// many held lines that share more than 7,000 bytes.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/collation.h"
#include "dictionary/entry_sort.h"
#include "dictionary/file_reading.h"
#include "dictionary/line_reader.h"
#include "dictionary/list_loading.h"
#include "dictionary/word_order.h"
#include "fuzz_check.h"
#include "support/reference_bisection.h"

using darvelio::CompareEntries;
using darvelio::fuzzing::Require;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kLongCommonPrefix = 7000;
constexpr std::size_t kLookedUpWords = 24;

const char* const kLocales[] = {"de_DE.UTF-8", "sv_SE.UTF-8", "cs_CZ.UTF-8", "vi_VN.UTF-8",
                                "th_TH.UTF-8", "ja_JP.UTF-8", "root",        "C"};
// Characters of the runs before lines: letters, a letter that begins a contraction
// (cs "ch"), one that ICU reorders with marks (vi ơ), ignorable and unranked ones.
// The empty one stands for NUL.
const char* const kRunCharacters[] = {"a", "\xC3\xA4", "c", "\xC6\xA1", " ", "",
                                      "\xCE\xA9", "h", "\xE0\xB8\x81", "\xE3\x81\x82", "-", "Z",
                                      "o\xCC\x9B", "\x80", "ch", "e\xCC\x81"};
// Lengths at the edges of the text's blocks and of the length bytes before each line.
const std::size_t kEdgeLengths[] = {0, 1, 126, 127, 128, 255, 256, 4094, 4095, 4096, 8189, 8190, 8191, 8192, 9000};

std::string_view RunCharacter(std::size_t index)
{
    const std::string_view character = kRunCharacters[index % std::size(kRunCharacters)];
    return character.empty() ? std::string_view("\0", 1) : character;
}

std::size_t maxFileBytes = std::size_t{2} << 20;
std::filesystem::path directory;
std::atomic<std::size_t> inputs{0};
std::atomic<std::size_t> severalThreadSorts{0};
std::atomic<std::size_t> longCommonPrefixes{0};

struct Input {
    const char* locale;
    std::size_t copies;
    std::string run;          // before the lines that get it
    bool runOnEveryOther;     // on the lines at odd indexes only
    bool numberedCopies;      // each copy's lines end with the copy's number
    std::vector<std::string_view> lines;
};

Input Parse(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t header[kHeaderBytes] = {};
    std::memcpy(header, data, std::min(size, kHeaderBytes));
    Input input;
    input.locale = kLocales[header[0] % std::size(kLocales)];
    input.copies = 1 + (header[1] & 0x3Fu) * (header[1] & 0x40 ? 32u : 1u);
    const std::string_view character = RunCharacter(header[3] & 0x0Fu);
    for (std::size_t i = 0; i < std::size_t{header[2]} * 64; ++i)
        input.run += character;
    input.runOnEveryOther = (header[3] & 0x10) != 0;
    input.numberedCopies = (header[3] & 0x20) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + std::min(size, kHeaderBytes),
                                size - std::min(size, kHeaderBytes));
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        input.lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return input;
}

// The lines of deutsch.txt, each with the LF that ends it, up to maxFileBytes.
std::vector<std::string> FileLines(const Input& input)
{
    std::vector<std::string> lines;
    std::size_t bytes = 0;
    for (std::size_t copy = 0; copy < input.copies && bytes < maxFileBytes; ++copy) {
        for (std::size_t i = 0; i < input.lines.size() && bytes < maxFileBytes; ++i) {
            std::string line = !input.runOnEveryOther || i % 2 == 1 ? input.run : std::string();
            line += input.lines[i];
            if (input.numberedCopies)
                line += std::to_string(copy);
            bytes += line.size() + 1;
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::string>& lines, bool reversed)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto write = [&out](const std::string& line) { out << line << '\n'; };
    if (reversed)
        std::for_each(lines.rbegin(), lines.rend(), write);
    else
        std::for_each(lines.begin(), lines.end(), write);
    Require(static_cast<bool>(out.flush()), "the fuzzer can write its files");
}

// The entries of a file as the list must hold them, split as the loader splits lines.
std::vector<std::string> EntriesOf(const std::filesystem::path& path)
{
    darvelio::OpenedFile file(path.string());
    darvelio::LineReader reader(file);
    std::vector<std::string> entries;
    reader.ForEachLine([&entries](std::string_view line) { entries.emplace_back(line); });
    return entries;
}

// Whether neighbours of the list share more than kLongCommonPrefix bytes.
bool CheckList(const darvelio::WordList& list, std::int32_t count, const std::vector<std::string>& fileEntries)
{
    const std::vector<std::string> sorted(list.begin(), list.end());
    Require(count == list.Count() && sorted.size() == fileEntries.size(), "the stored count is the file's lines");
    std::vector<std::string> kept = sorted;
    std::vector<std::string> expected = fileEntries;
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    Require(kept == expected, "loading keeps every line once");

    bool longPrefix = false;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        Require(CompareEntries(sorted[i - 1], sorted[i]) <= 0, "neighbours are in ascending order");
        const auto mismatch = std::mismatch(sorted[i - 1].begin(), sorted[i - 1].end(), sorted[i].begin(), sorted[i].end());
        longPrefix = longPrefix || static_cast<std::size_t>(mismatch.first - sorted[i - 1].begin()) > kLongCommonPrefix;
    }

    std::vector<std::string> words = {"", std::string(1, '\0')};
    for (std::size_t i = 0; i < fileEntries.size() && words.size() < kLookedUpWords; i += 1 + fileEntries.size() / 8) {
        words.push_back(fileEntries[i]);
        words.push_back(fileEntries[i].substr(0, fileEntries[i].size() / 2));
        words.push_back(fileEntries[i] + "\xC3\xA4");
    }
    for (const std::string& word : words) {
        const std::int32_t position = darvelio::FindPosition(list, word).position;
        const std::int32_t reference = darvelio::testing::ReferencePosition(
            count, word, [&](std::int32_t i) { return std::string_view(sorted[static_cast<std::size_t>(i)]); });
        Require(position == reference, "FindPosition agrees with the bisection on CompareEntries");
        const std::int32_t clamped = std::min(position, count - 1);
        Require(darvelio::LookUpIndex(list, count, word) == clamped, "LookUpIndex clamps FindPosition");
    }
    return longPrefix;
}

void PrintCounts()
{
    std::fprintf(stderr, "fuzz_loader: %zu inputs, %zu reached the several-thread sort, %zu held lines sharing more than %zu bytes\n",
                 inputs.load(), severalThreadSorts.load(), longCommonPrefixes.load(), kLongCommonPrefix);
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* bytes = std::getenv("DARVELIO_FUZZ_MAX_FILE_BYTES"))
        maxFileBytes = std::strtoull(bytes, nullptr, 10);
    std::string pattern = (std::filesystem::temp_directory_path() / "darvelio-fuzz-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr, "the fuzzer can make its directory");
    directory = pattern;
    unsetenv("LC_ALL");
    unsetenv("LC_COLLATE");
    std::atexit(PrintCounts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input input = Parse(data, size);
    setenv("LANG", input.locale, 1);
    const std::vector<std::string> lines = FileLines(input);
    const std::filesystem::path german = directory / darvelio::kGermanFileName;
    const std::filesystem::path esperanto = directory / darvelio::kEsperantoFileName;
    WriteFile(german, lines, false);
    WriteFile(esperanto, lines, true);

    darvelio::DictionaryLists lists;
    darvelio::LoadDictionaryLists((directory / "").string(), lists);
    ++inputs;
    const std::vector<std::string> germanEntries = EntriesOf(german);
    const std::vector<std::string> esperantoEntries = EntriesOf(esperanto);
    // A file out of order is sorted, on several threads where it is large.
    std::size_t bytes = 0;
    for (const std::string& entry : germanEntries)
        bytes += entry.size();
    const auto inOrder = [](const std::vector<std::string>& entries) {
        return std::is_sorted(entries.begin(), entries.end(),
                              [](const std::string& a, const std::string& b) { return CompareEntries(a, b) < 0; });
    };
    if (bytes >= darvelio::EntrySorter::kParallelBytes && darvelio::ListSortThreads() > 1 &&
        !(inOrder(germanEntries) && inOrder(esperantoEntries)))
        ++severalThreadSorts;
    const bool longPrefix = CheckList(*lists.deut, lists.countDeut, germanEntries);
    if (CheckList(*lists.espa, lists.countEspa, esperantoEntries) || longPrefix)
        ++longCommonPrefixes;
    return 0;
}

// Edits of the header and of whole lines; libFuzzer's own mutations otherwise.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    std::minstd_rand random(seed);
    if (size < kHeaderBytes || random() % 3 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::string header(reinterpret_cast<const char*>(data), kHeaderBytes);
    std::vector<std::string> lines;
    for (std::string_view line : Parse(data, size).lines)
        lines.emplace_back(line);
    if (lines.empty())
        lines.emplace_back();
    std::string& line = lines[random() % lines.size()];
    switch (random() % 5) {
    case 0:
        header[random() % kHeaderBytes] = static_cast<char>(random());
        break;
    case 1:  // a run of equal lines
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(random() % lines.size()), 1 + random() % 8,
                     lines[random() % lines.size()]);
        break;
    case 2:  // a length at a block's edge
        line.resize(kEdgeLengths[random() % std::size(kEdgeLengths)], "ab\xC3\xA4 ;"[random() % 6]);
        break;
    case 3: {  // a long run of one character inside a line
        const std::string_view character = RunCharacter(random());
        std::string run;
        for (std::size_t length = 1 + random() % 9000; run.size() < length;)
            run += character;
        line.insert(random() % (line.size() + 1), run);
        break;
    }
    default:  // lines that share a beginning
        lines.push_back(line + static_cast<char>('a' + random() % 26));
        break;
    }
    std::string out = header;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i == 0 ? "" : "\n") + lines[i];
    if (out.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
