// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/background_list_load.h"

#include "platform/platform.h"

namespace darvelio {

// The thread writes lists_ and error_ through this. They are declared before done_, so they exist
// before it starts. Its exceptions are caught into error_ rather than left in the future.
BackgroundListLoad::BackgroundListLoad(std::string programDirectory)
    : done_(std::async(std::launch::async, [this, directory = std::move(programDirectory)] {
          platform::RunThisThreadInBackground();
          try {
              LoadDictionaryLists(directory, lists_);
          } catch (...) {
              error_ = std::current_exception();
          }
      }))
{
}

BackgroundListLoad::~BackgroundListLoad()
{
    // After TakeInto has called get the future is no longer valid. Otherwise this waits, so the
    // thread never writes into members being destroyed.
    if (done_.valid())
        done_.wait();
}

void BackgroundListLoad::TakeInto(LookupState& state)
{
    // Whatever the load ended with, the lists are moved into state before its error is rethrown.
    done_.get();
    state.lists = std::move(lists_);
    if (error_)
        std::rethrow_exception(error_);
}

}  // namespace darvelio
