// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace darvelio
