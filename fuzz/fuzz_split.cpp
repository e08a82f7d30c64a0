// SPDX-License-Identifier: GPL-3.0-or-later
// SplitEntryLine on arbitrary lines: the two fields and the separator between them
// give back the line, and the split is at the first " ;".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/entry_line.h"
#include "fuzz_check.h"

using darvelio::fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const darvelio::EntryFields fields = darvelio::SplitEntryLine(line);
    const bool separated = !fields.rowText.empty();

    std::string rebuilt(fields.rowText);
    if (separated)
        rebuilt += ';';
    rebuilt += fields.translation;
    Require(rebuilt == line, "row text, separator and translation rebuild the line");

    // Both fields are views into the line, not into a copy that is gone.
    Require(fields.translation.data() + fields.translation.size() == line.data() + line.size(),
            "the translation is the end of the line");
    if (separated) {
        Require(fields.rowText.data() == line.data(), "the row text is the start of the line");
        Require(fields.rowText.back() == ' ', "the row text ends in the blank of the separator");
        Require(line.find(" ;") == fields.rowText.size() - 1, "the split is at the first \" ;\"");
    } else {
        Require(line.find(" ;") == std::string_view::npos, "a line without row text has no \" ;\"");
    }
    return 0;
}
