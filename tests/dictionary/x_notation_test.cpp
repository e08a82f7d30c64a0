// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "dictionary/x_notation.h"

namespace darvelio {
namespace {

// The six accented letters become their base letter followed by x, and x is lower case even after
// a capital. Other characters pass through unchanged, including other diacritics, a decomposed ĉ
// (c plus a combining mark) and malformed UTF-8. In the stray-byte case only the first byte is a
// lone lead byte, so the two bytes after it still form ĉ and come out as "cx".
TEST(XNotation, RewritesTheSixLettersInBothCasesAndNothingElse)
{
    struct Case { std::string_view typed, searched; };
    const Case cases[] = {
        {"", ""},
        {"ĉu", "cxu"},
        {"Ĉu", "Cxu"},
        {"ŝanĝo", "sxangxo"},
        {"aŭto", "auxto"},
        {"ĵaŭdo", "jxauxdo"},
        {"ĥoro  ", "hxoro  "},
        {"cxu", "cxu"},
        {"ĈĜĤĴŜŬ", "CxGxHxJxSxUx"},
        {"ĉĝĥĵŝŭ", "cxgxhxjxsxux"},
        {"äöüß čǔ", "äöüß čǔ"},
        {"c\xCC\x82u", "c\xCC\x82u"},  // decomposed ĉ stays
        {"\xC4\xC4\x89", "\xC4" "cx"},  // a stray lead byte before a letter
        {"\xC4", "\xC4"},
    };
    // The typed text is streamed on failure, so a failing case names its own input.
    for (const Case& c : cases)
        EXPECT_EQ(ToXNotation(c.typed), c.searched) << c.typed;
}

// Only c, g, h, j, s or u followed by x or X becomes the accented letter, whose case follows the
// base letter ("CXARMA" gives "ĈARMA"). An x after any other letter, a doubled x or a lone x stays
// as typed, so "Taxi" and "xx ax x" come back unchanged.
TEST(XNotation, FromXNotationRestoresTheLettersForReadingOut)
{
    struct Case { std::string_view written, read; };
    const Case cases[] = {
        {"", ""},
        {"sxangxo", "ŝanĝo"},
        {"Cxu auxto", "Ĉu aŭto"},
        {"CXARMA", "ĈARMA"},
        {"cxgxhxjxsxux", "ĉĝĥĵŝŭ"},
        {"xx ax x", "xx ax x"},
        {"Taxi", "Taxi"},
        {"c", "c"},
        {"ux", "ŭ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FromXNotation(c.written), c.read) << c.written;
    // These words contain no literal x, so converting to x notation and back returns each one byte
    // for byte.
    for (std::string_view word : {"ĉiuĵaŭde", "ŜĜĤ", "äöü ŭ"})
        EXPECT_EQ(FromXNotation(ToXNotation(word)), word);
}

}  // namespace
}  // namespace darvelio
