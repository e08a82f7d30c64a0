// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

namespace darvelio::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// The stack of every thread started after LimitThreadsByAddressSpace.
inline constexpr std::size_t kLimitedThreadStack = std::size_t{64} << 20;

// For a child process of a death test: threads are given stacks of kLimitedThreadStack,
// and the address space is limited to what the process holds and headroom bytes more,
// so that a thread can start only while its stack fits, whatever the system's default
// stack size. (AddressSanitizer's shadow memory makes such a limit meaningless.)
inline void LimitThreadsByAddressSpace(std::size_t headroom)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kLimitedThreadStack);
    pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
    std::size_t pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%zu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    const rlimit limit{pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + headroom, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
}

}  // namespace darvelio::testing
