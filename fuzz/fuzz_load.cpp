// SPDX-License-Identifier: GPL-3.0-or-later
// WordList::LoadBytes on arbitrary bytes: every byte-order mark, encoding and mix
// of line ends. The entries must be the lines of the file's text (in the order of the
// sort, which the other fuzzers check), found here
// independently of the loader: the mark is not text, UTF-16 is decoded with an
// unpaired surrogate or an odd final byte as U+FFFD, and a line ends at the first CR
// or LF, one CR and then one LF being skipped, with no entry after the final line end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/word_list.h"
#include "fuzz_check.h"

using darvelio::fuzzing::Require;

namespace {

void AppendUtf8(std::string& out, std::uint32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
        return;
    }
    // Continuation bytes after the lead byte, six bits each.
    const int continuations = codePoint < 0x800 ? 1 : (codePoint < 0x10000 ? 2 : 3);
    const unsigned leadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(leadMarks[continuations] | codePoint >> (6 * continuations));
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6)
        out += static_cast<char>(0x80 | ((codePoint >> shift) & 0x3F));
}

std::string Utf16Text(std::string_view bytes, bool bigEndian)
{
    std::vector<std::uint32_t> units;
    for (std::size_t i = 0; i + 2 <= bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(bigEndian ? first * 256u + second : second * 256u + first);
    }
    const auto isHigh = [](std::uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; };
    const auto isLow = [](std::uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; };
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isHigh(units[i]) && i + 1 < units.size() && isLow(units[i + 1])) {
            AppendUtf8(text, 0x10000 + (units[i] - 0xD800) * 0x400 + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(text, isHigh(units[i]) || isLow(units[i]) ? 0xFFFD : units[i]);
        }
    }
    if (bytes.size() % 2 != 0)
        AppendUtf8(text, 0xFFFD);
    return text;
}

std::string FileText(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16Text(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16Text(bytes.substr(2), true);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return std::string(bytes.substr(3));
    return std::string(bytes);
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        const bool crLf = text[end] == '\r' && text.substr(end + 1, 1) == "\n";
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    darvelio::WordList list;
    list.LoadBytes(bytes);

    const std::string text = FileText(bytes);
    std::vector<std::string_view> lines = Lines(text);
    Require(list.Count() == static_cast<std::int32_t>(lines.size()), "one entry for each line");
    std::vector<std::string_view> entries(list.begin(), list.end());
    for (const std::string_view entry : entries)
        Require(entry.find_first_of("\r\n") == std::string_view::npos, "no entry holds a line end");
    std::sort(entries.begin(), entries.end());
    std::sort(lines.begin(), lines.end());
    Require(entries == lines, "the entries are the lines, byte for byte");
    return 0;
}
