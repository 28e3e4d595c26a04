/*
 * Holds a non-blocking exclusive flock on a `.lock` file in the folder; the open descriptor is the
 * hold.
 */
#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

FolderLock::~FolderLock() { release(); }

FolderLock::Result FolderLock::acquire(const std::filesystem::path& folder, std::string* error) {
    // An earlier hold is dropped first, even if the new attempt then fails.
    release();
    std::filesystem::path file = folder / ".lock";
    // Close-on-exec matters: a started program inheriting the descriptor would keep the lock alive
    // after release.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder may still hold a lock file another copy made.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = file.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno.
        int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) return Result::Busy;
        if (error) *error = file.string() + ": " + std::strerror(e);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Held;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing drops the lock
    fd_ = -1;
}

}  // namespace eng
