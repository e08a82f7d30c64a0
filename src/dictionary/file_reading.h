// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace darvelio {

// A data file opened for reading only, which other programs may read but, as far as
// they honour advisory locks, not write while it is open. Closed on every path.
class OpenedFile {
public:
    // Throws "Unable to open file "<path>": <system's reason>" when the file can't be
    // opened, and for anything but a regular file (a pipe or a device may never end).
    explicit OpenedFile(const std::string& path);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    // The file's size when it was opened.
    std::size_t Size() const { return size_; }
    // Reads the next bytes, at most capacity of them, into buffer; 0 at the end of the
    // file. A failing read throws the same error as a failing open.
    std::size_t Read(char* buffer, std::size_t capacity);
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int descriptor_ = -1;
    std::size_t size_ = 0;
};

}  // namespace darvelio
