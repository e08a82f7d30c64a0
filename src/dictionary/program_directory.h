// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace darvelio {

// The directory part of an executable's path, cut after its last '/', '\' or drive
// colon, with that delimiter kept: "/opt/darvelio/darvelio" gives "/opt/darvelio/".
std::string ProgramDirectory(std::string_view executablePath);

}  // namespace darvelio
