// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_directory.h"

namespace darvelio::testing {

// How a case puts its data file in place.
enum class Placement {
    Content,     // a file holding bytes()
    Missing,     // no file
    Directory,   // an empty directory of the file's name
    Unreadable,  // a file holding bytes() without any permission (mode 000)
    Pipe,        // a named pipe that nothing writes to
    DeviceLink,  // a link to /dev/zero, which never ends
};

// A broken data file and what loading it gives: the error number of the reason in the
// error message, or (error 0) the entry lines it is read into.
struct BadDataFile {
    const char* name;
    Placement placement;
    std::function<std::string()> bytes;
    std::function<std::vector<std::string>()> lines;  // in byte order
    int error = 0;
    bool large = false;  // hundreds of megabytes and a second or more to load
};

// Every case, the small ones first.
const std::vector<BadDataFile>& BadDataFiles();

// Puts the case's file into directory under fileName and returns its path.
std::string PlaceFile(const BadDataFile& file, const TempDirectory& directory, const std::string& fileName);

// The lines in byte order, as BadDataFile::lines gives them.
std::vector<std::string_view> InByteOrder(std::vector<std::string_view> lines);

}  // namespace darvelio::testing
