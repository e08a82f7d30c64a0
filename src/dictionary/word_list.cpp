// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/word_list.h"

#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>

#include "dictionary/dictionary_error.h"
#include "dictionary/text_decoding.h"

namespace darvelio {

namespace {

// Offsets into the text are 32-bit, and so are counts and indexes.
constexpr std::size_t kMaximalTextSize = UINT32_MAX - 1;

bool IsLineEnd(char byte)
{
    return byte == '\n' || byte == '\r';
}

// Eight bytes at a time: 0x80 in each byte of the word that is a CR or an LF.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t kLowSevenBits = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kEachByte = 0x0101010101010101ull;

std::uint64_t LineEndBytes(const char* eightBytes)
{
    std::uint64_t word;
    std::memcpy(&word, eightBytes, sizeof word);
    const auto zeroBytes = [](std::uint64_t v) { return ~(((v & kLowSevenBits) + kLowSevenBits) | v | kLowSevenBits); };
    return zeroBytes(word ^ (kEachByte * '\n')) | zeroBytes(word ^ (kEachByte * '\r'));
}

std::size_t CountLineEnds(const char* text, std::size_t position, std::size_t end)
{
    std::size_t count = 0;
    for (; position + 8 <= end; position += 8)
        count += static_cast<std::size_t>(std::popcount(LineEndBytes(text + position)));
    for (; position < end; ++position)
        count += IsLineEnd(text[position]);
    return count;
}

std::size_t FindLineEnd(const char* text, std::size_t position, std::size_t end)
{
    for (; position + 8 <= end; position += 8) {
        if (const std::uint64_t found = LineEndBytes(text + position))
            return position + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
    while (position < end && !IsLineEnd(text[position]))
        ++position;
    return position;
}

}  // namespace

void WordList::LoadFromFile(const std::string& path)
{
    OpenedFile file(path);
    LoadFromFileBytes(file.ReadAll(), path);
}

void WordList::LoadFromBytes(std::string_view fileBytes)
{
    LoadFromFileBytes(ByteBuffer(fileBytes.begin(), fileBytes.end()), "");
}

void WordList::LoadFromFileBytes(ByteBuffer fileBytes, std::string_view path)
{
    DecodedText decoded = DecodeText(std::move(fileBytes));
    // UTF-16 can grow by half in UTF-8; the system's "File too large" says why it fails.
    if (decoded.buffer.size() > kMaximalTextSize)
        throw UnableToOpenFile(path, EFBIG);
    TakeText(std::move(decoded.buffer), decoded.begin, path);
}

void WordList::TakeText(ByteBuffer buffer, std::size_t begin, std::string_view path)
{
    const std::size_t end = buffer.size();
    // Upper bound of the line count, so the index is allocated once.
    const std::size_t lineEnds = CountLineEnds(buffer.data(), begin, end);
    if (lineEnds >= static_cast<std::size_t>(INT32_MAX))
        throw UnableToOpenFile(path, EFBIG);

    std::vector<Slot, HugePageAllocator<Slot>> entries;
    entries.reserve(lineEnds + 1);
    buffer.push_back('\n');  // ends the last line, which needs no line end in the file
    char* text = buffer.data();
    std::size_t position = begin;
    while (position < end) {
        entries.push_back({0, 0, static_cast<std::uint32_t>(position)});
        const std::size_t lineEnd = FindLineEnd(text, position, end);
        std::size_t next = lineEnd;
        if (next < end && text[next] == '\r')
            ++next;
        if (next < end && text[next] == '\n')
            ++next;
        // Every line of the buffer ends in '\n', so its length needs no storage.
        text[lineEnd] = '\n';
        position = next;
    }
    text_ = std::move(buffer);
    entries_ = std::move(entries);
    collation_.reset();
}

std::string_view WordList::TextAt(std::uint32_t offset) const
{
    const char* start = text_.data() + offset;
    const auto* lineEnd = static_cast<const char*>(std::memchr(start, '\n', text_.size() - offset));
    return std::string_view(start, static_cast<std::size_t>(lineEnd - start));
}

std::string_view WordList::EntryView(std::int32_t index) const
{
    if (index < 0 || index >= Count())
        throw ListIndexOutOfBounds(index);
    return TextAt(entries_[static_cast<std::size_t>(index)].offset);
}

std::string WordList::Entry(std::int32_t index) const
{
    return std::string(EntryView(index));
}

void WordList::MarkEmptySorted()
{
    if (entries_.empty())
        collation_ = std::make_shared<Collation>(CollationLocaleFromEnvironment());
}

}  // namespace darvelio
