// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "dictionary/huge_page_allocator.h"

namespace darvelio {

using ByteBuffer = std::vector<char, HugePageAllocator<char>>;

// A data file opened for reading only, which other programs may read but, as far as
// they honour advisory locks, not write while it is open. Closed on every path.
class OpenedFile {
public:
    // Throws "Unable to open file "<path>": <system's reason>" when the file can't be opened.
    explicit OpenedFile(const std::string& path);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    // All bytes to the end of the file, in one pass. One spare byte is reserved
    // past the end (capacity), so that callers can append a terminator without a copy.
    // A failing read throws the same error as a failing open.
    ByteBuffer ReadAll();
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int descriptor_ = -1;
};

}  // namespace darvelio
