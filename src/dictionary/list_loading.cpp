// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/list_loading.h"

#include <exception>
#include <future>
#include <system_error>

#include "dictionary/file_reading.h"

namespace darvelio {

void LoadDictionaryLists(const std::string& programDirectory, DictionaryLists& lists)
{
    lists = DictionaryLists{std::make_unique<WordList>(), std::make_unique<WordList>()};
    try {
        // The German file is opened first, so that when it can't be, the Esperanto
        // file is never opened. Then it is read and sorted on a second thread while
        // the Esperanto file is read and sorted here.
        auto germanFile = std::make_unique<OpenedFile>(programDirectory + kGermanFileName);
        const auto loadGerman = [&lists, &germanFile] { lists.deut->Load(std::move(germanFile)); };
        std::future<void> german;
        try {
            german = std::async(std::launch::async, loadGerman);
        } catch (const std::system_error&) {
            // No thread could start for it: loaded here, before the Esperanto file.
            loadGerman();
        }
        std::exception_ptr esperantoError;
        try {
            lists.espa->Load(programDirectory + kEsperantoFileName);
        } catch (...) {
            esperantoError = std::current_exception();
        }
        try {
            if (german.valid())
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
