// Replaces a text file all at once, so that an interrupted save never leaves a half-written settings file:
// the lines go to a temporary file "<target>.tmp-XXXXXX" in the same directory, and Close() flushes it,
// syncs it to the disk and renames it over the target. After any failure, or when the output is discarded
// or dropped unclosed, the temporary file is removed and the target keeps its old contents. The kernel saves
// settings2.dat this way.
#pragma once

#include <string>

#include "KIV_TextOutputOnFile.h"

namespace Kiv {

class AtomicTextOutputOnFile : public TextOutputOnFile {
public:
    // Between the target's name and the six letters and digits mkstemp chooses.
    static constexpr const char* TEMPORARY_INFIX = ".tmp-";
    static constexpr int TEMPORARY_RANDOM_LENGTH = 6;

    ~AtomicTextOutputOnFile() override;

    // Creates the temporary file next to path; null (errno telling why) when it cannot be created.
    static AtomicTextOutputOnFile* CreateFile(const char* path);

    // Commits: answers true only when the target now holds every line written; GetError() tells why not.
    bool Close() override;
    // Abandons the new contents; the target stays as it was.
    void Discard();

private:
    AtomicTextOutputOnFile(std::FILE* file, std::string tempPath, std::string targetPath);

    std::string tempPath;
    std::string targetPath;
};

}  // namespace Kiv
