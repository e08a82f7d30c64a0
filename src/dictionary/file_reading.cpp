// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/file_reading.h"

#include "dictionary/dictionary_error.h"

namespace darvelio {

OpenedFile::OpenedFile(const std::string& path) : path_(path)
{
    // Open returns a nonzero system error on failure. path_ is already set, so the message can
    // name the file.
    if (const int error = file_.Open(path_))
        throw UnableToOpenFile(path_, error);
}

std::size_t OpenedFile::Read(char* buffer, std::size_t capacity)
{
    std::size_t got = 0;
    // A nonzero error throws before got, which Read fills, is returned.
    if (const int error = file_.Read(buffer, capacity, got))
        throw UnableToOpenFile(path_, error);
    return got;
}

}  // namespace darvelio
