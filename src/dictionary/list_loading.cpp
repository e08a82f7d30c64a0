// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/list_loading.h"

#include <exception>
#include <future>

#include <sys/stat.h>

#include "dictionary/file_reading.h"

namespace darvelio {

namespace {

// Files that together take fewer bytes are read and sorted one after the other on
// the calling thread: in a few milliseconds, and without taking a second core from
// the window's start beside them.
constexpr std::size_t kSmallFiles = std::size_t{4} << 20;

std::size_t SizeOf(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) : 0;
}

}  // namespace

void LoadDictionaryLists(const std::string& programDirectory, DictionaryLists& lists)
{
    lists = DictionaryLists{std::make_unique<WordList>(), std::make_unique<WordList>()};
    try {
        // The German file is opened first, so that when it can't be, the Esperanto
        // file is never opened. Then it is read and sorted on a second thread while
        // the Esperanto file is read and sorted here; small files one after the other.
        auto germanFile = std::make_unique<OpenedFile>(programDirectory + kGermanFileName);
        const bool small = germanFile->Size() + SizeOf(programDirectory + kEsperantoFileName) < kSmallFiles;
        auto german = std::async(small ? std::launch::deferred : std::launch::async,
                                 [&lists, file = std::move(germanFile)]() mutable {
                                     lists.deut->LoadSortedFromFile(std::move(file));
                                 });
        if (small)
            german.wait();
        std::exception_ptr esperantoError;
        try {
            lists.espa->LoadSortedFromFile(programDirectory + kEsperantoFileName);
        } catch (...) {
            esperantoError = std::current_exception();
        }
        try {
            german.get();
        } catch (...) {
            // As if loaded one after the other: nothing of the Esperanto file is kept.
            *lists.espa = WordList();
            throw;
        }
        lists.countDeut = lists.deut->Count();
        if (esperantoError)
            std::rethrow_exception(esperantoError);
        lists.countEspa = lists.espa->Count();
    } catch (...) {
        // A list that was not loaded stays empty, and lookups can search it.
        for (WordList* list : {lists.deut.get(), lists.espa.get()}) {
            if (!list->Sorted())
                *list = WordList();
            list->MarkEmptySorted();
        }
        throw;
    }
}

}  // namespace darvelio
