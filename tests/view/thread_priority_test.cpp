// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include <sys/resource.h>

#include "view/thread_priority.h"

namespace darvelio {
namespace {

// Checks that RunThisThreadInBackground raises only the calling thread's nice value by ten, capped
// at 19, and that a thread started from it inherits that value.
TEST(ThreadPriority, ABackgroundThreadRunsTenStepsLowerAndPassesThatOnAlone)
{
    const int before = getpriority(PRIO_PROCESS, 0);
    int background = 0;
    int started = 0;
    std::thread([&] {
        RunThisThreadInBackground();
        background = getpriority(PRIO_PROCESS, 0);
        std::thread([&] { started = getpriority(PRIO_PROCESS, 0); }).join();
    }).join();
    // Starting from nice 15, 15 + 10 = 25 is capped to 19.
    EXPECT_EQ(background, std::min(before + 10, 19));
    EXPECT_EQ(started, background);
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
}

}  // namespace
}  // namespace darvelio
