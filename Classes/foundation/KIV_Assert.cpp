/*
 * Reports a failed check on standard error and ends the process.
 */
#include "KIV_Assert.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Kiv {

void _Assert(const char* sourcePath, int line) {
    const char* slash = std::strrchr(sourcePath, '/');
    const char* baseName = slash ? slash + 1 : sourcePath;
    char message[512];
    std::snprintf(message, sizeof(message), "Runtime error %s:%d", baseName, line);
    _AbortApp(message);
}

void _AbortApp(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    std::fflush(stderr);
    // _Exit runs no destructors or exit handlers, hence the explicit flush before it.
    std::_Exit(1);
}

}  // namespace Kiv
