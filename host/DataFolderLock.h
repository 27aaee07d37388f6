// Keeps one game per data folder: a second instance would silently overwrite the first one's progress. The
// lock is an exclusive flock on "tintwell.lock" in the folder, held while the program runs; the system
// drops it whenever the process ends, a SIGKILL included, so no stale lock is ever left. The file itself
// stays and is reused.
#pragma once

#include <string>

namespace Tintwell {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "tintwell.lock";

    enum class Result {
        Acquired,
        HeldElsewhere,  // another process (or another lock object) holds it
        Unavailable,    // the lock file cannot be made or locked at all (why tells)
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // folder ends in "/" or not; why receives the system's error for Unavailable.
    Result Acquire(const std::string& folder, std::string* why);
    void Release();
    bool IsHeld() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

}  // namespace Tintwell
