// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/entry_line.h"

#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace darvelio {

namespace {

// The first " ;" in line, or npos; sixteen places at a time, so that a line of
// megabytes, or of many spaces, costs little more than reading it once.
std::size_t FindSeparator(std::string_view line)
{
    const char* text = line.data();
    const std::size_t size = line.size();
    std::size_t position = 0;
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i semicolon = _mm_set1_epi8(';');
    for (; position + 17 <= size; position += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + position));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + position + 1));
        const auto found = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, space), _mm_cmpeq_epi8(next, semicolon))));
        if (found != 0)
            return position + static_cast<std::size_t>(std::countr_zero(found));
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
