/*
 * Ties the lock to one open descriptor, which Acquire stores only once flock has succeeded, so
 * after a failed attempt the object holds nothing, not even a lock it had before.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Tintwell {

DataFolderLock::~DataFolderLock() {
    Release();
}

DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder, std::string* why) {
    Release();
    std::string file = folder;
    if (!file.empty() && file.back() != '/') file += '/';
    file += FILE_NAME;
    const int opened = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    if (opened < 0) {
        *why = std::strerror(errno);
        return Result::Unavailable;
    }
    if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may overwrite errno.
        const int error = errno;
        close(opened);
        if (error == EWOULDBLOCK) return Result::HeldElsewhere;
        *why = std::strerror(error);
        return Result::Unavailable;
    }
    descriptor = opened;
    return Result::Acquired;
}

void DataFolderLock::Release() {
    if (descriptor < 0) return;
    // Closing the descriptor also gives up the flock taken through it.
    close(descriptor);
    descriptor = -1;
}

}  // namespace Tintwell
