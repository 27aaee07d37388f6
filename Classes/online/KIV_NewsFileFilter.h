// Reads the local news file through its scrambling: each block is descrambled in place by its position in
// the file as it is read. The news downloader decodes its stored item through it.
#pragma once

#include "KIV_ByteStreamReaderFilter.h"

namespace Kiv {

class NewsFileFilter : public ByteStreamReaderFilter {
public:
    explicit NewsFileFilter(ByteStreamReader* inner) : ByteStreamReaderFilter(inner) {}

    void Filter(ByteBuffer* buffer, int offset, int count) override;
};

}  // namespace Kiv
