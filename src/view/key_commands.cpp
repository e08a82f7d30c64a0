// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/key_commands.h"

namespace darvelio {

namespace {

// Rows of a result window that a page step moves by, and the distance from the end
// below which a page step lands on the last entry.
constexpr std::int32_t kPageStep = 5;
constexpr std::int32_t kPageMargin = 6;

// Applies the same move to both result windows, each against its own count of entries.
template <typename Move>
void MoveBoth(Positions& positions, Move move)
{
    positions.indexEspa = move(positions.indexEspa, positions.countEspa);
    positions.indexDeut = move(positions.indexDeut, positions.countDeut);
}

// A navigation key is consumed and the result windows are redrawn.
KeyDecision Navigated()
{
    KeyDecision decision;
    decision.handled = true;
    decision.redraw = true;
    return decision;
}

KeyDecision SearchTextCommand(SearchTextAction action)
{
    KeyDecision decision;
    decision.handled = true;
    decision.searchText = action;
    return decision;
}

KeyDecision EntryCopyCommand(EntryCopy copy)
{
    KeyDecision decision;
    decision.entryCopy = copy;  // not handled: the key goes on
    return decision;
}

}  // namespace

// At the last entry the index stays put. With a count of 0, index 0 is not below -1, so it stays
// 0.
std::int32_t MoveDown(std::int32_t index, std::int32_t count)
{
    return index < count - 1 ? index + 1 : index;
}

std::int32_t MoveUp(std::int32_t index)
{
    return index > 0 ? index - 1 : index;
}

std::int32_t MovePageDown(std::int32_t index, std::int32_t count)
{
    // A margin one more than the step keeps the step at or below count-2. Example with count 20:
    // index 13 goes to 18, while index 14 lands on 19, the last entry. An empty list (count 0)
    // gives -1, as End does.
    return index < count - kPageMargin ? index + kPageStep : count - 1;
}

std::int32_t MovePageUp(std::int32_t index)
{
    // Index 6 goes to 1; any index up to 5 lands on 0.
    return index > kPageStep ? index - kPageStep : 0;
}

// Only the navigation keys and Escape change positions. The copy keys and the Ctrl letters leave
// them as they are.
KeyDecision DecideKey(Key key, bool ctrlHeld, Positions& positions)
{
    switch (key) {
    case Key::Down:
        MoveBoth(positions, [](std::int32_t index, std::int32_t count) { return MoveDown(index, count); });
        return Navigated();
    case Key::Up:
        MoveBoth(positions, [](std::int32_t index, std::int32_t) { return MoveUp(index); });
        return Navigated();
    case Key::PageDown:
        MoveBoth(positions, [](std::int32_t index, std::int32_t count) { return MovePageDown(index, count); });
        return Navigated();
    case Key::PageUp:
        MoveBoth(positions, [](std::int32_t index, std::int32_t) { return MovePageUp(index); });
        return Navigated();
    case Key::Home:
        MoveBoth(positions, [](std::int32_t, std::int32_t) { return std::int32_t{0}; });
        return Navigated();
    case Key::End:
        MoveBoth(positions, [](std::int32_t, std::int32_t count) { return count - 1; });
        return Navigated();
    // Escape puts both windows back on their first entry and also asks for the search box to be
    // focused and emptied.
    case Key::Escape: {
        MoveBoth(positions, [](std::int32_t, std::int32_t) { return std::int32_t{0}; });
        KeyDecision decision = Navigated();
        decision.searchText = SearchTextAction::FocusAndClear;
        return decision;
    }
    case Key::C:
        // Without Ctrl the letter gives an empty decision, which is not handled.
        return ctrlHeld ? SearchTextCommand(SearchTextAction::CopyToClipboard) : KeyDecision{};
    case Key::X:
        return ctrlHeld ? SearchTextCommand(SearchTextAction::CutToClipboard) : KeyDecision{};
    case Key::V:
        return ctrlHeld ? SearchTextCommand(SearchTextAction::ReplaceWithClipboardText) : KeyDecision{};
    case Key::F1:
        return EntryCopyCommand(EntryCopy::Esperanto);
    case Key::F2:
        return EntryCopyCommand(EntryCopy::German);
    case Key::Other:
        break;
    }
    // Key::Other ends here with nothing handled, nothing redrawn and nothing to do with the search
    // text.
    return KeyDecision{};
}

}  // namespace darvelio
