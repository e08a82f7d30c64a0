// SPDX-License-Identifier: GPL-3.0-or-later
// darvelio_startup_timing PROGRAM [ARGUMENT...]
// Starts PROGRAM on the X server of $DISPLAY and watches its window from the server,
// as a user sees it: every frame the window shows is grabbed, until its drawing has
// settled (nothing drawn but a blinking text cursor for 800 ms). The first frame that
// shows what the settled window shows is the moment the program is ready. Then the
// program is ended and one line printed:
//   first_frame_ms=<that frame, from just before the start> first_paint_ms=<the first
//   frame of all> frames=<frames grabbed> reported_ms=<the program's own report, or -1>
//   cpu_ms=<until it ended> peak_rss_kib=<N> deutsch=<N> esperanto=<N>
// The program's own report is the line Darvelio prints to standard error when
// DARVELIO_REPORT_STARTUP is set,
//   darvelio-first-results <microseconds since the epoch> <German entries> <Esperanto entries>
// (entries are -1 without it). Other lines of its standard error are passed on. With
// DARVELIO_FRAMES_DIRECTORY set, every frame is written there as a PPM image. Exits
// 1 when the program ends or crashes before it has settled, shows no window within a
// minute, or crashes afterwards.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <poll.h>
#include <time.h>

#include "frame_watch.h"
#include "spawned_program.h"

namespace {

using darvelio::bench::Clock;
using darvelio::bench::Frame;

constexpr auto kPatience = std::chrono::seconds(60);
constexpr auto kSettling = std::chrono::milliseconds(800);
// A frame shows the settled window when it differs from it in a text cursor at most.
constexpr std::size_t kCursorPixels = 200;

struct Report {
    bool given = false;
    double epochMilliseconds = 0;
    int german = -1;
    int esperanto = -1;
};

bool ParseReport(const std::string& line, Report& report)
{
    long long microseconds = 0;
    int end = 0;
    if (std::sscanf(line.c_str(), "darvelio-first-results %lld %d %d%n", &microseconds, &report.german,
                    &report.esperanto, &end) != 3 ||
        static_cast<std::size_t>(end) != line.size())
        return false;
    report.given = true;
    report.epochMilliseconds = static_cast<double>(microseconds) / 1e3;
    return true;
}

double EpochMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// frame-<number>-<milliseconds>.ppm in directory.
void WriteFrame(const std::string& directory, std::size_t number, double milliseconds, const Frame& frame)
{
    char name[64];
    std::snprintf(name, sizeof name, "/frame-%02zu-%07.1fms.ppm", number, milliseconds);
    std::FILE* file = std::fopen((directory + name).c_str(), "wb");
    if (!file)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", frame.width, frame.height);
    for (const std::uint32_t pixel : frame.pixels) {
        const unsigned char rgb[] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                     static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    try {
        darvelio::bench::FrameWatch watch(std::getenv("DISPLAY"));
        const double startEpoch = EpochMilliseconds();
        const Clock::time_point start = Clock::now();
        darvelio::bench::SpawnedProgram program(argv + 1);
        const Clock::time_point deadline = start + kPatience;

        Report report;
        bool settled = false;
        while (!settled && !program.ErrorClosed() && Clock::now() < deadline) {
            pollfd watched[] = {{watch.Descriptor(), POLLIN, 0}, {program.ErrorDescriptor(), POLLIN, 0}};
            poll(watched, 2, 20);
            watch.Update();
            for (const std::string& line : program.ReadLines()) {
                if (!ParseReport(line, report))
                    std::fprintf(stderr, "%s\n", line.c_str());
            }
            if (!watch.Frames().empty()) {
                const Clock::time_point drawn = std::max(watch.LastLargeDamage(), watch.Frames().front().shownBy);
                settled = Clock::now() - drawn >= kSettling;
            }
        }
        const Frame settledFrame = settled ? watch.GrabNow() : Frame();
        const darvelio::bench::ProgramEnd end = program.Stop();
        if (!settled || settledFrame.pixels.empty()) {
            std::fprintf(stderr, "%s: %s showed no window that settled\n", argv[0], argv[1]);
            return 1;
        }
        if (!end.EndedWell()) {
            std::fprintf(stderr, "%s: %s ended with wait status %#x\n", argv[0], argv[1], end.waitStatus);
            return 1;
        }

        if (const char* directory = std::getenv("DARVELIO_FRAMES_DIRECTORY")) {
            for (std::size_t i = 0; i < watch.Frames().size(); ++i)
                WriteFrame(directory, i, Milliseconds(watch.Frames()[i].shownBy - start), watch.Frames()[i]);
            WriteFrame(directory, watch.Frames().size(), Milliseconds(settledFrame.shownBy - start), settledFrame);
        }
        const Frame* ready = nullptr;
        for (const Frame& frame : watch.Frames()) {
            if (darvelio::bench::DifferingPixels(frame, settledFrame) <= kCursorPixels) {
                ready = &frame;
                break;
            }
        }
        if (!ready) {
            std::fprintf(stderr, "%s: no frame of %s showed its settled window\n", argv[0], argv[1]);
            return 1;
        }
        std::printf("first_frame_ms=%.3f first_paint_ms=%.3f frames=%zu reported_ms=%.3f cpu_ms=%.1f peak_rss_kib=%ld "
                    "deutsch=%d esperanto=%d\n",
                    Milliseconds(ready->shownBy - start), Milliseconds(watch.Frames().front().shownBy - start),
                    watch.Frames().size(), report.given ? report.epochMilliseconds - startEpoch : -1.0,
                    end.cpuMilliseconds, end.peakRssKib, report.german, report.esperanto);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
