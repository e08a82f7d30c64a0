// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "view/announcement.h"

namespace darvelio {
namespace {

ResultWindowContent Current(std::string rowText, std::string translation)
{
    ResultWindowContent content;
    content.rows[kCurrentRow] = std::move(rowText);
    content.translation = std::move(translation);
    return content;
}

TEST(ResultAnnouncement, ReadsBothCurrentEntriesEsperantoFirst)
{
    struct Case { ResultWindowContent esperantoGerman, germanEsperanto; std::string spoken; };
    const Case cases[] = {
        {Current("hundo ", "Hund"), Current("Hund ", "hundo"), "hundo = Hund. Hund = hundo"},
        // Esperanto is read with its letters; German is left alone, "ux" and all.
        {Current("sxangxo ", "Änderung"), Current("Luxus ", "lukso, cxarmo"),
         "ŝanĝo = Änderung. Luxus = lukso, ĉarmo"},
        // A line without " ;" shows no row text, only its translation.
        {Current("", "a line"), Current("Haus  ", ""), "a line. Haus"},
        // An empty list says nothing.
        {ResultWindowContent{}, Current("Hund ", "hundo"), "Hund = hundo"},
        {Current("hundo ", "Hund"), ResultWindowContent{}, "hundo = Hund"},
        {ResultWindowContent{}, ResultWindowContent{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultAnnouncement(c.esperantoGerman, c.germanEsperanto), c.spoken);
}

TEST(RowTextForReading, DropsOnlyTheTrailingBlanks)
{
    EXPECT_EQ(RowTextForReading("hundo "), "hundo");
    EXPECT_EQ(RowTextForReading("als ob  "), "als ob");
    EXPECT_EQ(RowTextForReading(" ~o "), " ~o");
    EXPECT_EQ(RowTextForReading("   "), "");
    EXPECT_EQ(RowTextForReading(""), "");
}

}  // namespace
}  // namespace darvelio
