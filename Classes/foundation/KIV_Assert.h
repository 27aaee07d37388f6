// Programming-error reporting for the whole framework and the game: a failed check ends the process.
// Call sites use KIV_ASSERT(condition); nothing in the framework throws.
#pragma once

namespace Kiv {

// Formats "Runtime error <file>:<line>" with the file's base name and ends the application.
[[noreturn]] void _Assert(const char* sourcePath, int line);

// Hands the message to the platform log (standard error) and ends the process with exit status 1.
[[noreturn]] void _AbortApp(const char* message);

}  // namespace Kiv

#define KIV_ASSERT(condition) ((condition) ? static_cast<void>(0) : ::Kiv::_Assert(__FILE__, __LINE__))
