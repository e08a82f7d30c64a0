// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/collation.h"
#include "dictionary/entry_sort.h"
#include "dictionary/text_store.h"

namespace darvelio {

class OpenedFile;

struct FoundPosition {
    std::int32_t position = 0;  // 0 .. count
    bool found = false;
};

// The entry lines of one data file, in list order in blocks of text, with the place
// of every 16th line (ListText::kGroupSize). Filled once, then sorted once; read-only afterwards.
class WordList {
public:
    class Iterator;

    WordList();
    ~WordList();
    WordList(WordList&&) noexcept;
    WordList& operator=(WordList&&) noexcept;

    // Replaces the content by the file's lines in file order. On failure the error
    // "Unable to open file ..." is thrown and the list is left unchanged.
    void LoadFromFile(const std::string& path);
    // The same from a file's bytes already in memory (errors name no file).
    void LoadFromBytes(std::string_view fileBytes);
    // LoadFromFile and Sort in one: lines that come in order go straight into the
    // sorted list, the first line out of order hands them all to the sorter, and the
    // file is closed before the sort finishes.
    void LoadSortedFromFile(const std::string& path);
    // The same for a file opened already.
    void LoadSortedFromFile(std::unique_ptr<OpenedFile> file);

    std::int32_t Count() const { return text_.count; }
    // A copy of entry line i; throws "List index (i) out of bounds" outside 0..Count()-1.
    std::string Entry(std::int32_t index) const;
    // The same without the copy, valid as long as the list lives unchanged.
    std::string_view EntryView(std::int32_t index) const;

    // Calls take(index, line) for the entries first .. end - 1 (within 0 .. Count()),
    // in list order, reading each line once.
    template <typename Take>
    void ForEachEntry(std::int32_t first, std::int32_t end, Take take) const
    {
        TextChain::Place place = PlaceOf(first);
        for (std::int32_t index = first; index < end; ++index) {
            const std::string_view line = LineAt(place);
            take(index, line);
            if (index + 1 < end)
                place = After(place, line);
        }
    }

    // Every entry in list order, as views valid as long as the list lives unchanged.
    Iterator begin() const;
    Iterator end() const;

    // SortEntries and FindPosition (word_order.h).
    void Sort();
    FoundPosition Find(std::string_view word) const;

    // Find in steps, each of which asks for the memory the next one reads, so that the
    // steps of two searches taken in turns wait side by side (LookUpIndexInBoth).
    class Search {
    public:
        // Throws "Cannot use find on unsorted list" for an unsorted list.
        Search(const WordList& list, std::string_view word);
        // The same word as other in list, reusing its key where the collations agree.
        Search(const WordList& list, const Search& other);
        // Takes the next step; false once the result is known.
        bool Step();
        FoundPosition Result() const { return result_; }

    private:
        enum StepName { kSixtyFourths, kEighths, kGroups, kFinish, kDone };

        // 1 where the fence shows that its group's first entry sorts before the word,
        // 0 where it shows that it doesn't, -1 where only the entry's text can tell.
        int FenceBefore(std::uint64_t fence) const;
        bool Before(std::size_t group, std::uint64_t fence) const;
        // Collation::Order of the line at place and the word, by their KeyStart where
        // the line has one and the starts decide.
        int OrderAt(TextChain::Place place) const;
        std::size_t SixtyFourthsBefore() const;
        template <typename FenceOf>
        std::size_t EightBefore(std::size_t first, std::size_t end, std::size_t stride, FenceOf fenceOf) const;
        template <typename FenceOf>
        std::size_t CountBefore(std::size_t first, std::size_t end, std::size_t stride, FenceOf fenceOf) const;
        void Finish();

        const WordList& list_;
        std::string_view word_;
        std::uint64_t wordHigh_ = 0;
        StepName step_ = kSixtyFourths;
        std::size_t level_ = 0;         // blocks of 64 or 8 groups before the word
        std::size_t groupsBefore_ = 0;  // groups whose first entry sorts before the word
        // Whether the first entries of groups groupsBefore_ - 1 and groupsBefore_ are
        // still to be compared: the count stands if the one sorts before the word and
        // the other doesn't.
        bool checkLast_ = false;
        bool checkNext_ = false;
        mutable std::optional<std::string> wordKey_;  // the word's KeyStart, once a long line needs it
        FoundPosition result_;
    };

    bool Sorted() const { return sorted_; }
    // Marks an empty list as sorted, so that lookups in it give -1 instead of an error.
    // It needs no collation, so it can't fail.
    void MarkEmptySorted();

private:
    TextChain::Place PlaceOf(std::int32_t index) const;
    std::string_view LineAt(const TextChain::Place& place) const
    {
        return LineIn(text_.blocks[place.block], place.offset).text;
    }
    // The place after the line at place, which is text.
    TextChain::Place After(const TextChain::Place& place, std::string_view text) const
    {
        const std::size_t next = place.offset + LengthBytes(text.size()) + text.size();
        if (next < text_.blocks[place.block].used)
            return {place.block, static_cast<std::uint32_t>(next)};
        return {place.block + 1, 0};
    }
    // LoadSortedFromFile, throwing ListTooLarge where the sorted text takes too many blocks.
    void LoadAndSort(std::unique_ptr<OpenedFile> file);
    // Gives each line of reader to take and counts them; throws for too many.
    template <typename Take>
    static std::size_t ReadLines(class LineReader& reader, std::string_view path, Take take);

    std::unique_ptr<TextStore> store_;
    ListText text_;
    std::shared_ptr<const Collation> collation_;  // set by sorting, null otherwise
    bool sorted_ = false;  // by sorting, or marked as an empty list
    std::string path_;     // of the file the list was loaded from, for its errors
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

    std::string_view operator*() const { return list_->LineAt(place_); }
    std::string_view operator[](difference_type n) const { return *(*this + n); }

    Iterator& operator++()
    {
        place_ = list_->After(place_, **this);
        ++index_;
        return *this;
    }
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
        place_ = list_->PlaceOf(static_cast<std::int32_t>(index_));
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
    Iterator(const WordList* list, difference_type index)
        : list_(list), index_(index), place_(list->PlaceOf(static_cast<std::int32_t>(index)))
    {
    }

    const WordList* list_ = nullptr;
    difference_type index_ = 0;
    TextChain::Place place_{};
};

inline WordList::Iterator WordList::begin() const { return Iterator(this, 0); }
inline WordList::Iterator WordList::end() const { return Iterator(this, Count()); }

}  // namespace darvelio
