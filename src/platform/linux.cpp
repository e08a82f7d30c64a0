// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface on Linux with glibc.
#include "platform/platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace darvelio::platform {

namespace {

// Ten steps below the thread's priority: about a tenth of the processor time of a
// thread at that priority where both want it.
constexpr int kBackgroundNiceness = 10;
constexpr int kLowestPriority = 19;

int Descriptor(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

}  // namespace

ReadOnlyFile::~ReadOnlyFile()
{
    if (handle_ >= 0)
        ::close(Descriptor(handle_));
}

int ReadOnlyFile::Open(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return errno;
    struct stat status {};
    int error = 0;
    if (::fstat(descriptor, &status) != 0)
        error = errno;
    else if (S_ISDIR(status.st_mode))
        error = EISDIR;
    else if (!S_ISREG(status.st_mode))
        error = EINVAL;
    if (error != 0) {
        ::close(descriptor);
        return error;
    }
    handle_ = descriptor;
    size_ = static_cast<std::size_t>(status.st_size);
    ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
    return 0;
}

int ReadOnlyFile::Read(char* buffer, std::size_t capacity, std::size_t& got)
{
    for (;;) {
        const ssize_t read = ::read(Descriptor(handle_), buffer, capacity);
        if (read >= 0) {
            got = static_cast<std::size_t>(read);
            return 0;
        }
        if (errno != EINTR)
            return errno;
    }
}

char* ReserveMemory(std::size_t bytes, std::size_t alignment)
{
    // Mapped with room to move the start onto the alignment; what lies before and
    // after the aligned region is unmapped again.
    const std::size_t reserved = bytes + alignment;
    void* mapped = ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    char* start = static_cast<char*>(mapped);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(start);
    char* aligned = start + ((alignment - address % alignment) % alignment);
    if (aligned > start)
        ::munmap(start, static_cast<std::size_t>(aligned - start));
    const std::size_t tail = reserved - static_cast<std::size_t>(aligned - start) - bytes;
    if (tail > 0)
        ::munmap(aligned + bytes, tail);
    return aligned;
}

void ReleaseMemory(char* start, std::size_t bytes)
{
    ::munmap(start, bytes);
}

void PreferHugePages(char* start, std::size_t bytes)
{
    ::madvise(start, bytes, MADV_HUGEPAGE);
}

void DiscardPages(char* start, std::size_t bytes)
{
    ::madvise(start, bytes, MADV_DONTNEED);
}

void ReturnFreeHeapMemory()
{
    ::malloc_trim(0);
}

unsigned UsableProcessorCount()
{
    cpu_set_t cores;
    const unsigned count = ::sched_getaffinity(0, sizeof cores, &cores) == 0 ? static_cast<unsigned>(CPU_COUNT(&cores))
                                                                              : std::thread::hardware_concurrency();
    return std::max(1u, count);
}

void RunThisThreadInBackground()
{
    // On Linux a thread has its own nice value, and "process" 0 is the calling thread.
    errno = 0;
    const int niceness = ::getpriority(PRIO_PROCESS, 0);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, 0, std::min(niceness + kBackgroundNiceness, kLowestPriority));
}

std::string UserLocaleName()
{
    // The environment's variables in the order in which they override each other.
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return std::string();
}

std::string RunningExecutablePath()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

}  // namespace darvelio::platform
