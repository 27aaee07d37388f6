/*
 * Narrows stdio's long positions to int, answering -1 for failures and for values that do not fit.
 */
#include "KIV_FilePosition.h"

#include <climits>

namespace Kiv {

int FilePosition::Tell(std::FILE* file) {
    if (file == nullptr) return -1;
    const long position = std::ftell(file);
    return position >= 0 && position <= INT_MAX ? static_cast<int>(position) : -1;
}

int FilePosition::Size(std::FILE* file) {
    if (file == nullptr) return -1;
    const long position = std::ftell(file);
    if (position < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file);
    // Seeking back comes before the range check, so the position is restored even when the file is
    // too large to report.
    if (std::fseek(file, position, SEEK_SET) != 0) return -1;
    return end >= 0 && end <= INT_MAX ? static_cast<int>(end) : -1;
}

}  // namespace Kiv
