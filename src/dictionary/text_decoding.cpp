// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/text_decoding.h"

namespace darvelio {

namespace {

// The code point for U+FFFD, which stands in for each unpaired surrogate or odd byte.
constexpr std::uint32_t kReplacement = 0xFFFD;

bool StartsWith(std::string_view bytes, std::string_view mark)
{
    return bytes.substr(0, mark.size()) == mark;
}

// Writes 1 to 4 bytes by range, with no room check. For example, 0xE9 gives C3 A9, since 0xC0 |
// 0xE9 >> 6 is C3 and 0x80 | (0xE9 & 0x3F) is A9.
char* AppendUtf8(char* out, std::uint32_t codePoint)
{
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = static_cast<char>(0xC0 | (codePoint >> 6));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (codePoint >> 12));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (codePoint >> 18));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

bool IsHigh(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

TextEncoding DetectEncoding(std::string_view bytes)
{
    if (StartsWith(bytes, "\xFF\xFE"))
        return TextEncoding::Utf16LittleEndian;
    if (StartsWith(bytes, "\xFE\xFF"))
        return TextEncoding::Utf16BigEndian;
    if (StartsWith(bytes, "\xEF\xBB\xBF"))
        return TextEncoding::Utf8WithMark;
    return TextEncoding::Utf8;
}

std::size_t MarkLength(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return 2;
    case TextEncoding::Utf8WithMark:
        return 3;
    case TextEncoding::Utf8:
        break;
    }
    return 0;
}

char* Utf16Decoder::Unit(std::uint32_t unit, char* out)
{
    // A waiting high surrogate pairs with a low one: D83D then DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600. Any other unit ends it as U+FFFD and is then decoded on its own.
    if (high_ != 0) {
        const std::uint32_t high = high_;
        high_ = 0;
        if (IsLow(unit))
            return AppendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        out = AppendUtf8(out, kReplacement);
    }
    if (IsHigh(unit)) {
        // Writes nothing yet, because the pair's code point is known only from the next unit.
        high_ = unit;
        return out;
    }
    // A low surrogate with no high one before it is unpaired.
    return AppendUtf8(out, IsLow(unit) ? kReplacement : unit);
}

std::size_t Utf16Decoder::Decode(std::string_view bytes, char* out)
{
    char* const start = out;
    std::size_t i = 0;
    // Little-endian takes the second byte as high: bytes 3D D8 give 0xD83D.
    const auto unitOf = [this](unsigned char first, unsigned char second) -> std::uint32_t {
        return bigEndian_ ? (first << 8 | second) : (second << 8 | first);
    };
    // A byte left over from the previous piece is joined with this piece's first byte.
    if (oddByte_ && !bytes.empty()) {
        out = Unit(unitOf(first_, static_cast<unsigned char>(bytes[0])), out);
        oddByte_ = false;
        i = 1;
    }
    for (; i + 1 < bytes.size(); i += 2)
        out = Unit(unitOf(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1])), out);
    // A trailing lone byte waits for the next piece or for Finish.
    if (i < bytes.size()) {
        oddByte_ = true;
        first_ = static_cast<unsigned char>(bytes[i]);
    }
    return static_cast<std::size_t>(out - start);
}

std::size_t Utf16Decoder::Finish(char* out)
{
    char* const start = out;
    // A waiting high surrogate and an odd byte each give 3 bytes, hence the 6 at most.
    if (high_ != 0) {
        high_ = 0;
        out = AppendUtf8(out, kReplacement);
    }
    if (oddByte_) {
        oddByte_ = false;
        out = AppendUtf8(out, kReplacement);
    }
    return static_cast<std::size_t>(out - start);
}

}  // namespace darvelio
