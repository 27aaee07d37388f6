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
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    if (descriptor < 0) {
        *why = std::strerror(errno);
        return Result::Unavailable;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(descriptor);
        if (error == EWOULDBLOCK) return Result::HeldElsewhere;
        *why = std::strerror(error);
        return Result::Unavailable;
    }
    descriptor_ = descriptor;
    return Result::Acquired;
}

void DataFolderLock::Release() {
    if (descriptor_ < 0) return;
    close(descriptor_);
    descriptor_ = -1;
}

}  // namespace Tintwell
