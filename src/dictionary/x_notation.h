// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace darvelio {

// Rewrites the Esperanto letters ĉ ĝ ĥ ĵ ŝ ŭ (small and capital) into x-notation
// ("cx", "Cx", ...), byte for byte; every other byte stays as it is.
std::string ToXNotation(std::string_view word);

// The way back, for text that is read out rather than searched: "cx" or "cX" becomes ĉ,
// "Cx" or "CX" becomes Ĉ, and so on; every other byte stays as it is.
std::string FromXNotation(std::string_view text);

}  // namespace darvelio
