// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "view/command_line.h"

namespace darvelio {

// The window's fixed client size.
inline constexpr int kWindowWidth = 850;
inline constexpr int kWindowHeight = 520;

// How long the search waits after the last change of the search text.
inline constexpr int kSearchDelayMilliseconds = 300;

// The font every control of the window has once the program has started (a family
// name that fontconfig resolves to the system's sans-serif face), its text height and
// the row height of both lists, in pixels.
inline constexpr const char* kStartUpFontFamily = "Sans";
inline constexpr int kStartUpFontPixels = 16;
inline constexpr int kListRowPixels = 22;
// A result window shows six entries, the current one in row 2.
inline constexpr int kResultRows = 6;
inline constexpr int kCurrentRow = 2;

// The most characters of an entry's text that a row or a memo of a result window is
// given. A row 400 px wide shows some 130 of the narrowest characters at that height,
// a memo of 400 x 134 px some 1000, so twice that fills both; an entry of megabytes
// then costs no more to show than one that fills the window, whose text layout is
// most of a redraw.
inline constexpr std::size_t kShownTextCharacters = 2048;

struct WindowSize {
    int width;
    int height;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The height is always 520 and the width at least 850.
WindowSize ApplySizeRule(WindowSize size);

// Whether the command line asks to start in the tray: the option "hide", and no word
// to look up, which is to be shown.
bool AsksToStartInTray(const CommandLine& commandLine);

// Whether the window may be hidden: only into a tray, from which the user can bring it
// back. Without one the program would run unseen, so a window that is hidden while no
// tray is there is shown again.
bool MayHide(bool trayAvailable);

// Whether the program starts in the tray: asked to, and it may hide.
bool StartsHidden(const CommandLine& commandLine, bool trayAvailable);

// Whether the user sees the window: shown and not minimised. A minimised window counts
// as one to show, as a hidden one does: a click on the tray icon brings it back, and the
// tray menu offers to show it; only a window on screen is hidden by a click.
bool WindowOnScreen(bool visible, bool minimised);

struct TrayMenuStates {
    bool showEnabled;
    bool hideEnabled;
};
// The tray menu offers to show a window that is not on screen and to hide one that is.
TrayMenuStates TrayMenuStatesFor(bool windowOnScreen);

struct ScreenPoint {
    int x;
    int y;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenArea {
    int x;
    int y;
    int width;
    int height;
    bool Contains(ScreenPoint point) const;
};

// The monitor the window is shown on: the one under the pointer, else the primary one
// (none when primary is not among them). Centring on the span of all monitors would split the
// window between them, or put part of it where no monitor shows it.
std::optional<std::size_t> MonitorForWindow(const std::vector<ScreenArea>& monitors, std::size_t primary,
                                            ScreenPoint pointer);

// Where the top-left corner of a frame of that size goes to be centred in the area (a
// monitor's part that panels leave free). A frame wider or higher than the area starts
// at the area's left or top edge: its title bar stays on screen, where it can be taken.
ScreenPoint CentredFramePosition(const ScreenArea& area, WindowSize frame);

}  // namespace darvelio
