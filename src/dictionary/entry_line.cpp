// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/entry_line.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace darvelio {

namespace {

// The first " ;" in line, or npos. Semicolons are rare: 64 places at a time are
// tested for one, and only where there is one, for the space before it. So a line
// of megabytes, or of many spaces, costs little more than reading it once.
std::size_t FindSeparator(std::string_view line)
{
    const char* text = line.data();
    const std::size_t size = line.size();
    std::size_t position = 0;  // where the next " ;" may begin
#if defined(__SSE2__)
    const __m128i semicolon = _mm_set1_epi8(';');
    const auto semicolons = [&](std::size_t at) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at)), semicolon);
    };
    for (; position + 65 <= size; position += 64) {
        const __m128i any = _mm_or_si128(_mm_or_si128(semicolons(position + 1), semicolons(position + 17)),
                                         _mm_or_si128(semicolons(position + 33), semicolons(position + 49)));
        if (_mm_movemask_epi8(any) == 0)
            continue;
        for (std::size_t at = position; at < position + 64; ++at) {
            if (text[at] == ' ' && text[at + 1] == ';')
                return at;
        }
    }
#endif
    for (; position + 1 < size; ++position) {
        if (text[position] == ' ' && text[position + 1] == ';')
            return position;
    }
    return std::string_view::npos;
}

}  // namespace

EntryFields SplitEntryLine(std::string_view line)
{
    const std::size_t separator = FindSeparator(line);
    if (separator == std::string_view::npos)
        return {std::string_view(), line};
    return {line.substr(0, separator + 1), line.substr(separator + 2)};
}

}  // namespace darvelio
