// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/word_list.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include "dictionary/dictionary_error.h"
#include "dictionary/file_reading.h"
#include "dictionary/line_reader.h"

namespace darvelio {

WordList::WordList() = default;
WordList::~WordList() = default;
WordList::WordList(WordList&&) noexcept = default;
WordList& WordList::operator=(WordList&&) noexcept = default;

template <typename Take>
std::size_t WordList::ReadLines(LineReader& reader, std::string_view path, Take take)
{
    ListCapacity capacity;
    reader.ForEachLine([&](std::string_view line) {
        if (!capacity.Add(line.size()))
            throw UnableToOpenFile(path, EFBIG);
        take(line);
    });
    return capacity.Lines();
}

void WordList::LoadFromFile(const std::string& path)
{
    OpenedFile file(path);
    LineReader reader(file);
    auto store = std::make_unique<TextStore>(reader.ExpectedTextSize());
    ListTextBuilder builder(*store);
    ReadLines(reader, path, [&](std::string_view line) { builder.Append(line); });
    text_ = builder.Take();
    store_ = std::move(store);
    collation_.reset();
    sorted_ = false;
    path_ = path;
}

void WordList::LoadFromBytes(std::string_view fileBytes)
{
    LineReader reader(fileBytes);
    auto store = std::make_unique<TextStore>(reader.ExpectedTextSize());
    ListTextBuilder builder(*store);
    ReadLines(reader, "", [&](std::string_view line) { builder.Append(line); });
    text_ = builder.Take();
    store_ = std::move(store);
    collation_.reset();
    sorted_ = false;
    path_.clear();
}

void WordList::LoadSortedFromFile(const std::string& path)
{
    LoadSortedFromFile(std::make_unique<OpenedFile>(path));
}

void WordList::LoadSortedFromFile(std::unique_ptr<OpenedFile> file)
{
    const std::string path = file->Path();
    try {
        LoadAndSort(std::move(file));
    } catch (const ListTooLarge&) {
        throw UnableToOpenFile(path, EFBIG);
    }
    path_ = path;
}

void WordList::LoadAndSort(std::unique_ptr<OpenedFile> file)
{
    auto collation = std::make_shared<const Collation>(CollationLocaleFromEnvironment());
    std::unique_ptr<TextStore> store;
    std::unique_ptr<EntrySorter> sorter;
    std::size_t lines = 0;
    std::size_t bytes = 0;
    {
        LineReader reader(*file);
        store = std::make_unique<TextStore>(reader.ExpectedTextSize());
        // Lines that come in order go straight into the sorted text, so that a file
        // already in order (the bundled dictionary, in most locales) needs no sort. The
        // first line out of order hands them all to the sorter, which takes the rest.
        ListTextBuilder inOrder(*store, collation.get());
        lines = ReadLines(reader, file->Path(), [&](std::string_view line) {
            bytes += line.size() + 1;
            if (!sorter) {
                if (inOrder.Count() == 0 || collation->Order(inOrder.Last(), line) <= 0) {
                    inOrder.Append(line);
                    return;
                }
                sorter = std::make_unique<EntrySorter>(*store, *collation);
                TextChain taken(*store);
                taken.Blocks() = std::move(inOrder.Take().blocks);
                sorter->AddChain(taken);
            }
            sorter->Add(line);
        });
        if (!sorter)
            text_ = inOrder.Take();
    }
    file.reset();  // read whole: closed before the lines are sorted on
    if (sorter) {
        ListTextBuilder sorted(*store, collation.get());
        sorted.Reserve(lines, bytes);
        sorter->Finish(sorted);
        sorter.reset();
        text_ = sorted.Take();
    }
    store->ReleaseFreeBlocks();
    store_ = std::move(store);
    collation_ = std::move(collation);
    sorted_ = true;
}

TextChain::Place WordList::PlaceOf(std::int32_t index) const
{
    if (index >= text_.count)
        return {static_cast<std::uint32_t>(text_.blocks.size()), 0};
    TextChain::Place place = text_.groups[static_cast<std::size_t>(index / ListText::kGroupSize)].Place();
    for (std::int32_t skipped = index % ListText::kGroupSize; skipped > 0; --skipped)
        place = After(place, LineAt(place));
    return place;
}

std::string_view WordList::EntryView(std::int32_t index) const
{
    if (index < 0 || index >= Count())
        throw ListIndexOutOfBounds(index);
    return LineAt(PlaceOf(index));
}

std::string WordList::Entry(std::int32_t index) const
{
    return std::string(EntryView(index));
}

void WordList::MarkEmptySorted()
{
    if (Count() == 0)
        sorted_ = true;
}

}  // namespace darvelio
