/*
 * Writes go to a temporary file that either replaces the target on Close or is deleted. CreateFile
 * opens it, the base class writes to it, and Close or Discard ends it, with the destructor
 * discarding whatever is still open.
 */
#include "KIV_AtomicTextOutputOnFile.h"

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Kiv {

namespace {

// "a/b" gives "a", a bare name gives ".", and "/a" gives "/", where the plain cut would be an
// empty path.
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable. The new contents are already complete on disk when this runs, so a
// failure here is not reported: at worst a crash brings back the previous file.
void SyncDirectory(const std::string& path) {
    const int directory = open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (directory < 0) return;
    fsync(directory);
    close(directory);
}

}  // namespace

AtomicTextOutputOnFile::AtomicTextOutputOnFile(std::FILE* file, std::string tempPath, std::string targetPath)
    : TextOutputOnFile(file), tempPath(std::move(tempPath)), targetPath(std::move(targetPath)) {}

AtomicTextOutputOnFile::~AtomicTextOutputOnFile() {
    Discard();
}

AtomicTextOutputOnFile* AtomicTextOutputOnFile::CreateFile(const char* path) {
    KIV_ASSERT(path != nullptr);
    std::string pattern = std::string(path) + TEMPORARY_INFIX + std::string(TEMPORARY_RANDOM_LENGTH, 'X');
    // mkstemp overwrites the X letters in place, so it needs a writable, zero-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) return nullptr;
    std::FILE* file = fdopen(descriptor, "w+");
    if (file == nullptr) {
        // close and unlink may change errno, which the caller reads for the cause.
        const int cause = errno;
        close(descriptor);
        unlink(name.data());
        errno = cause;
        return nullptr;
    }
    return new AtomicTextOutputOnFile(file, name.data(), path);
}

bool AtomicTextOutputOnFile::Close() {
    if (!IsOpen()) return false;
    // Flush comes first because fsync does not see data still in the stdio buffer.
    if (Flush() && fsync(fileno(file)) != 0) Fail();
    const bool complete = CloseFile();
    // The rename waits for a complete, closed file, so a failed write never reaches the target.
    if (complete && std::rename(tempPath.c_str(), targetPath.c_str()) != 0) Fail();
    if (error != 0) {
        unlink(tempPath.c_str());
        return false;
    }
    SyncDirectory(targetPath);
    return true;
}

void AtomicTextOutputOnFile::Discard() {
    if (file == nullptr) return;
    CloseFile();
    unlink(tempPath.c_str());
}

}  // namespace Kiv
