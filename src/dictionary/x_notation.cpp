// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/x_notation.h"

namespace darvelio {

namespace {

// Second byte of the UTF-8 letter and its replacement, by first byte C4 or C5.
struct Replacement {
    unsigned char lead;
    unsigned char trail;
    char base;
};

constexpr Replacement kReplacements[] = {
    {0xC4, 0x89, 'c'}, {0xC4, 0x88, 'C'}, {0xC4, 0x9D, 'g'}, {0xC4, 0x9C, 'G'},
    {0xC4, 0xA5, 'h'}, {0xC4, 0xA4, 'H'}, {0xC4, 0xB5, 'j'}, {0xC4, 0xB4, 'J'},
    {0xC5, 0x9D, 's'}, {0xC5, 0x9C, 'S'}, {0xC5, 0xAD, 'u'}, {0xC5, 0xAC, 'U'},
};

}  // namespace

std::string ToXNotation(std::string_view word)
{
    // No replacement produces one of the letters, so one left-to-right pass gives the
    // same result as replacing each letter in turn.
    std::string result(word);
    for (std::size_t i = 0; i + 1 < result.size(); ++i) {
        const auto lead = static_cast<unsigned char>(result[i]);
        const auto trail = static_cast<unsigned char>(result[i + 1]);
        for (const Replacement& replacement : kReplacements) {
            if (replacement.lead == lead && replacement.trail == trail) {
                result[i] = replacement.base;
                result[i + 1] = 'x';
                ++i;
                break;
            }
        }
    }
    return result;
}

std::string FromXNotation(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Replacement* found = nullptr;
        if (i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            for (const Replacement& replacement : kReplacements)
                if (replacement.base == text[i])
                    found = &replacement;
        }
        if (found) {
            result += static_cast<char>(found->lead);
            result += static_cast<char>(found->trail);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace darvelio
