// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace darvelio {

// While the platform starts: if it cannot reach a display, the program says so in one
// line on standard error and ends with exit code 1, instead of Qt's abort with its
// advice to reinstall. EndDisplayWatch hands Qt's messages back once the platform is up.
void WatchDisplayConnection(const char* programName);
void EndDisplayWatch();

}  // namespace darvelio
