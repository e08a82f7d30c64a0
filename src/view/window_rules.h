#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace darvelio {

inline constexpr int kWindowWidth = 850;
inline constexpr int kWindowHeight = 520;

struct WindowSize {
    int width;
    int height;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The height is always 520 and the width at least 850.
WindowSize ApplySizeRule(WindowSize size);

// True when one argument (program path not included) is "-hide", "--hide" or
// "--hide=<anything>", letter case exact.
bool HasHideOption(const std::vector<std::string>& arguments);

// Whether the program starts in the tray: asked to, and there is a tray to live in;
// without one it would run unseen.
bool StartsHidden(const std::vector<std::string>& arguments, bool trayAvailable);

struct TrayMenuStates {
    bool showEnabled;
    bool hideEnabled;
};
TrayMenuStates TrayMenuStatesFor(bool windowShown);

}  // namespace darvelio
