// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "dictionary/file_reading.h"

namespace darvelio {

enum class TextEncoding { Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

// Decides the encoding from the byte-order mark at the very start of the bytes,
// tested in the order FF FE, FE FF, EF BB BF.
TextEncoding DetectEncoding(std::string_view bytes);

// The file's text as UTF-8, in a buffer of its own or in the buffer it came in.
// UTF-8 and unmarked text is kept byte for byte (not validated); UTF-16 is converted,
// an unpaired surrogate or an odd final byte becoming U+FFFD.
struct DecodedText {
    ByteBuffer buffer;
    std::size_t begin = 0;  // first byte of the text; the mark is skipped
};
DecodedText DecodeText(ByteBuffer bytes);

}  // namespace darvelio
