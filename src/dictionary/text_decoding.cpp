// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/text_decoding.h"

#include <cstdint>

namespace darvelio {

namespace {

bool StartsWith(std::string_view bytes, std::string_view mark)
{
    return bytes.substr(0, mark.size()) == mark;
}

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

DecodedText Utf16ToUtf8(std::string_view units, bool bigEndian)
{
    constexpr std::uint32_t kReplacement = 0xFFFD;
    const auto unitAt = [&](std::size_t i) -> std::uint32_t {
        const auto first = static_cast<unsigned char>(units[i]);
        const auto second = static_cast<unsigned char>(units[i + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    // Each unit gives at most three bytes; an odd final byte gives U+FFFD (three bytes).
    DecodedText decoded;
    decoded.buffer.resize(units.size() / 2 * 3 + 3 + 1);
    char* out = decoded.buffer.data();
    std::size_t i = 0;
    for (; i + 1 < units.size(); i += 2) {
        const std::uint32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < units.size()) {
            const std::uint32_t next = unitAt(i + 2);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                out = AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                i += 2;
                continue;
            }
        }
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        out = AppendUtf8(out, surrogate ? kReplacement : unit);
    }
    if (i < units.size())
        out = AppendUtf8(out, kReplacement);
    decoded.buffer.resize(static_cast<std::size_t>(out - decoded.buffer.data()));
    return decoded;
}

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

DecodedText DecodeText(ByteBuffer bytes)
{
    const std::string_view view(bytes.data(), bytes.size());
    switch (DetectEncoding(view)) {
    case TextEncoding::Utf16LittleEndian:
        return Utf16ToUtf8(view.substr(2), false);
    case TextEncoding::Utf16BigEndian:
        return Utf16ToUtf8(view.substr(2), true);
    case TextEncoding::Utf8WithMark:
        return {std::move(bytes), 3};
    case TextEncoding::Utf8:
        break;
    }
    return {std::move(bytes), 0};
}

}  // namespace darvelio
