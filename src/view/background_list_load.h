// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <future>
#include <string>

#include "dictionary/list_loading.h"
#include "view/lookup_state.h"

namespace darvelio {

// Reads and sorts both dictionary files on threads of its own from the moment it is
// created, so that the program can start its window meanwhile. The outcome is the
// same as loading when the lists are taken.
class BackgroundListLoad {
public:
    explicit BackgroundListLoad(std::string programDirectory);
    ~BackgroundListLoad();
    BackgroundListLoad(const BackgroundListLoad&) = delete;
    BackgroundListLoad& operator=(const BackgroundListLoad&) = delete;

    // Waits for the load, gives the lists and their counts to state, and throws the
    // load's error, if there was one, after that.
    void TakeInto(LookupState& state);

private:
    DictionaryLists lists_;
    std::exception_ptr error_;
    std::future<void> done_;
};

}  // namespace darvelio
