// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "view/command_line.h"

namespace darvelio {

// The window's fixed client size.
inline constexpr int kWindowWidth = 850;
inline constexpr int kWindowHeight = 520;

// How long the search waits after the last change of the search text.
inline constexpr int kSearchDelayMilliseconds = 300;

// The text height every control of the window has once the program has started, and
// the row height of both lists, in pixels.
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

// Whether the program starts in the tray: asked to, and there is a tray to live in;
// without one it would run unseen.
bool StartsHidden(const CommandLine& commandLine, bool trayAvailable);

struct TrayMenuStates {
    bool showEnabled;
    bool hideEnabled;
};
// The tray menu offers to show a hidden window and to hide a shown one.
TrayMenuStates TrayMenuStatesFor(bool windowShown);

}  // namespace darvelio
