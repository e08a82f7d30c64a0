#include "dictionary/word_list.h"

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
    if (decoded.buffer.size() > kMaximalTextSize)
        throw UnableToOpenFile(path, std::strerror(EFBIG));
    TakeText(std::move(decoded.buffer), decoded.begin);
}

void WordList::TakeText(ByteBuffer buffer, std::size_t begin)
{
    const std::size_t end = buffer.size();
    // Upper bound of the line count, so the index is allocated once.
    std::size_t lineEnds = 0;
    for (std::size_t i = begin; i < end; ++i)
        lineEnds += IsLineEnd(buffer[i]);
    if (lineEnds >= static_cast<std::size_t>(INT32_MAX))
        throw DictionaryError(std::string("Too many lines: ") + std::strerror(EFBIG));

    std::vector<Slot, HugePageAllocator<Slot>> entries;
    entries.reserve(lineEnds + 1);
    buffer.push_back('\n');  // ends the last line, which needs no line end in the file
    char* text = buffer.data();
    std::size_t position = begin;
    while (position < end) {
        entries.push_back({0, 0, static_cast<std::uint32_t>(position)});
        std::size_t lineEnd = position;
        while (lineEnd < end && !IsLineEnd(text[lineEnd]))
            ++lineEnd;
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
