// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace darvelio::bench {

inline constexpr std::uint64_t kDefaultSeed = 1;

// Writes deutsch.txt and esperanto.txt with linesPerFile lines each into directory
// (created when missing). The German file holds German headwords from the system's
// German word list with one to three Esperanto translations, the Esperanto file
// Esperanto headwords in x-notation with one to three German translations. The
// headwords cycle through a shuffled word list, so that a word repeats, with other
// translations, once the lines outnumber the words; the lines are shuffled. The
// same seed gives the same files. Throws std::runtime_error on a read or write error.
void GenerateDictionary(const std::filesystem::path& directory, std::size_t linesPerFile,
                        std::uint64_t seed = kDefaultSeed);

}  // namespace darvelio::bench
