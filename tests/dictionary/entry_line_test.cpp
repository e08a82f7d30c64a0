// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "dictionary/entry_line.h"

namespace darvelio {
namespace {

TEST(EntryLine, SplitsAtTheFirstSpaceSemicolon)
{
    struct Case { std::string_view line, rowText, translation; };
    const Case cases[] = {
        {"domo ;Haus", "domo ", "Haus"},
        {"hundo ;Hund", "hundo ", "Hund"},
        {"abc  ;def", "abc  ", "def"},
        {"pordo ;Tür ;Pforte", "pordo ", "Tür ;Pforte"},
        {"x ;y ;z", "x ", "y ;z"},
        {"a ; b", "a ", " b"},
        {" ;", " ", ""},
        {"", "", ""},
        // Without a separator the row is empty and nothing of the line is lost.
        {"abc;def", "", "abc;def"},
        {"Übung", "", "Übung"},
    };
    for (const Case& c : cases) {
        const EntryFields fields = SplitEntryLine(c.line);
        EXPECT_EQ(fields.rowText, c.rowText) << c.line;
        EXPECT_EQ(fields.translation, c.translation) << c.line;
    }
}

TEST(EntryLine, FindsTheSeparatorAtEveryPlaceOfALongLine)
{
    // Lines of spaces and semicolons that are no separator, with the first " ;" at
    // each place, and lines that have none at all.
    for (const std::string_view filler : {"x", " ", ";", " x;"}) {
        for (std::size_t place = 0; place < 70; ++place) {
            std::string line;
            while (line.size() < place)
                line += filler;
            line.resize(place);
            if (!line.empty() && line.back() == ' ')
                line.back() = 'x';  // no " ;" before the place
            const std::string noSeparator = line + std::string(70, filler == " " ? ' ' : 'x');
            EXPECT_EQ(SplitEntryLine(noSeparator).translation, noSeparator) << noSeparator;
            const std::string withSeparator = line + " ;" + std::string(place, ';') + " ;";
            const EntryFields fields = SplitEntryLine(withSeparator);
            EXPECT_EQ(fields.rowText, line + " ") << withSeparator;
            EXPECT_EQ(fields.translation, std::string(place, ';') + " ;") << withSeparator;
        }
    }
}

}  // namespace
}  // namespace darvelio
