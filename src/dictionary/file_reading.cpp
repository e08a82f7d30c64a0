// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/file_reading.h"

#include <cerrno>

#include <fcntl.h>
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
    else if (!S_ISREG(status.st_mode))
        error = EINVAL;
    // No lock is taken: the file is read as any reader reads it, also while another
    // process holds a lock on it.
    if (error != 0) {
        ::close(descriptor_);
        descriptor_ = -1;
        throw UnableToOpenFile(path_, error);
    }
    size_ = static_cast<std::size_t>(status.st_size);
    ::posix_fadvise(descriptor_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

OpenedFile::~OpenedFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::size_t OpenedFile::Read(char* buffer, std::size_t capacity)
{
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer, capacity);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw UnableToOpenFile(path_, errno);
    }
}

}  // namespace darvelio
