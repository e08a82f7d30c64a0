// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace darvelio {

enum class Key { Down, Up, PageDown, PageUp, Home, End, Escape, C, X, V, F1, F2, Other };

enum class SearchTextAction {
    None,
    CopyToClipboard,           // Ctrl+C
    CutToClipboard,            // Ctrl+X: copy, then empty the search box
    ReplaceWithClipboardText,  // Ctrl+V, when the clipboard holds text
    FocusAndClear,             // Escape
};

enum class EntryCopy { None, Esperanto, German };  // F1, F2

struct KeyDecision {
    bool handled = false;  // the key goes no further than the window
    bool redraw = false;
    SearchTextAction searchText = SearchTextAction::None;
    EntryCopy entryCopy = EntryCopy::None;
};

struct Positions {
    std::int32_t indexEspa;
    std::int32_t countEspa;
    std::int32_t indexDeut;
    std::int32_t countDeut;
};

// Decides what a key press does and moves both positions (each within its own list)
// for the navigation keys and Escape. Only Ctrl among the modifiers matters, and only
// for C, X and V.
KeyDecision DecideKey(Key key, bool ctrlHeld, Positions& positions);

// The position rules of the navigation keys for one list.
std::int32_t MoveDown(std::int32_t index, std::int32_t count);
std::int32_t MoveUp(std::int32_t index);
std::int32_t MovePageDown(std::int32_t index, std::int32_t count);
std::int32_t MovePageUp(std::int32_t index);

}  // namespace darvelio
