// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/announcement.h"

#include "dictionary/x_notation.h"

namespace darvelio {

namespace {

// Appends one direction's entry to the announcement built so far. An entry with neither headword
// nor translation adds nothing, not even the separator, so two empty lists give an empty
// announcement. Example: "domo" and "Haus" after an empty text give "domo = Haus"; a later entry
// with only "hundo" adds ". hundo" without " = ".
void AppendEntry(std::string& announcement, std::string_view headword, std::string_view translation)
{
    if (headword.empty() && translation.empty())
        return;
    if (!announcement.empty())
        announcement += ". ";
    announcement.append(headword);
    if (!headword.empty() && !translation.empty())
        announcement += " = ";
    announcement.append(translation);
}

}  // namespace

// Only trailing spaces go; tabs and leading blanks stay, so "domo  " reads as "domo".
std::string_view RowTextForReading(std::string_view rowText)
{
    while (!rowText.empty() && rowText.back() == ' ')
        rowText.remove_suffix(1);
    return rowText;
}

std::string ResultAnnouncement(const ResultWindowContent& esperantoGerman, const ResultWindowContent& germanEsperanto)
{
    std::string announcement;
    const std::string& esperantoRow = esperantoGerman.rows[kCurrentRow];
    const std::string& germanRow = germanEsperanto.rows[kCurrentRow];
    // Only the Esperanto side is turned from x notation: the headword here and, on the next line,
    // the German => Esperanto translation.
    AppendEntry(announcement, FromXNotation(RowTextForReading(esperantoRow)), esperantoGerman.translation);
    AppendEntry(announcement, RowTextForReading(germanRow), FromXNotation(germanEsperanto.translation));
    return announcement;
}

}  // namespace darvelio
