#pragma once

#include <string>
#include <string_view>

namespace darvelio {

// Rewrites the Esperanto letters ĉ ĝ ĥ ĵ ŝ ŭ (small and capital) into x-notation
// ("cx", "Cx", ...), byte for byte; every other byte stays as it is.
std::string ToXNotation(std::string_view word);

}  // namespace darvelio
