// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace darvelio::bench {

using Clock = std::chrono::steady_clock;

// What one top-level window showed at one moment: its pixels, 32 bits each.
struct Frame {
    Clock::time_point shownBy;  // the latest damage of the window included in the pixels
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Watches an X server from outside, as a harness watches any program: every top-level
// window mapped after the watch began gets a damage object, and after each burst of
// drawing the window's pixels are grabbed (through shared memory). A grab is dated by
// the last damage event that arrived before it, and a grab after which further damage
// had already arrived is taken again, so a frame is never dated earlier than the
// drawing it shows. Throws std::runtime_error when the server lacks DAMAGE or MIT-SHM.
class FrameWatch {
public:
    explicit FrameWatch(const char* displayName);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // The connection's descriptor, to wait on with poll.
    int Descriptor() const;
    // Handles the events that have arrived and grabs what they changed.
    void Update();

    const std::vector<Frame>& Frames() const { return frames_; }
    // The last damage larger than smallArea pixels, if any.
    Clock::time_point LastLargeDamage() const { return lastLargeDamage_; }
    // Grabs the window of the frames as it is now.
    Frame GrabNow();
    // Gives the watched window the input focus, as a window manager would.
    void Focus();
    // Sends the watched window a press and a release of the key keysym (an X KeySym).
    void PressKey(unsigned long keysym);

    // Damage of at most this area (a blinking text cursor) doesn't count as drawing.
    static constexpr long kSmallArea = 2000;

private:
    struct Connection;
    bool Drain();  // true when the watched window was damaged
    Frame Grab();

    std::unique_ptr<Connection> x_;
    std::vector<Frame> frames_;
    Clock::time_point lastDamage_{};
    Clock::time_point lastLargeDamage_{};
};

// The number of pixels in which two frames of one window differ; all of them when
// the sizes differ.
std::size_t DifferingPixels(const Frame& a, const Frame& b);

}  // namespace darvelio::bench
