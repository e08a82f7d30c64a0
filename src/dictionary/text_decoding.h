// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace darvelio {

enum class TextEncoding { Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

// Decides the encoding from the byte-order mark at the very start of the bytes,
// tested in the order FF FE, FE FF, EF BB BF.
TextEncoding DetectEncoding(std::string_view bytes);
// The length of the mark of that encoding.
std::size_t MarkLength(TextEncoding encoding);

// UTF-16 to UTF-8, piece by piece as the bytes come: a unit or a surrogate pair split
// between pieces is decoded when its rest arrives. An unpaired surrogate, and an odd
// final byte, become U+FFFD.
class Utf16Decoder {
public:
    explicit Utf16Decoder(bool bigEndian) : bigEndian_(bigEndian) {}

    // The most bytes that Decode writes for a piece of this many bytes.
    static constexpr std::size_t MaximalOutput(std::size_t bytes) { return (bytes + 2) / 2 * 3 + 4; }
    // Decodes bytes into out, which has room for MaximalOutput(bytes.size()); gives the
    // number of bytes written.
    std::size_t Decode(std::string_view bytes, char* out);
    // Ends the text: what is left of a unit or pair becomes U+FFFD. Writes at most 6 bytes.
    std::size_t Finish(char* out);

private:
    char* Unit(std::uint32_t unit, char* out);

    bool bigEndian_;
    bool oddByte_ = false;     // the first byte of a unit arrived alone
    unsigned char first_ = 0;  // that byte
    std::uint32_t high_ = 0;   // a high surrogate waiting for its low one, 0 if none
};

}  // namespace darvelio
