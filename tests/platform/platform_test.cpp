// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>

#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/platform.h"
#include "support/temp_directory.h"

namespace darvelio::platform {
namespace {

using darvelio::testing::TempDirectory;

// Counts the entries of /proc/self/fd, which include the descriptor the iterator holds open while
// it lists them; every call counts that one too, so a difference between two calls still measures
// what the code under test keeps open.
std::size_t OpenDescriptors()
{
    const std::filesystem::directory_iterator descriptors("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(descriptors), end(descriptors)));
}

TEST(ReadOnlyFile, ReadsARegularFileToItsEndInPieces)
{
    const TempDirectory directory;
    // 10000 bytes take three reads of the 4096-byte buffer (4096, 4096, 1808) and then a fourth
    // that gives 0; the empty case gets 0 on its first read.
    std::string large(10000, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>('a' + i % 26);
    for (const std::string& content : {std::string(), std::string("x"), large}) {
        const std::string path = directory.Write("list.txt", content);
        ReadOnlyFile file;
        ASSERT_EQ(file.Open(path), 0) << content.size();
        EXPECT_EQ(file.Size(), content.size());
        std::string read;
        char buffer[4096];
        std::size_t got = 0;
        // The loop stops on the first read that yields no bytes, so a Read that returned 0 before
        // the end would show up as a shorter result.
        do {
            ASSERT_EQ(file.Read(buffer, sizeof buffer, got), 0);
            read.append(buffer, got);
        } while (got > 0);
        EXPECT_EQ(read, content);
        // Reading again past the end is no error and still gives 0 bytes.
        EXPECT_EQ(file.Read(buffer, sizeof buffer, got), 0);
        EXPECT_EQ(got, 0u) << "a read after the end";
    }
}

TEST(ReadOnlyFile, TakesOnlyARegularFileAndKeepsNoDescriptorOfARefusedOne)
{
    const TempDirectory directory;
    const std::string pipe = (directory.Path() / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    struct Case { std::string path; int error; };
    // Opening a FIFO for reading normally blocks until a writer appears, so this case also shows
    // that Open does not block; /dev/zero is not a regular file and is refused the same way.
    const Case cases[] = {
        {(directory.Path() / "missing.txt").string(), ENOENT},
        {directory.Path().string(), EISDIR},
        {pipe, EINVAL},  // without a writer: the open must not wait for one
        {"/dev/zero", EINVAL},
    };
    // Taken after the FIFO exists and before any Open, so each refused Open has to leave the count
    // exactly as it was.
    const std::size_t before = OpenDescriptors();
    for (const Case& c : cases) {
        ReadOnlyFile file;
        EXPECT_EQ(file.Open(c.path), c.error) << c.path;
        EXPECT_EQ(OpenDescriptors(), before) << c.path;
    }
    {
        ReadOnlyFile file;
        ASSERT_EQ(file.Open(directory.Write("list.txt", "a\n")), 0);
        // The accepted file holds one descriptor until the object is destroyed at the end of this
        // block, as the check after the block shows.
        EXPECT_EQ(OpenDescriptors(), before + 1);
    }
    EXPECT_EQ(OpenDescriptors(), before) << "a file open at its end";
}

TEST(ReservedMemory, StartsOnTheAlignmentAndIsWritableToItsEnd)
{
    constexpr std::size_t kAlignment = std::size_t{2} << 20;
    // 3 << 13 is 24576 bytes, far below the 2 MiB alignment; 5 MiB + 8 KiB is not a multiple of
    // it, so the alignment cannot come from the size.
    for (const std::size_t bytes : {std::size_t{3} << 13, (std::size_t{5} << 20) + (std::size_t{1} << 13)}) {
        char* start = ReserveMemory(bytes, kAlignment);
        ASSERT_NE(start, nullptr) << bytes;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(start) % kAlignment, 0u) << bytes;
        // Writing the first and the last byte shows that the whole range is mapped writable.
        start[0] = 1;
        start[bytes - 1] = 2;
        EXPECT_EQ(start[0] + start[bytes - 1], 3);
        ReleaseMemory(start, bytes);
    }
}

TEST(ReservedMemory, DiscardedPagesReadAsZerosAndTheOthersKeepTheirBytes)
{
    constexpr std::size_t kPiece = std::size_t{8} << 10;
    char* start = ReserveMemory(3 * kPiece, kPiece);
    ASSERT_NE(start, nullptr);
    // Every byte is set to 0x5A so that only the discarded middle piece can read back as zeros.
    std::memset(start, 0x5A, 3 * kPiece);
    DiscardPages(start + kPiece, kPiece);
    EXPECT_EQ(std::count(start, start + kPiece, 0x5A), static_cast<std::ptrdiff_t>(kPiece));
    EXPECT_EQ(std::count(start + kPiece, start + 2 * kPiece, 0), static_cast<std::ptrdiff_t>(kPiece));
    EXPECT_EQ(std::count(start + 2 * kPiece, start + 3 * kPiece, 0x5A), static_cast<std::ptrdiff_t>(kPiece));
    ReleaseMemory(start, 3 * kPiece);
}

TEST(UsableProcessorCount, CountsOnlyTheProcessorsThisThreadMayRunOn)
{
    EXPECT_GE(UsableProcessorCount(), 1u);
    unsigned confined = 0;
    // The affinity is changed on a thread of its own, because sched_getaffinity and
    // sched_setaffinity with id 0 act on the calling thread; the test's own thread keeps its full
    // set.
    std::thread([&] {
        cpu_set_t cores;
        ASSERT_EQ(::sched_getaffinity(0, sizeof cores, &cores), 0);
        int first = 0;
        // The set of a running thread is never empty, so this finds its lowest processor and ends.
        while (!CPU_ISSET(first, &cores))
            ++first;
        CPU_ZERO(&cores);
        CPU_SET(first, &cores);
        ASSERT_EQ(::sched_setaffinity(0, sizeof cores, &cores), 0);
        confined = UsableProcessorCount();
    }).join();
    EXPECT_EQ(confined, 1u);
}

TEST(ThreadPriority, ABackgroundThreadRunsTenStepsLowerAndPassesThatOnAlone)
{
    const int before = getpriority(PRIO_PROCESS, 0);
    int background = 0;
    int started = 0;
    std::thread([&] {
        RunThisThreadInBackground();
        background = getpriority(PRIO_PROCESS, 0);
        // On Linux the nice value belongs to each thread and a new thread inherits it, so a thread
        // started from the background one shows the same value.
        std::thread([&] { started = getpriority(PRIO_PROCESS, 0); }).join();
    }).join();
    // The nice value is raised by 10 and capped at 19, the highest Linux allows; a thread starting
    // at 12, for example, ends at 19.
    EXPECT_EQ(background, std::min(before + 10, 19));
    EXPECT_EQ(started, background);
    // The calling thread's own value is unchanged.
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
}

TEST(RunningExecutablePath, FollowsTheExecutableNotTheWorkingDirectory)
{
    const std::string before = RunningExecutablePath();
    const TempDirectory elsewhere;
    const auto previous = std::filesystem::current_path();
    // The working directory is changed between the two calls and restored before the checks, so a
    // path found relative to it would differ.
    std::filesystem::current_path(elsewhere.Path());
    const std::string after = RunningExecutablePath();
    std::filesystem::current_path(previous);
    EXPECT_EQ(before, after);
    EXPECT_EQ(std::filesystem::path(after).filename(), "platform_tests");
    EXPECT_TRUE(std::filesystem::is_regular_file(after)) << after;
}

}  // namespace
}  // namespace darvelio::platform
