// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "platform/platform.h"

namespace darvelio {

// A data file opened for reading only, errors reported as the core's error. Closed on
// every path.
class OpenedFile {
public:
    // Throws "Unable to open file "<path>": <system's reason>" when the file can't be
    // opened, and for anything but a regular file (a pipe or a device may never end).
    explicit OpenedFile(const std::string& path);
    // The file's size when it was opened.
    std::size_t Size() const { return file_.Size(); }
    // Reads the next bytes, at most capacity of them, into buffer; 0 at the end of the
    // file. A failing read throws the same error as a failing open.
    std::size_t Read(char* buffer, std::size_t capacity);
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    platform::ReadOnlyFile file_;
};

}  // namespace darvelio
