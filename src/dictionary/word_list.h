// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a list is loaded and sorted (WordList::Load, word_list.cpp):
//   LineReader (line_reader.h) reads the file a piece at a time and splits it into lines;
//   as long as the lines come in order under the user's Collation (collation.h), each
//   goes straight into the sorted text (ListTextBuilder, list_text.h), so that a file
//   in order needs no sort. The first line out of order hands the lines so far and all
//   later ones to the EntrySorter (entry_sort.h), which deals them into chains by the
//   rank of their first character; the file is closed; the ChainSorter (chain_sort.h)
//   then sorts each chain by the ranks of the characters deeper in (a radix sort), a
//   small chain by its sort keys, and a large list's chains on several threads at once
//   (parallel_sort.h). The lines live in blocks of one TextStore (text_store.h), which
//   the sort hands back and takes again as it moves lines on. The sorted text keeps
//   the place and the key of the first line of each group of lines (ListText), through
//   which a lookup (list_search.h) finds its place.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace darvelio {

class OpenedFile;

// Where a word belongs in a sorted list (FindPosition, word_order.h).
struct FoundPosition {
    std::int32_t position = 0;  // 0 .. count
    bool found = false;
};

// The entry lines of one data file, sorted by the user's collation as they are
// loaded; read-only afterwards.
class WordList {
public:
    class Iterator;
    struct Contents;  // the private implementation (list_contents.h)

    // An empty list, not sorted.
    WordList();
    ~WordList();
    // A list moved from may only be assigned to or destroyed.
    WordList(WordList&&) noexcept;
    WordList& operator=(WordList&&) noexcept;

    // Replaces the content by the file's lines, sorted. On failure the error
    // "Unable to open file ..." is thrown and the list is left unchanged.
    void Load(const std::string& path);
    // The same for a file opened already, which is closed once it is read, before
    // the sort finishes.
    void Load(std::unique_ptr<OpenedFile> file);
    // The same for a file's bytes already in memory (errors name no file).
    void LoadBytes(std::string_view fileBytes);

    std::int32_t Count() const;
    // A copy of entry line i; throws "List index (i) out of bounds" outside 0..Count()-1.
    std::string Entry(std::int32_t index) const;
    // The same without the copy, valid as long as the list lives unchanged.
    std::string_view EntryView(std::int32_t index) const;
    // Calls take(index, line) for the entries first .. end - 1 (within 0 .. Count()),
    // in list order, reading each line once.
    void ForEachEntry(std::int32_t first, std::int32_t end,
                      const std::function<void(std::int32_t, std::string_view)>& take) const;

    // Every entry in list order, as views valid as long as the list lives unchanged.
    Iterator begin() const;
    Iterator end() const;

    bool Sorted() const;
    // Marks an empty list as sorted, so that lookups in it give -1 instead of an error.
    // It needs no collation, so it can't fail.
    void MarkEmptySorted();

private:
    friend class ListSearch;

    std::unique_ptr<Contents> contents_;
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

    std::string_view operator*() const { return list_->EntryView(static_cast<std::int32_t>(index_)); }
    std::string_view operator[](difference_type n) const { return *(*this + n); }

    Iterator& operator++() { return *this += 1; }
    Iterator operator++(int)
    {
        Iterator old = *this;
        ++*this;
        return old;
    }
    Iterator& operator--() { return *this -= 1; }
    Iterator operator--(int)
    {
        Iterator old = *this;
        --*this;
        return old;
    }
    Iterator& operator+=(difference_type n)
    {
        index_ += n;
        return *this;
    }
    Iterator& operator-=(difference_type n) { return *this += -n; }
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
