// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/file_reading.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dictionary/dictionary_error.h"

namespace darvelio {

OpenedFile::OpenedFile(const std::string& path) : path_(path)
{
    // Not blocking, so that a named pipe can't hold the open up.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor_ < 0)
        throw UnableToOpenFile(path_, errno);
    struct stat status {};
    int error = 0;
    if (::fstat(descriptor_, &status) != 0)
        error = errno;
    else if (S_ISDIR(status.st_mode))
        error = EISDIR;
    // A pipe or a device may never end; only a file has all of its bytes to read.
    else if (!S_ISREG(status.st_mode))
        error = EINVAL;
    // A shared lock admits other readers and keeps out writers that lock the file.
    else if (::flock(descriptor_, LOCK_SH | LOCK_NB) != 0)
        error = errno;
    if (error != 0) {
        ::close(descriptor_);
        descriptor_ = -1;
        throw UnableToOpenFile(path_, error);
    }
}

OpenedFile::~OpenedFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

ByteBuffer OpenedFile::ReadAll()
{
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        throw UnableToOpenFile(path_, errno);
    std::size_t capacity = status.st_size > 0 ? static_cast<std::size_t>(status.st_size) + 1 : 4096;
    ByteBuffer bytes;
    bytes.resize(capacity);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(descriptor_, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw UnableToOpenFile(path_, errno);
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace darvelio
