// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace darvelio {

// When DARVELIO_REPORT_STARTUP is set, prints once to stderr, as the first result
// windows have been drawn: "darvelio-first-results <microseconds since the epoch>
// <German entries> <Esperanto entries>". Prints nothing otherwise.
void ReportFirstResultsOnce(std::int32_t countDeut, std::int32_t countEspa);

}  // namespace darvelio
