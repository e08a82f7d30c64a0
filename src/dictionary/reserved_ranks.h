// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace darvelio {

// The two ranks that stand for no character, below those of the characters (from 2
// up, character_ranks.h), where the ranks of a text are read one after the other and
// in its sort keys:
// a character whose rank can't decide the order (and, in a key, each place after it);
inline constexpr std::uint8_t kUnknownCharacter = 0;
// past the end of the text, which sorts before every character.
inline constexpr std::uint8_t kEndOfText = 1;

}  // namespace darvelio
