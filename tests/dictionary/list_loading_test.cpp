// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "dictionary/dictionary_error.h"
#include "dictionary/list_loading.h"
#include "dictionary/word_order.h"
#include "support/address_space.h"
#include "support/scoped_locale.h"
#include "support/temp_directory.h"

namespace darvelio {
namespace {

using testing::ScopedLocale;
using testing::TempDirectory;

// The names of the files in a directory that were opened while it was watched.
class OpenedFilesWatch {
public:
    // The descriptor is opened non-blocking so that the read loop in Opened stops once the queued
    // events are used up. An IN_OPEN watch on a directory reports each open of a file inside it
    // and gives the file's name. The watch must exist before the load, or no opens are recorded.
    explicit OpenedFilesWatch(const TempDirectory& directory)
        : descriptor_(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(descriptor_, directory.Path().c_str(), IN_OPEN);
    }
    ~OpenedFilesWatch() { close(descriptor_); }

    // Drains every queued event; with IN_NONBLOCK the read returns -1 once the queue is empty,
    // which ends the loop. The events are consumed, so a later call sees only opens made after
    // this one.
    std::set<std::string> Opened() const
    {
        std::set<std::string> names;
        // The buffer is aligned for inotify_event so that the cast below reads the header at a
        // valid alignment.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(descriptor_, buffer, sizeof buffer)) > 0;) {
            // Events have different lengths: a fixed header followed by len bytes of NUL-padded
            // name. One read may return several of them.
            for (char* p = buffer; p < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                // An event with len 0 concerns the watched directory itself and carries no name.
                if (event->len > 0)
                    names.insert(event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int descriptor_;
};

// Returns the message of a DictionaryError thrown by LoadDictionaryLists, or "" on success; any
// other exception passes through. The lists keep whatever the loader stored before it threw, so
// tests can check partial results.
std::string LoadError(const TempDirectory& directory, DictionaryLists& lists)
{
    try {
        LoadDictionaryLists(directory.DirectoryWithDelimiter(), lists);
    } catch (const DictionaryError& error) {
        return error.what();
    }
    return "";
}

// German lines end in CR LF and the Esperanto file starts with a UTF-8 byte-order mark. The sorted
// Esperanto list is "domo ;Haus", "pomo ;Apfel", so the lookup of "pomo" gives 1.
TEST(LoadDictionaryLists, LoadsAndSortsBothFilesAndStoresTheCounts)
{
    // Set the locale before loading, because the sort follows the user's collation.
    ScopedLocale scoped("de_DE.UTF-8");
    TempDirectory directory;
    directory.Write("deutsch.txt", "Hund ;hundo\r\nHaus ;domo\r\nApfel ;pomo\r\n");
    directory.Write("esperanto.txt", "\xEF\xBB\xBFpomo ;Apfel\ndomo ;Haus\n");
    DictionaryLists lists;
    EXPECT_EQ(LoadError(directory, lists), "");
    EXPECT_EQ(lists.countDeut, 3);
    EXPECT_EQ(lists.countEspa, 2);
    EXPECT_EQ(lists.deut->Entry(0), "Apfel ;pomo");
    EXPECT_EQ(lists.deut->Entry(2), "Hund ;hundo");
    EXPECT_EQ(lists.espa->Entry(0), "domo ;Haus");
    EXPECT_EQ(LookUpIndex(*lists.espa, lists.countEspa, "pomo"), 1);
}

// Another process holds an exclusive flock on a file until the holder ends.
class ExclusiveLockHolder {
public:
    // A pipe makes the constructor wait until the child has taken the lock or failed: the child
    // sends 'y' or 'n'. If pipe fails, child_ stays -1 and Locked is false.
    explicit ExclusiveLockHolder(const std::filesystem::path& path)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        // If fork fails, child_ is -1; the parent then closes the write end and its read gets
        // end-of-file, so locked_ stays false.
        child_ = fork();
        if (child_ == 0) {
            const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
            const char locked = file >= 0 && flock(file, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!write(ready[1], &locked, 1);
            // The child blocks here, holding the lock, until the destructor's SIGKILL.
            pause();
            // _exit rather than exit, so the child's copy of the test process runs no exit
            // handlers.
            _exit(0);
        }
        // The parent closes its write end so that a child dying without writing gives end-of-file
        // instead of a read that blocks for ever.
        close(ready[1]);
        char answer = 'n';
        locked_ = read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    // SIGKILL ends the child and frees its lock; waitpid reaps it before the temporary files go
    // away.
    ~ExclusiveLockHolder()
    {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }
    bool Locked() const { return locked_; }

private:
    pid_t child_ = -1;
    bool locked_ = false;
};

// Both locks are exclusive flocks held by other processes, and the load must still succeed. The
// ASSERT makes sure the locks were really taken; otherwise the test would prove nothing.
TEST(LoadDictionaryLists, ReadsFilesThatAnotherProcessHoldsLocked)
{
    ScopedLocale scoped("de_DE.UTF-8");
    TempDirectory directory;
    directory.Write("deutsch.txt", "Hund ;hundo\n");
    directory.Write("esperanto.txt", "hundo ;Hund\n");
    const ExclusiveLockHolder german(directory.Path() / "deutsch.txt");
    const ExclusiveLockHolder esperanto(directory.Path() / "esperanto.txt");
    ASSERT_TRUE(german.Locked() && esperanto.Locked());
    DictionaryLists lists;
    EXPECT_EQ(LoadError(directory, lists), "");
    EXPECT_EQ(lists.countDeut, 1);
    EXPECT_EQ(lists.countEspa, 1);
}

// The German file is loaded first. Its failure stops the load before the Esperanto file is opened,
// and the message gives the full path and the system's reason. Both counts stay 0.
TEST(LoadDictionaryLists, WithoutTheGermanFileTheEsperantoFileIsNotOpened)
{
    TempDirectory directory;
    directory.Write("esperanto.txt", "domo ;Haus\n");
    OpenedFilesWatch watch(directory);
    DictionaryLists lists;
    EXPECT_EQ(LoadError(directory, lists),
              "Unable to open file \"" + directory.DirectoryWithDelimiter() + "deutsch.txt\": No such file or directory");
    EXPECT_EQ(watch.Opened().count("esperanto.txt"), 0u);
    EXPECT_EQ(lists.countDeut, 0);
    EXPECT_EQ(lists.countEspa, 0);
    // Both lists exist, empty, and can be searched.
    EXPECT_EQ(LookUpIndex(*lists.deut, lists.countDeut, "domo"), -1);
    EXPECT_EQ(LookUpIndex(*lists.espa, lists.countEspa, "domo"), -1);
}

// When only the Esperanto file is missing, the German list is already loaded and sorted ("Haus"
// before "Hund"). The Esperanto list is empty and searchable.
TEST(LoadDictionaryLists, WithoutTheEsperantoFileTheGermanListIsComplete)
{
    ScopedLocale scoped("de_DE.UTF-8");
    TempDirectory directory;
    directory.Write("deutsch.txt", "Hund ;hundo\nHaus ;domo\n");
    OpenedFilesWatch watch(directory);
    DictionaryLists lists;
    EXPECT_EQ(LoadError(directory, lists), "Unable to open file \"" + directory.DirectoryWithDelimiter() +
                                               "esperanto.txt\": No such file or directory");
    EXPECT_EQ(watch.Opened().count("deutsch.txt"), 1u);
    EXPECT_EQ(lists.countDeut, 2);
    EXPECT_EQ(lists.deut->Entry(0), "Haus ;domo");
    EXPECT_EQ(lists.countEspa, 0);
    EXPECT_EQ(LookUpIndex(*lists.espa, lists.countEspa, "domo"), -1);
}

// Where no thread can start for the German file, it is loaded before the Esperanto
// one on the calling thread, with the same outcome.
TEST(LoadDictionaryLists, LoadsBothFilesWhereNoThreadCanStart)
{
    // The address-space limit below is lower than what AddressSanitizer reserves, so the child
    // could not run at all.
    if (testing::kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
    ScopedLocale scoped("de_DE.UTF-8");
    TempDirectory directory;
    directory.Write("deutsch.txt", "Hund ;hundo\nHaus ;domo\n");
    directory.Write("esperanto.txt", "pomo ;Apfel\ndomo ;Haus\nhundo ;Hund\n");
    // Runs in a death-test child: LimitThreadsByAddressSpace caps the address space so that no
    // thread can start. The child reports its result only through its exit code, and _Exit skips
    // destructors and exit handlers.
    const auto loadWithin = [&](std::size_t headroom) {
        testing::LimitThreadsByAddressSpace(headroom);
        DictionaryLists lists;
        const bool loaded = LoadError(directory, lists).empty() && lists.countDeut == 2 && lists.countEspa == 3 &&
                            lists.deut->Entry(0) == "Haus ;domo" && lists.espa->Entry(0) == "domo ;Haus";
        std::_Exit(loaded ? 0 : 1);
    };
    // EXPECT_EXIT runs the lambda in a child process, so the limit never touches the test process;
    // exit code 0 means every check held.
    EXPECT_EXIT(loadWithin(testing::kLimitedThreadStack / 3), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace darvelio
