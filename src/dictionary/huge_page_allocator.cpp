// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/huge_page_allocator.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace darvelio {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kHugeThreshold = std::size_t{4} << 20;

}  // namespace

void* AllocateLargeBlock(std::size_t bytes)
{
    void* block = nullptr;
    if (bytes >= kHugeThreshold) {
        // The size is rounded up to whole 2 MiB pages, since aligned_alloc wants a multiple of the
        // alignment. For example, 5 MiB becomes 6 MiB.
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        block = std::aligned_alloc(kHugePage, rounded);
        if (block)
            ::madvise(block, rounded, MADV_HUGEPAGE);  // only advice: without it, plain pages
    } else {
        // malloc(0) may return null, which would read as a failure. Asking for one byte avoids
        // that.
        block = std::malloc(bytes == 0 ? 1 : bytes);
    }
    if (!block)
        throw std::bad_alloc();
    return block;
}

void FreeLargeBlock(void* block) noexcept
{
    // Both kinds of block come from the malloc family, so free releases either.
    std::free(block);
}

}  // namespace darvelio
