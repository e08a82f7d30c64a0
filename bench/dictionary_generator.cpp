// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary_generator.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include "dictionary/list_loading.h"
#include "dictionary/x_notation.h"
#include "text_file.h"

namespace darvelio::bench {

namespace {

constexpr const char* kGermanWordList = "/usr/share/dict/ngerman";        // package wngerman
constexpr const char* kEsperantoWordList = "/usr/share/dict/esperanto";  // package wesperanto
// Older releases of the Esperanto list came in this encoding instead of UTF-8.
constexpr const char* kFallbackEncoding = "ISO-8859-3";

using Words = std::vector<std::string>;

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // Uniform enough in 0 .. bound - 1 for bounds far below 2^64.
    std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(engine_() % bound); }

    // Fisher-Yates, spelled out so that a seed gives the same order with any library.
    template <typename T>
    void Shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[Below(i)]);
    }

private:
    std::mt19937_64 engine_;
};

bool IsUtf8(std::string_view text)
{
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 codePoint;
        U8_NEXT(text.data(), i, length, codePoint);
        if (codePoint < 0)
            return false;
    }
    return true;
}

std::string ToUtf8(std::string text)
{
    if (IsUtf8(text))
        return text;
    // Every character of the fallback encoding takes at most two UTF-8 bytes.
    std::string converted(text.size() * 2 + 1, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = ucnv_convert("UTF-8", kFallbackEncoding, converted.data(),
                                             static_cast<std::int32_t>(converted.size()), text.data(),
                                             static_cast<std::int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot convert from ") + kFallbackEncoding);
    converted.resize(static_cast<std::size_t>(length));
    return converted;
}

// One word a line; blank lines are skipped and a CR before the LF is dropped.
Words ReadWordList(const char* path)
{
    const std::string text = ToUtf8(ReadTextFile(path));
    Words words;
    for (std::string_view word : SplitLines(text)) {
        if (!word.empty() && word.back() == '\r')
            word.remove_suffix(1);
        if (!word.empty())
            words.emplace_back(word);
    }
    if (words.empty())
        throw std::runtime_error(std::string("no words in ") + path);
    return words;
}

void WriteDictionaryFile(const std::filesystem::path& path, const Words& headwords,
                         const Words& translations, std::size_t lineCount, Random& random)
{
    // Line k of the cycle has headword k mod size; the lines go out in a shuffled order.
    std::vector<std::uint32_t> order(lineCount);
    for (std::size_t k = 0; k < lineCount; ++k)
        order[k] = static_cast<std::uint32_t>(k);
    random.Shuffle(order);

    std::string text;
    text.reserve(lineCount * 48);
    for (const std::uint32_t k : order) {
        text += headwords[k % headwords.size()];
        text += " ;";
        const std::size_t translationCount = 1 + random.Below(3);
        for (std::size_t t = 0; t < translationCount; ++t) {
            if (t > 0)
                text += ", ";
            text += translations[random.Below(translations.size())];
        }
        text += '\n';
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void GenerateDictionary(const std::filesystem::path& directory, std::size_t linesPerFile,
                        std::uint64_t seed)
{
    Words german = ReadWordList(kGermanWordList);
    Words esperanto = ReadWordList(kEsperantoWordList);
    for (std::string& word : esperanto)
        word = ToXNotation(word);

    Random random(seed);
    random.Shuffle(german);
    random.Shuffle(esperanto);
    std::filesystem::create_directories(directory);
    WriteDictionaryFile(directory / kGermanFileName, german, esperanto, linesPerFile, random);
    WriteDictionaryFile(directory / kEsperantoFileName, esperanto, german, linesPerFile, random);
}

}  // namespace darvelio::bench
