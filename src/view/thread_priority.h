// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace darvelio {

// Lowers the calling thread's scheduling priority (its nice value), for work beside
// the window's thread that should take the processors only where that thread leaves
// them: the start-up's loading and font set-up, which would otherwise slow the
// platform's start on a machine of few cores. Threads it starts inherit the priority.
void RunThisThreadInBackground();

}  // namespace darvelio
