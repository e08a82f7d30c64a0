// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/collation.h"
#include "dictionary/file_reading.h"
#include "dictionary/huge_page_allocator.h"

namespace darvelio {

struct FoundPosition {
    std::int32_t position = 0;  // 0 .. count
    bool found = false;
};

// The entry lines of one data file, held in one buffer with an index of line starts.
// Filled once, then sorted once; read-only afterwards.
class WordList {
public:
    class Iterator;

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

    // Every entry in list order, as views valid as long as the list lives unchanged.
    Iterator begin() const;
    Iterator end() const;

    // SortEntries and FindPosition (word_order.h).
    void Sort();
    FoundPosition Find(std::string_view word) const;

    bool Sorted() const { return collation_ != nullptr; }
    // Marks an empty list as sorted, so that lookups in it give -1 instead of an error.
    void MarkEmptySorted();

private:
    struct Slot {
        std::uint64_t keyHigh;
        std::uint32_t keyLow;
        std::uint32_t offset;

        SortKeyPrefix Key() const { return {keyHigh, keyLow}; }
        void SetKey(const SortKeyPrefix& key) { keyHigh = key.high, keyLow = key.low; }
    };
    static_assert(sizeof(Slot) == 16);

    void TakeText(ByteBuffer buffer, std::size_t begin, std::string_view path);
    std::string_view TextAt(std::uint32_t offset) const;

    ByteBuffer text_;  // every line ends in '\n' here, the last one included
    std::vector<Slot, HugePageAllocator<Slot>> entries_;
    std::shared_ptr<const Collation> collation_;  // set by sorting; null while unsorted
};

// A random-access iterator over the entries of a list, giving std::string_view.
class WordList::Iterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    Iterator() = default;

    std::string_view operator*() const { return list_->TextAt(list_->entries_[static_cast<std::size_t>(index_)].offset); }
    std::string_view operator[](difference_type n) const { return *(*this + n); }

    Iterator& operator++() { return ++index_, *this; }
    Iterator operator++(int) { Iterator old = *this; ++index_; return old; }
    Iterator& operator--() { return --index_, *this; }
    Iterator operator--(int) { Iterator old = *this; --index_; return old; }
    Iterator& operator+=(difference_type n) { return index_ += n, *this; }
    Iterator& operator-=(difference_type n) { return index_ -= n, *this; }
    friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
    friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
    friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) { return a.index_ - b.index_; }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }
    friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.index_ <=> b.index_; }

private:
    friend class WordList;
    Iterator(const WordList* list, difference_type index) : list_(list), index_(index) {}

    const WordList* list_ = nullptr;
    difference_type index_ = 0;
};

inline WordList::Iterator WordList::begin() const { return Iterator(this, 0); }
inline WordList::Iterator WordList::end() const { return Iterator(this, Count()); }

}  // namespace darvelio
