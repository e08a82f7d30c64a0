// SPDX-License-Identifier: GPL-3.0-or-later
// darvelio_redraw_timing KEYS PROGRAM [ARGUMENT...]
// Starts PROGRAM on the X server of $DISPLAY, waits until its window has settled
// (nothing drawn but a blinking text cursor for 800 ms), gives it the input focus,
// then presses Down and Up in turns, KEYS times in all, each after the window has
// settled again (300 ms). The redraw time of a key is from just before it is sent to
// the last drawing of the window that followed it, as the X server saw it. Then the
// program is ended and one line printed:
//   redraw_median_ms=<N> redraw_max_ms=<N> keys=<N> peak_rss_kib=<N>
// Exits 1 when the program shows no window that settles within a minute, when a key
// is followed by no drawing within 10 s, or when the program crashes.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <X11/keysym.h>
#include <poll.h>

#include "frame_watch.h"
#include "spawned_program.h"

namespace {

using darvelio::bench::Clock;

constexpr auto kPatience = std::chrono::seconds(60);
constexpr auto kSettling = std::chrono::milliseconds(800);
constexpr auto kKeySettling = std::chrono::milliseconds(300);
constexpr auto kKeyPatience = std::chrono::seconds(10);

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Watches until the window's last large drawing after since lies settling back, or
// until deadline; passes the program's standard error on. The time of that drawing,
// or since when there was none.
Clock::time_point WaitSettled(darvelio::bench::FrameWatch& watch, darvelio::bench::SpawnedProgram& program,
                              Clock::time_point since, Clock::duration settling, Clock::time_point deadline)
{
    while (!program.ErrorClosed() && Clock::now() < deadline) {
        pollfd watched[] = {{watch.Descriptor(), POLLIN, 0}, {program.ErrorDescriptor(), POLLIN, 0}};
        poll(watched, 2, 10);
        watch.Update();
        for (const std::string& line : program.ReadLines())
            std::fprintf(stderr, "%s\n", line.c_str());
        const Clock::time_point drawn = watch.LastLargeDamage();
        if (drawn > since && Clock::now() - drawn >= settling)
            return drawn;
    }
    return since;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s KEYS PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const int keys = std::atoi(argv[1]);
    try {
        darvelio::bench::FrameWatch watch(std::getenv("DISPLAY"));
        const Clock::time_point start = Clock::now();
        darvelio::bench::SpawnedProgram program(argv + 2);
        if (WaitSettled(watch, program, start, kSettling, start + kPatience) == start) {
            std::fprintf(stderr, "%s: %s showed no window that settled\n", argv[0], argv[2]);
            return 1;
        }
        const Clock::time_point focused = Clock::now();
        watch.Focus();
        WaitSettled(watch, program, focused, kSettling, focused + kPatience);

        std::vector<double> redraws;
        for (int key = 0; key < keys; ++key) {
            const Clock::time_point sent = Clock::now();
            watch.PressKey(key % 2 == 0 ? XK_Down : XK_Up);
            const Clock::time_point drawn = WaitSettled(watch, program, sent, kKeySettling, sent + kKeyPatience);
            if (drawn == sent) {
                std::fprintf(stderr, "%s: no drawing followed key %d within 10 s\n", argv[0], key + 1);
                return 1;
            }
            redraws.push_back(Milliseconds(drawn - sent));
        }
        const darvelio::bench::ProgramEnd end = program.Stop();
        if (!end.EndedWell()) {
            std::fprintf(stderr, "%s: %s ended with wait status %#x\n", argv[0], argv[2], end.waitStatus);
            return 1;
        }
        std::sort(redraws.begin(), redraws.end());
        const std::size_t n = redraws.size();
        const double median = n % 2 ? redraws[n / 2] : (redraws[n / 2 - 1] + redraws[n / 2]) / 2;
        std::printf("redraw_median_ms=%.3f redraw_max_ms=%.3f keys=%zu peak_rss_kib=%ld\n", median, redraws.back(), n,
                    end.peakRssKib);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
