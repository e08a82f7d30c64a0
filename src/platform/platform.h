// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program asks of the operating system beyond the C++ standard library. Each
// system has one file that implements all of it (linux.cpp); a port to another system
// adds such a file and changes nothing else. Errors are errno values (EISDIR, EINVAL,
// ...) on every system, which std::strerror describes.

#include <cstddef>
#include <cstdint>
#include <string>

namespace darvelio::platform {

// A regular file opened for reading from its start to its end. Closed on every path.
class ReadOnlyFile {
public:
    ReadOnlyFile() = default;
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Opens path without blocking (a named pipe can't hold the open up) and without a
    // lock (the file is read as any reader reads it, also while another process holds
    // a lock on it). Only a regular file is taken: EISDIR for a directory, EINVAL for
    // anything else, as a pipe or a device may never end. Gives 0 or the error.
    int Open(const std::string& path);
    // The file's size when it was opened.
    std::size_t Size() const { return size_; }
    // Reads the next bytes, at most capacity of them, into buffer; got is 0 at the end
    // of the file. Gives 0 or the error.
    int Read(char* buffer, std::size_t capacity, std::size_t& got);

private:
    std::intptr_t handle_ = -1;  // the system's handle of the open file; -1 while none is open
    std::size_t size_ = 0;
};

// Reserves bytes of address space for reading and writing, starting at a multiple of
// alignment (a power of two), whose pages the system provides only as they are first
// touched. Null where the system has no room for it.
char* ReserveMemory(std::size_t bytes, std::size_t alignment);
// Gives back what ReserveMemory gave, with the same size.
void ReleaseMemory(char* start, std::size_t bytes);
// Asks for reserved memory to be provided in huge pages where the system has them.
void PreferHugePages(char* start, std::size_t bytes);
// Returns the pages of reserved memory to the system; it reads as zeros afterwards.
void DiscardPages(char* start, std::size_t bytes);
// Returns the free memory of the heap to the system, as far as the allocator keeps it
// (an allocator may keep the memory that an ended thread freed for the rest of the run).
void ReturnFreeHeapMemory();

// The processors this process may run on, which a container or a processor mask can
// make fewer than the machine's; at least 1.
unsigned UsableProcessorCount();

// Lowers the calling thread's scheduling priority, for work beside the window's
// thread that should take the processors only where that thread leaves them: the
// start-up's loading and font set-up, which would otherwise slow the platform's start
// on a machine of few cores. Threads it starts inherit the priority. A failure leaves
// the thread as it was, which only costs time.
void RunThisThreadInBackground();

// The user's locale for the order of text as the system names it: a POSIX name such
// as "de_DE.UTF-8@euro" or a BCP 47 tag such as "de-DE"; empty where none is set.
std::string UserLocaleName();

// The full, real path of the running executable as the system reports it.
std::string RunningExecutablePath();

// Asks for the memory at address to be brought into the cache, ahead of a read of it.
inline void Prefetch(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    static_cast<void>(address);
#endif
}

}  // namespace darvelio::platform
