// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace darvelio::bench {

// The whole file's bytes; throws std::runtime_error when it can't be read.
std::string ReadTextFile(const std::filesystem::path& path);

// The lines of text, split at LF and without it; a final LF ends the last line.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace darvelio::bench
