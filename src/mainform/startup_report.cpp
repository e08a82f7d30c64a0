// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform/startup_report.h"

#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace darvelio {

void ReportFirstResultsOnce(std::int32_t countDeut, std::int32_t countEspa)
{
    static bool reported = false;
    if (reported || !std::getenv("DARVELIO_REPORT_STARTUP"))
        return;
    reported = true;
    // Written from the event loop's next turn, once the window's show has been handled;
    // its first frame is drawn and reaches the X server after that, so the benchmarks
    // take their figures from the frames and keep this line as a report of its own.
    QTimer::singleShot(0, [countDeut, countEspa] {
        const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        std::fprintf(stderr, "darvelio-first-results %lld %d %d\n", static_cast<long long>(now.count()), countDeut,
                     countEspa);
        std::fflush(stderr);
    });
}

}  // namespace darvelio
