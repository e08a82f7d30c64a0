// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_directory.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace darvelio::testing {

TempDirectory::TempDirectory()
{
    // mkdtemp replaces the XXXXXX in the buffer in place with a unique name and creates the
    // directory, so each object gets its own directory.
    std::string pattern = (std::filesystem::temp_directory_path() / "darvelio-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
}

TempDirectory::~TempDirectory()
{
    // The error_code overload keeps the destructor from throwing; if removal fails, the directory
    // stays behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDirectory::Write(const std::string& name, std::string_view bytes) const
{
    const std::filesystem::path file = path_ / name;
    // An existing file of the same name is truncated; a failure to open or to write leaves the
    // stream failed, so the single check below catches both.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    return file.string();
}

}  // namespace darvelio::testing
