// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace darvelio {

// Blocks of several MiB are aligned to 2 MiB and marked for transparent huge pages,
// which keeps the page faults of filling them and the TLB misses of sorting a million
// entries low; small blocks come from malloc as usual. Throws std::bad_alloc.
void* AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void* block) noexcept;

// Allocator for the large arrays of a word list.
template <typename T>
class HugePageAllocator {
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateLargeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t) noexcept { FreeLargeBlock(block); }

    template <typename U>
    bool operator==(const HugePageAllocator<U>&) const noexcept { return true; }
};

}  // namespace darvelio
