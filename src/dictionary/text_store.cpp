// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/text_store.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/platform.h"

namespace darvelio {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

std::size_t RoundUp(std::size_t bytes, std::size_t unit)
{
    return (bytes + unit - 1) / unit * unit;
}

}  // namespace

TextStore::TextStore(std::size_t expectedBytes)
{
    // Room for the lines' padding at block ends and for the blocks a sort holds while
    // it moves lines on; blocks beyond it come from malloc.
    const std::size_t wanted = RoundUp(expectedBytes + expectedBytes / 64 + 64 * kBlockSize, kBlockSize);
    // The region starts on a huge page.
    region_ = platform::ReserveMemory(wanted, kHugePage);
    if (!region_)
        return;  // every block from malloc
    regionSize_ = wanted;
    // Huge pages only where the text will fill them: a huge page is resident as a whole.
    const std::size_t huge = std::min(expectedBytes / kHugePage * kHugePage, regionSize_);
    if (huge > 0)
        platform::PreferHugePages(region_, huge);
}

TextStore::~TextStore()
{
    if (region_)
        platform::ReleaseMemory(region_, regionSize_);
    for (char* block : extra_)
        std::free(block);
    for (char* block : own_)
        std::free(block);
}

TextBlock TextStore::TakeBlock()
{
    const std::lock_guard lock(mutex_);
    char* block = nullptr;
    if (!free_.empty()) {
        block = free_.back();
        free_.pop_back();
    } else if (carved_ + kBlockSize <= regionSize_) {
        block = region_ + carved_;
        carved_ += kBlockSize;
    } else {
        block = static_cast<char*>(std::aligned_alloc(kPage, kBlockSize));
        if (!block)
            throw std::bad_alloc();
        extra_.push_back(block);
    }
    return {block, 0, false};
}

TextBlock TextStore::TakeOwnBlock(std::size_t bytes)
{
    char* block = static_cast<char*>(std::malloc(bytes));
    if (!block)
        throw std::bad_alloc();
    const std::lock_guard lock(mutex_);
    try {
        own_.insert(block);
    } catch (...) {
        std::free(block);
        throw;
    }
    return {block, 0, true};
}

void TextStore::GiveBack(TextBlock block)
{
    const std::lock_guard lock(mutex_);
    if (!block.own) {
        free_.push_back(block.data);
        return;
    }
    if (own_.erase(block.data) != 0)
        std::free(block.data);
}

void TextStore::ReleaseFreeBlocks()
{
    const std::lock_guard lock(mutex_);
    // Those in huge pages too, although that splits a huge page into small ones: the
    // blocks that several sorting threads held at once would stay resident otherwise,
    // and lookups in the split pages were measured no slower.
    for (char* block : free_) {
        if (block >= region_ && block < region_ + regionSize_)
            platform::DiscardPages(block, kBlockSize);
    }
}

LocalBlocks::~LocalBlocks()
{
    while (count_ > 0)
        store_.GiveBack({free_[--count_], 0, false});
}

TextBlock LocalBlocks::TakeBlock()
{
    if (count_ == 0)
        return store_.TakeBlock();
    return {free_[--count_], 0, false};
}

void LocalBlocks::GiveBack(TextBlock block)
{
    if (block.own || count_ == kKept)
        store_.GiveBack(block);
    else
        free_[count_++] = block.data;
}

TextChain::Place TextChain::AppendToNewBlock(std::string_view line)
{
    if (line.size() > kLongestShared) {
        TextBlock own = store_->TakeOwnBlock(line.size());
        std::memcpy(own.data, line.data(), line.size());
        own.used = line.size();
        blocks_.push_back(own);
        return {static_cast<std::uint32_t>(blocks_.size() - 1), 0};
    }
    blocks_.push_back(store_->TakeBlock());
    return Append(line);
}

void TextChain::Clear()
{
    for (const TextBlock& block : blocks_)
        store_->GiveBack(block);
    blocks_.clear();
}

}  // namespace darvelio
