// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/program_directory.h"

namespace darvelio {

std::string ProgramDirectory(std::string_view executablePath)
{
    // The colon cuts after a drive, so "C:app.exe" gives "C:". A path with no delimiter gives "".
    const std::size_t delimiter = executablePath.find_last_of("/\\:");
    if (delimiter == std::string_view::npos)
        return std::string();
    return std::string(executablePath.substr(0, delimiter + 1));
}

}  // namespace darvelio
