// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/list_loading.h"

#include <exception>
#include <future>

#include "dictionary/file_reading.h"
#include "dictionary/word_order.h"

namespace darvelio {

namespace {

void ReadAndSortFile(const std::string& path, WordList& list)
{
    list.LoadFromFile(path);
    SortEntries(list);
}

}  // namespace

void LoadDictionaryLists(const std::string& programDirectory, DictionaryLists& lists)
{
    lists = DictionaryLists{std::make_unique<WordList>(), std::make_unique<WordList>()};
    try {
        const std::string germanPath = programDirectory + kGermanFileName;
        ByteBuffer germanBytes = OpenedFile(germanPath).ReadAll();
        // Once the German file has been read, its lines are split and sorted on a
        // second thread while the Esperanto file is read and sorted here.
        auto german = std::async(std::launch::async, [&] {
            lists.deut->LoadFromFileBytes(std::move(germanBytes), germanPath);
            SortEntries(*lists.deut);
        });
        std::exception_ptr esperantoError;
        try {
            ReadAndSortFile(programDirectory + kEsperantoFileName, *lists.espa);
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
