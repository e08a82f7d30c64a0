// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace darvelio {

// True when one argument (program path not included) is "-hide", "--hide" or
// "--hide=<anything>", letter case exact.
bool HasHideOption(const std::vector<std::string>& arguments);

// What the program is asked to print instead of starting: an argument that is exactly
// "--version" or "--help" (the first one counts). Every other argument is left alone.
enum class InformationRequest { None, Version, Help };
InformationRequest RequestedInformation(const std::vector<std::string>& arguments);

}  // namespace darvelio
