// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "view/key_commands.h"

namespace darvelio {
namespace {

// Pairs a decision with the positions DecideKey left behind, because DecideKey changes the
// Positions it is given in place.
struct Outcome {
    KeyDecision decision;
    Positions positions;
};

// Positions arrives by value, so DecideKey moves only this copy and every table row can begin from
// the same start.
Outcome Press(Key key, bool ctrlHeld, Positions positions)
{
    const KeyDecision decision = DecideKey(key, ctrlHeld, positions);
    return {decision, positions};
}

// Every field of two outcomes, each with its own message.
void ExpectSameOutcome(const Outcome& actual, const Outcome& expected)
{
    EXPECT_EQ(actual.decision.handled, expected.decision.handled);
    EXPECT_EQ(actual.decision.redraw, expected.decision.redraw);
    EXPECT_EQ(actual.decision.searchText, expected.decision.searchText);
    EXPECT_EQ(actual.decision.entryCopy, expected.decision.entryCopy);
    // The counts are compared too, so a key that changed a list's length would fail here.
    EXPECT_EQ(actual.positions.indexEspa, expected.positions.indexEspa);
    EXPECT_EQ(actual.positions.countEspa, expected.positions.countEspa);
    EXPECT_EQ(actual.positions.indexDeut, expected.positions.indexDeut);
    EXPECT_EQ(actual.positions.countDeut, expected.positions.countDeut);
}

// Named flags let the table rows read as words; !kRedraw and !kHandled stand for false.
constexpr bool kHandled = true;
constexpr bool kRedraw = true;
constexpr bool kCtrl = true;

// From Esperanto 4 of 10 and German 7 of 20: Down and Up move both lists by one. PageDown and
// PageUp move them by five, so 7 + 5 = 12 and 4 - 5 is clamped to 0. Home goes to 0, and End goes
// to each count minus one, 9 and 19. Escape also returns both lists to 0. Ctrl with C, X or V asks
// for a clipboard action with no redraw and no move, while {} marks a key left entirely to the
// search box. F1 and F2 ask for a copy but are left unhandled.
TEST(DecideKey, FollowsTheKeyTable)
{
    // Esperanto at 4 of 10, German at 7 of 20: the two lists move apart.
    const Positions start{4, 10, 7, 20};
    using A = SearchTextAction;
    using E = EntryCopy;
    struct Case {
        const char* name;
        Key key;
        bool ctrl;
        KeyDecision decision;
        std::int32_t indexEspa, indexDeut;
    };
    const Case cases[] = {
        {"Down", Key::Down, false, {kHandled, kRedraw, A::None, E::None}, 5, 8},
        {"Up", Key::Up, false, {kHandled, kRedraw, A::None, E::None}, 3, 6},
        {"PageDown", Key::PageDown, false, {kHandled, kRedraw, A::None, E::None}, 9, 12},
        {"PageUp", Key::PageUp, false, {kHandled, kRedraw, A::None, E::None}, 0, 2},
        {"Home", Key::Home, false, {kHandled, kRedraw, A::None, E::None}, 0, 0},
        {"End", Key::End, false, {kHandled, kRedraw, A::None, E::None}, 9, 19},
        {"Escape", Key::Escape, false, {kHandled, kRedraw, A::FocusAndClear, E::None}, 0, 0},
        {"Ctrl+C", Key::C, kCtrl, {kHandled, !kRedraw, A::CopyToClipboard, E::None}, 4, 7},
        {"Ctrl+X", Key::X, kCtrl, {kHandled, !kRedraw, A::CutToClipboard, E::None}, 4, 7},
        {"Ctrl+V", Key::V, kCtrl, {kHandled, !kRedraw, A::ReplaceWithClipboardText, E::None}, 4, 7},
        // Typed into the search box.
        {"C", Key::C, false, {}, 4, 7},
        {"X", Key::X, false, {}, 4, 7},
        {"V", Key::V, false, {}, 4, 7},
        // The copy is made and the key goes on.
        {"F1", Key::F1, false, {!kHandled, !kRedraw, A::None, E::Esperanto}, 4, 7},
        {"F2", Key::F2, false, {!kHandled, !kRedraw, A::None, E::German}, 4, 7},
        {"Other", Key::Other, false, {}, 4, 7},
        {"Ctrl+Other", Key::Other, kCtrl, {}, 4, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected positions keep the counts 10 and 20, since no key in the table changes a
        // list's length.
        ExpectSameOutcome(Press(c.key, c.ctrl, start), {c.decision, {c.indexEspa, 10, c.indexDeut, 20}});
    }
}

// Holding Ctrl must give the very same decision and positions for every key except C, X and V. The
// second start, with an empty Esperanto list, also runs the clamping paths.
TEST(DecideKey, CtrlChangesNothingButForCXAndV)
{
    const Key keys[] = {Key::Down, Key::Up, Key::PageDown, Key::PageUp, Key::Home,
                        Key::End,  Key::Escape, Key::F1, Key::F2, Key::Other};
    for (const Positions start : {Positions{4, 10, 7, 20}, Positions{0, 0, 3, 4}}) {
        for (const Key key : keys) {
            // The key is cast to int so that the trace can print it.
            SCOPED_TRACE(static_cast<int>(key));
            ExpectSameOutcome(Press(key, kCtrl, start), Press(key, false, start));
        }
    }
}

// Both lists given the same place, so each case checks the rule on either list.
TEST(DecideKey, KeepsEachPositionWithinItsList)
{
    struct Case {
        Key key;
        std::int32_t index, count, expected;
    };
    // PageDown stops at count - 1, so 6 + 5 = 11 becomes 9, and PageUp stops at 0, so 3 - 5
    // becomes 0. With count 0 the last index is -1: End and PageDown give -1, but Down stays at 0.
    // From -1, Down, Up and PageDown stay at -1, while PageUp and Home give 0.
    const Case cases[] = {
        {Key::PageDown, 3, 10, 8},
        {Key::PageDown, 4, 10, 9},
        {Key::PageDown, 6, 10, 9},
        {Key::PageDown, 9, 10, 9},
        {Key::PageUp, 7, 10, 2},
        {Key::PageUp, 6, 10, 1},
        {Key::PageUp, 5, 10, 0},
        {Key::PageUp, 3, 10, 0},
        {Key::Down, 8, 10, 9},
        {Key::Down, 9, 10, 9},
        {Key::Up, 1, 10, 0},
        {Key::Up, 0, 10, 0},
        // Fewer than six entries: a page down lands on the last one.
        {Key::PageDown, 0, 4, 3},
        {Key::PageDown, 2, 4, 3},
        {Key::PageDown, 0, 1, 0},
        {Key::End, 0, 1, 0},
        // Empty lists.
        {Key::Down, 0, 0, 0},
        {Key::Up, 0, 0, 0},
        {Key::PageDown, 0, 0, -1},
        {Key::PageUp, 0, 0, 0},
        {Key::Home, 0, 0, 0},
        {Key::End, 0, 0, -1},
        {Key::Escape, 0, 0, 0},
        // An empty list after a lookup or End, at -1.
        {Key::Down, -1, 0, -1},
        {Key::Up, -1, 0, -1},
        {Key::PageDown, -1, 0, -1},
        {Key::PageUp, -1, 0, 0},
        {Key::Home, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(c.key)) + " from " + std::to_string(c.index) +
                     " of " + std::to_string(c.count));
        // Both lists get the same index and count, so both results must equal the one expected
        // value.
        const Outcome outcome = Press(c.key, false, {c.index, c.count, c.index, c.count});
        EXPECT_EQ(outcome.positions.indexEspa, c.expected);
        EXPECT_EQ(outcome.positions.indexDeut, c.expected);
    }
}

// Each list is clamped by its own count. Down leaves Esperanto at 9 of 10 but moves German from 3
// to 4. PageDown from 2 takes Esperanto to 3, its last of 4, but German on to 7.
TEST(DecideKey, EachListStopsAtItsOwnEnd)
{
    // The Esperanto position at its last entry, the German one far from its end.
    Outcome down = Press(Key::Down, false, {9, 10, 3, 20});
    EXPECT_EQ(down.positions.indexEspa, 9);
    EXPECT_EQ(down.positions.indexDeut, 4);

    Outcome up = Press(Key::Up, false, {5, 10, 0, 20});
    EXPECT_EQ(up.positions.indexEspa, 4);
    EXPECT_EQ(up.positions.indexDeut, 0);

    Outcome pageDown = Press(Key::PageDown, false, {2, 4, 2, 20});
    EXPECT_EQ(pageDown.positions.indexEspa, 3);
    EXPECT_EQ(pageDown.positions.indexDeut, 7);
}

// Here one variable is passed across calls, and DecideKey updates it between them. Down after End
// and Up after Home leave both lists where they were.
TEST(DecideKey, EndThenDownAndHomeThenUpStay)
{
    Positions positions{4, 10, 7, 20};
    DecideKey(Key::End, false, positions);
    DecideKey(Key::Down, false, positions);
    EXPECT_EQ(positions.indexEspa, 9);
    EXPECT_EQ(positions.indexDeut, 19);

    DecideKey(Key::Home, false, positions);
    DecideKey(Key::Up, false, positions);
    EXPECT_EQ(positions.indexEspa, 0);
    EXPECT_EQ(positions.indexDeut, 0);
}

}  // namespace
}  // namespace darvelio
