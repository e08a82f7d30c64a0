// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace darvelio {

// When DARVELIO_REPORT_STARTUP is set, prints once to stderr, in the event loop's turn
// after the window was first shown with its first results filled in: "darvelio-first-results
// <microseconds since the epoch> <German entries> <Esperanto entries>". The line marks
// the results in the window, not on the screen: the window's first frame comes after
// it (on an X server some tens of milliseconds later). Prints nothing otherwise.
void ReportFirstResultsOnce(std::int32_t countDeut, std::int32_t countEspa);

}  // namespace darvelio
