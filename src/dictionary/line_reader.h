// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "dictionary/text_decoding.h"

namespace darvelio {

class OpenedFile;

// The first CR or LF in text[position, end), or end.
inline std::size_t FindLineEnd(const char* text, std::size_t position, std::size_t end)
{
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    for (; position + 16 <= end; position += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + position));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeed), _mm_cmpeq_epi8(bytes, carriageReturn)));
        if (found != 0)
            return position + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(found)));
    }
#endif
    while (position < end && text[position] != '\n' && text[position] != '\r')
        ++position;
    return position;
}

// The lines of a data file's text in file order: the mark is dropped, UTF-16 is
// decoded to UTF-8, other text is taken byte for byte, and each line is cut at its
// first CR or LF, one CR and then one LF being skipped after it. A line end at the
// very end adds no line. The file is read once, front to back, a piece at a time.
class LineReader {
public:
    // About this many bytes are read at a time.
    static constexpr std::size_t kPieceSize = std::size_t{256} << 10;

    // Lines of a file, which must stay open while it is read.
    explicit LineReader(OpenedFile& file);
    // Lines of bytes already in memory, which must live while they are read.
    explicit LineReader(std::string_view bytes);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // About the number of bytes of the text, for reserving memory.
    std::size_t ExpectedTextSize() const { return expectedSize_; }

    // Calls take(line) for each line, in file order; the view lasts for the call.
    template <typename Take>
    void ForEachLine(Take take);

private:
    // Adds the next bytes of the text after the unfinished line at the front; false
    // at the end of the text.
    bool Fill();
    std::size_t ReadSource(char* into, std::size_t capacity);
    // Room for at least bytes more after what the buffer holds.
    void Reserve(std::size_t bytes);

    OpenedFile* file_ = nullptr;
    std::string_view memory_;  // the bytes when they come from memory
    std::size_t expectedSize_ = 0;

    bool started_ = false;  // the mark has been looked at
    std::unique_ptr<Utf16Decoder> decoder_;  // for UTF-16 text
    std::unique_ptr<char[]> raw_;            // bytes read for decoding

    std::unique_ptr<char[]> text_;  // the unfinished line, then the text read after it
    std::size_t capacity_ = 0;
    std::size_t filled_ = 0;
    bool ended_ = false;
};

template <typename Take>
void LineReader::ForEachLine(Take take)
{
    bool skipLineFeed = false;  // the last line ended in a CR at the end of the text so far
    for (;;) {
        const char* text = text_.get();
        std::size_t read = 0;
        while (read < filled_) {
            if (skipLineFeed) {
                skipLineFeed = false;
                if (text[read] == '\n') {
                    ++read;
                    continue;
                }
            }
            const std::size_t end = FindLineEnd(text, read, filled_);
            if (end == filled_)
                break;
            take(std::string_view(text + read, end - read));
            read = end + 1;
            if (text[end] == '\r') {
                if (read < filled_)
                    read += text[read] == '\n';
                else
                    skipLineFeed = true;
            }
        }
        // The unfinished line moves to the front, and more text follows it.
        if (read > 0) {
            std::memmove(text_.get(), text_.get() + read, filled_ - read);
            filled_ -= read;
        }
        if (!Fill()) {
            // The last line needs no line end.
            if (filled_ > 0)
                take(std::string_view(text_.get(), filled_));
            return;
        }
    }
}

}  // namespace darvelio
