// SPDX-License-Identifier: GPL-3.0-or-later
// darvelio_startup_timing PROGRAM [ARGUMENT...]
// Starts PROGRAM, waits for the line it prints to standard error once its first
// results are drawn,
//   darvelio-first-results <microseconds since the epoch> <German entries> <Esperanto entries>
// then ends it and prints one line:
//   first_results_ms=<from just before the start> cpu_ms=<until it ended> peak_rss_kib=<N>
//   deutsch=<N> esperanto=<N>
// The other lines of its standard error are passed on. Exits 1 when the program ends
// or crashes before that line, stays silent for a minute, or crashes afterwards.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include "spawned_program.h"

namespace {

constexpr auto kPatience = std::chrono::seconds(60);

struct FirstResults {
    long long epochMicroseconds = 0;
    int german = 0;
    int esperanto = 0;
};

bool ParseFirstResults(const std::string& line, FirstResults& report)
{
    int end = 0;
    return std::sscanf(line.c_str(), "darvelio-first-results %lld %d %d%n", &report.epochMicroseconds, &report.german,
                       &report.esperanto, &end) == 3 &&
           static_cast<std::size_t>(end) == line.size();
}

double RealtimeMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

bool EndedWell(const darvelio::bench::ProgramEnd& end)
{
    if (WIFEXITED(end.waitStatus))
        return WEXITSTATUS(end.waitStatus) == 0;
    const int signal = WTERMSIG(end.waitStatus);
    return end.endedByStop && (signal == SIGTERM || signal == SIGKILL);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    try {
        const double startMicroseconds = RealtimeMicroseconds();
        darvelio::bench::SpawnedProgram program(argv + 1);
        const auto deadline = std::chrono::steady_clock::now() + kPatience;

        FirstResults report;
        bool reported = false;
        while (!reported) {
            const auto line = program.NextLine(deadline);
            if (!line)
                break;
            reported = ParseFirstResults(*line, report);
            if (!reported)
                std::fprintf(stderr, "%s\n", line->c_str());
        }
        const darvelio::bench::ProgramEnd end = program.Stop();
        if (!reported) {
            std::fprintf(stderr, "%s: %s drew no first results\n", argv[0], argv[1]);
            return 1;
        }
        if (!EndedWell(end)) {
            std::fprintf(stderr, "%s: %s ended with wait status %#x\n", argv[0], argv[1], end.waitStatus);
            return 1;
        }
        std::printf("first_results_ms=%.3f cpu_ms=%.1f peak_rss_kib=%ld deutsch=%d esperanto=%d\n",
                    (static_cast<double>(report.epochMicroseconds) - startMicroseconds) / 1e3, end.cpuMilliseconds,
                    end.peakRssKib, report.german, report.esperanto);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
