#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace darvelio {

// Allocator for the large arrays of a word list. Blocks of several MiB are aligned
// to 2 MiB and marked for transparent huge pages, which keeps the TLB misses of
// sorting a million entries low; small blocks come from malloc as usual.
template <typename T>
class HugePageAllocator {
public:
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count)
    {
        const std::size_t bytes = count * sizeof(T);
        void* block = nullptr;
        if (bytes >= kHugeThreshold) {
            const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
            block = std::aligned_alloc(kHugePage, rounded);
            if (block)
                madvise(block, rounded, MADV_HUGEPAGE);
        } else {
            block = std::malloc(bytes == 0 ? 1 : bytes);
        }
        if (!block)
            throw std::bad_alloc();
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t) noexcept { std::free(block); }

    template <typename U>
    bool operator==(const HugePageAllocator<U>&) const noexcept { return true; }

private:
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static constexpr std::size_t kHugeThreshold = std::size_t{4} << 20;
};

}  // namespace darvelio
