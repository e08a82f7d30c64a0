// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace darvelio {

// A piece of a word list's text: whole lines one after the other, each after its
// length (one byte below 0x80; below 0x8000 two bytes, the first with its top bit
// set), so that the lines of a stretch are walked from one to the next without a
// scan for their ends. No line is split between blocks; a line too long for a block
// has a block of its own, which holds its bytes alone.
struct TextBlock {
    char* data = nullptr;
    std::size_t used = 0;  // bytes
    bool own = false;      // one long line, allocated for it, not taken from the store's region
};

// The bytes a line takes in a block besides its own.
constexpr std::size_t LengthBytes(std::size_t length)
{
    return length < 0x80 ? 1 : 2;
}

// The line whose length stands at offset in a block of such lines, and where the next
// one begins.
struct StoredLine {
    std::string_view text;
    std::size_t next;
};
inline StoredLine LineIn(const TextBlock& block, std::size_t offset)
{
    if (block.own)
        return {std::string_view(block.data, block.used), block.used};
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data) + offset;
    if (bytes[0] < 0x80)
        return {std::string_view(block.data + offset + 1, bytes[0]), offset + 1 + bytes[0]};
    const std::size_t length = (bytes[0] & 0x7Fu) << 8 | bytes[1];
    return {std::string_view(block.data + offset + 2, length), offset + 2 + length};
}

// Calls take(line, offset) for each line of a block, in order.
template <typename Take>
void ForEachLine(const TextBlock& block, Take take)
{
    for (std::size_t offset = 0; offset < block.used;) {
        const StoredLine line = LineIn(block, offset);
        take(line.text, offset);
        offset = line.next;
    }
}

// Where chains of lines take their blocks from and give them back to.
class BlockSource {
public:
    // An empty block of TextStore::kBlockSize bytes; throws std::bad_alloc.
    virtual TextBlock TakeBlock() = 0;
    // An empty block of its own for one line of bytes bytes (more than kBlockSize).
    virtual TextBlock TakeOwnBlock(std::size_t bytes) = 0;
    // The block is free for reuse; its text is no longer read.
    virtual void GiveBack(TextBlock block) = 0;

protected:
    ~BlockSource() = default;
};

// The memory of a list's text: one region of fixed-size blocks, which a sort hands
// back as it moves lines on and takes again for what it writes, so that the text of a
// list takes hardly more memory than the text itself at any moment. The region is
// reserved for the expected size; its pages are touched only as blocks are used, the
// whole 2 MiB ones of it as transparent huge pages, which makes filling it cheap.
// Blocks are taken and given back under a lock, so that the threads of one sort share
// the store and each block freed by one of them is free for all.
class TextStore final : public BlockSource {
public:
    static constexpr std::size_t kBlockSize = std::size_t{8} << 10;
    // The bits of an offset in a block, where a place is packed into a number.
    static constexpr int kOffsetBits = 13;
    static_assert(kBlockSize <= std::size_t{1} << kOffsetBits);

    // expectedBytes: about the size of the text it will hold.
    explicit TextStore(std::size_t expectedBytes);
    ~TextStore();
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    TextBlock TakeBlock() override;
    TextBlock TakeOwnBlock(std::size_t bytes) override;
    void GiveBack(TextBlock block) override;
    // Returns the pages of the free blocks to the system.
    void ReleaseFreeBlocks();

private:
    std::mutex mutex_;  // over the blocks' bookkeeping below
    char* region_ = nullptr;
    std::size_t regionSize_ = 0;
    std::size_t carved_ = 0;            // bytes of the region handed out as blocks so far
    std::vector<char*> free_;           // free blocks of the region
    std::vector<char*> extra_;          // blocks beyond the region, from malloc
    std::unordered_set<char*> own_;     // blocks of one long line each, from malloc
};

// A few free blocks of a store kept for one thread: the blocks that the thread gives
// back are the ones it takes next, so that it writes again the memory that it has just
// read and its cache still holds, rather than blocks that other threads freed, and it
// takes the store's lock less often. The blocks go back to the store when it ends.
class LocalBlocks final : public BlockSource {
public:
    explicit LocalBlocks(TextStore& store) : store_(store) {}
    ~LocalBlocks();
    LocalBlocks(const LocalBlocks&) = delete;
    LocalBlocks& operator=(const LocalBlocks&) = delete;

    TextBlock TakeBlock() override;
    TextBlock TakeOwnBlock(std::size_t bytes) override { return store_.TakeOwnBlock(bytes); }
    void GiveBack(TextBlock block) override;

private:
    // 64 KiB: as much as a small chain, which the thread reads and then writes again;
    // little beside the text for all threads together.
    static constexpr std::size_t kKept = 8;

    TextStore& store_;
    std::array<char*, kKept> free_;
    std::size_t count_ = 0;
};

// Whether a line of length bytes fits after used bytes of a block that a chain shares
// among lines; a longer line than kLongestShared has a block of its own.
constexpr std::size_t kLongestShared = TextStore::kBlockSize - 2;
constexpr bool FitsInBlock(std::size_t used, std::size_t length)
{
    return length <= kLongestShared && used + LengthBytes(length) + length <= TextStore::kBlockSize;
}

// The number of blocks that a chain takes for lines appended one after the other.
class BlockCount {
public:
    void Add(std::size_t length)
    {
        if (blocks_ > 0 && FitsInBlock(used_, length)) {
            used_ += LengthBytes(length) + length;
            return;
        }
        ++blocks_;
        // Nothing fits after a line of its own.
        used_ = length > kLongestShared ? TextStore::kBlockSize : LengthBytes(length) + length;
    }
    std::size_t Blocks() const { return blocks_; }

private:
    std::size_t blocks_ = 0;
    std::size_t used_ = 0;  // of the last block
};

// Lines written one after the other into blocks of a store.
class TextChain {
public:
    explicit TextChain(BlockSource& store) : store_(&store) {}

    // Where a line stands: block index and offset in it. Without initialisers, so that
    // a lookup's array of places costs nothing until it is filled.
    struct Place {
        std::uint32_t block;
        std::uint32_t offset;
    };

    // Appends line; gives its place.
    Place Append(std::string_view line)
    {
        const std::size_t length = line.size();
        const std::size_t bytes = LengthBytes(length) + length;
        if (blocks_.empty() || blocks_.back().own || !FitsInBlock(blocks_.back().used, length))
            return AppendToNewBlock(line);
        TextBlock& block = blocks_.back();
        const Place place{static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(block.used)};
        char* out = block.data + block.used;
        if (length < 0x80) {
            *out++ = static_cast<char>(length);
        } else {
            *out++ = static_cast<char>(0x80 | length >> 8);
            *out++ = static_cast<char>(length & 0xFF);
        }
        std::memcpy(out, line.data(), length);
        block.used += bytes;
        return place;
    }
    // Gives up the blocks to the store, the chain is empty afterwards.
    void Clear();

    std::vector<TextBlock>& Blocks() { return blocks_; }
    const std::vector<TextBlock>& Blocks() const { return blocks_; }

private:
    Place AppendToNewBlock(std::string_view line);

    BlockSource* store_;
    std::vector<TextBlock> blocks_;
};

}  // namespace darvelio
