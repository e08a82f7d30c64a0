// SPDX-License-Identifier: GPL-3.0-or-later
// ToXNotation on arbitrary bytes, valid UTF-8 or not: the length stays, no letter
// with a circumflex or breve is left at any byte offset, a second pass changes
// nothing, and the result is what replacing the letters from left to right gives.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/x_notation.h"
#include "fuzz_check.h"

using darvelio::fuzzing::Require;

namespace {

struct Letter {
    std::string_view utf8;
    std::string_view xNotation;
};

constexpr std::array<Letter, 12> kLetters = {{
    {"ĉ", "cx"}, {"Ĉ", "Cx"}, {"ĝ", "gx"}, {"Ĝ", "Gx"}, {"ĥ", "hx"}, {"Ĥ", "Hx"},
    {"ĵ", "jx"}, {"Ĵ", "Jx"}, {"ŝ", "sx"}, {"Ŝ", "Sx"}, {"ŭ", "ux"}, {"Ŭ", "Ux"},
}};

const Letter* LetterAt(std::string_view text, std::size_t offset)
{
    for (const Letter& letter : kLetters)
        if (text.substr(offset, letter.utf8.size()) == letter.utf8)
            return &letter;
    return nullptr;
}

// Each letter found when reading from the left is replaced; every other byte is copied.
std::string ReplaceLettersFromTheLeft(std::string_view text)
{
    std::string result;
    for (std::size_t offset = 0; offset < text.size();) {
        if (const Letter* letter = LetterAt(text, offset)) {
            result += letter->xNotation;
            offset += letter->utf8.size();
        } else {
            result += text[offset++];
        }
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view word(reinterpret_cast<const char*>(data), size);
    const std::string once = darvelio::ToXNotation(word);

    Require(once.size() == word.size(), "the byte length stays");
    for (std::size_t offset = 0; offset < once.size(); ++offset)
        Require(LetterAt(once, offset) == nullptr, "no letter is left at any byte offset");
    Require(darvelio::ToXNotation(once) == once, "a second pass changes nothing");
    Require(once == ReplaceLettersFromTheLeft(word), "letters are replaced from the left, other bytes kept");
    return 0;
}
