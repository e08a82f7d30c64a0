// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/word_list.h"

#include <cerrno>
#include <optional>

#include "dictionary/dictionary_error.h"
#include "dictionary/entry_sort.h"
#include "dictionary/file_reading.h"
#include "dictionary/line_reader.h"
#include "dictionary/list_contents.h"

namespace darvelio {

namespace {

// The lines of a file, or of its bytes where file is null, sorted by the user's
// collation. Lines that come in order go straight into the sorted text, so that a
// file already in order (the bundled dictionary, in most locales) needs no sort; the
// first line out of order hands them all to the sorter, which takes the rest. The
// file is closed once it is read, before the lines are sorted. Throws
// UnableToOpenFile(path, EFBIG) for a list too large.
std::unique_ptr<WordList::Contents> LoadSorted(std::unique_ptr<OpenedFile> file, std::string_view bytes,
                                               const std::string& path)
{
    auto contents = std::make_unique<WordList::Contents>();
    contents->collation = std::make_shared<const Collation>(CollationLocaleFromEnvironment());
    const Collation& collation = *contents->collation;
    std::unique_ptr<EntrySorter> sorter;
    ListCapacity capacity;
    std::size_t bytesRead = 0;
    try {
        std::optional<LineReader> reader;
        if (file)
            reader.emplace(*file);
        else
            reader.emplace(bytes);
        contents->store = std::make_unique<TextStore>(reader->ExpectedTextSize());
        TextStore& store = *contents->store;
        ListTextBuilder inOrder(store, collation);
        reader->ForEachLine([&](std::string_view line) {
            if (!capacity.Add(line.size()))
                throw UnableToOpenFile(path, EFBIG);
            bytesRead += line.size() + 1;
            if (!sorter) {
                if (inOrder.Count() == 0 || collation.Order(inOrder.Last(), line) <= 0) {
                    inOrder.Append(line);
                    return;
                }
                sorter = std::make_unique<EntrySorter>(store, collation);
                sorter->AddBlocks(inOrder.TakeBlocks());
            }
            sorter->Add(line);
        });
        if (!sorter)
            contents->text = inOrder.Take();
        reader.reset();
        file.reset();  // read whole: closed before the lines are sorted on
        if (sorter) {
            ListTextBuilder sorted(store, collation);
            sorted.Reserve(capacity.Lines(), bytesRead);
            sorter->Finish(sorted);
            sorter.reset();
            contents->text = sorted.Take();
        }
    } catch (const ListTooLarge&) {
        throw UnableToOpenFile(path, EFBIG);
    }
    contents->store->ReleaseFreeBlocks();
    contents->sorted = true;
    return contents;
}

}  // namespace

WordList::WordList() : contents_(std::make_unique<Contents>()) {}
WordList::~WordList() = default;
WordList::WordList(WordList&&) noexcept = default;
WordList& WordList::operator=(WordList&&) noexcept = default;

void WordList::Load(const std::string& path)
{
    Load(std::make_unique<OpenedFile>(path));
}

void WordList::Load(std::unique_ptr<OpenedFile> file)
{
    const std::string path = file->Path();
    contents_ = LoadSorted(std::move(file), {}, path);
}

void WordList::LoadBytes(std::string_view fileBytes)
{
    contents_ = LoadSorted(nullptr, fileBytes, "");
}

std::int32_t WordList::Count() const
{
    return contents_->text.count;
}

bool WordList::Sorted() const
{
    return contents_->sorted;
}

std::string_view WordList::EntryView(std::int32_t index) const
{
    if (index < 0 || index >= Count())
        throw ListIndexOutOfBounds(index);
    const ListText& text = contents_->text;
    return text.LineAt(text.PlaceOf(index));
}

std::string WordList::Entry(std::int32_t index) const
{
    return std::string(EntryView(index));
}

void WordList::ForEachEntry(std::int32_t first, std::int32_t end,
                            const std::function<void(std::int32_t, std::string_view)>& take) const
{
    const ListText& text = contents_->text;
    TextChain::Place place = text.PlaceOf(first);
    for (std::int32_t index = first; index < end; ++index) {
        const std::string_view line = text.LineAt(place);
        take(index, line);
        if (index + 1 < end)
            place = text.After(place, line);
    }
}

void WordList::MarkEmptySorted()
{
    if (Count() == 0)
        contents_->sorted = true;
}

}  // namespace darvelio
