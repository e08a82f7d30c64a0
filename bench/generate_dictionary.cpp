// SPDX-License-Identifier: GPL-3.0-or-later
// darvelio_generate OUTPUT_DIRECTORY LINES_PER_FILE [SEED]
// Writes a large deutsch.txt and esperanto.txt for benchmarks.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string_view>

#include "dictionary_generator.h"

namespace {

// True only when from_chars reads every byte as a number that fits in 64 bits, so "12x", "", "+5"
// and an overflowing value all fail.
bool ParseNumber(std::string_view text, std::uint64_t& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv)
{
    std::uint64_t lines = 0;
    std::uint64_t seed = darvelio::bench::kDefaultSeed;
    // Line counts above UINT32_MAX are refused because the generator numbers lines in 32-bit
    // slots; a bad count or seed gives exit status 2, a failed generation 1.
    if (argc < 3 || argc > 4 || !ParseNumber(argv[2], lines) || lines > UINT32_MAX ||
        (argc == 4 && !ParseNumber(argv[3], seed))) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY LINES_PER_FILE [SEED]\n", argv[0]);
        return 2;
    }
    try {
        darvelio::bench::GenerateDictionary(argv[1], lines, seed);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
