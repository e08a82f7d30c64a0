#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/collation.h"
#include "dictionary/file_reading.h"
#include "dictionary/huge_page_allocator.h"

namespace darvelio {

// The entry lines of one data file, held in one buffer with an index of line starts.
// Filled once, then sorted once; read-only afterwards.
class WordList {
public:
    WordList() = default;

    // Replaces the content by the file's lines in file order. On failure the error
    // "Unable to open file ..." is thrown and the list is left unchanged.
    void LoadFromFile(const std::string& path);
    // The same from a file's bytes already in memory; path names the file in errors.
    void LoadFromFileBytes(ByteBuffer fileBytes, std::string_view path);
    void LoadFromBytes(std::string_view fileBytes);

    std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
    // A copy of entry line i; throws "List index (i) out of bounds" outside 0..Count()-1.
    std::string Entry(std::int32_t index) const;
    // The same without the copy, valid as long as the list lives.
    std::string_view EntryView(std::int32_t index) const;

    bool Sorted() const { return collation_ != nullptr; }
    // Marks an empty list as sorted, so that lookups in it give -1 instead of an error.
    void MarkEmptySorted();

private:
    friend void SortEntries(WordList& list);
    friend struct WordListSearch;

    struct Slot {
        std::uint64_t keyHigh;
        std::uint32_t keyLow;
        std::uint32_t offset;

        SortKeyPrefix Key() const { return {keyHigh, keyLow}; }
        void SetKey(const SortKeyPrefix& key) { keyHigh = key.high, keyLow = key.low; }
    };
    static_assert(sizeof(Slot) == 16);

    void TakeText(ByteBuffer buffer, std::size_t begin);
    std::string_view TextAt(std::uint32_t offset) const;

    ByteBuffer text_;  // every line ends in '\n' here, the last one included
    std::vector<Slot, HugePageAllocator<Slot>> entries_;
    std::shared_ptr<const Collation> collation_;  // set by sorting; null while unsorted
};

}  // namespace darvelio
