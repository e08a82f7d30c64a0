// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/thread_priority.h"

#include <algorithm>
#include <cerrno>

#include <sys/resource.h>

namespace darvelio {

namespace {

// Ten steps below the thread's priority: about a tenth of the processor time of a
// thread at that priority where both want it.
constexpr int kBackgroundNiceness = 10;
constexpr int kLowestPriority = 19;

}  // namespace

void RunThisThreadInBackground()
{
    // On Linux a thread has its own nice value, and "process" 0 is the calling thread.
    // A failure leaves the thread as it was, which only costs time.
    errno = 0;
    const int niceness = ::getpriority(PRIO_PROCESS, 0);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, 0, std::min(niceness + kBackgroundNiceness, kLowestPriority));
}

}  // namespace darvelio
