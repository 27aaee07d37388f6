// Replaces a text file all at once, so that an interrupted save never leaves a half-written settings file:
// the lines go to a temporary file in the same directory, and Close() flushes it, syncs it to the disk and
// renames it over the target. After any failure, or when the output is discarded or dropped unclosed, the
// temporary file is removed and the target keeps its old contents. The kernel saves settings2.dat this way.
#pragma once

#include <string>

#include "KIV_TextOutputOnFile.h"

namespace Kiv {

class AtomicTextOutputOnFile : public TextOutputOnFile {
public:
    ~AtomicTextOutputOnFile() override;

    // Creates the temporary file next to path; null when it cannot be created.
    static AtomicTextOutputOnFile* CreateFile(const char* path);

    // Commits: answers true only when the target now holds every line written.
    bool Close() override;
    // Abandons the new contents; the target stays as it was.
    void Discard();

private:
    AtomicTextOutputOnFile(std::FILE* file, std::string tempPath, std::string targetPath);

    std::string tempPath;
    std::string targetPath;
};

}  // namespace Kiv
