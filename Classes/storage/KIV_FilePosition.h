// Position and size queries shared by the file reader and the file writer, answering -1 for a closed file
// or one larger than the streams' 32-bit positions.
#pragma once

#include <cstdio>

namespace Kiv {

struct FilePosition {
    static int Tell(std::FILE* file);
    // Seeks to the end, reads the position and seeks back.
    static int Size(std::FILE* file);
};

}  // namespace Kiv
