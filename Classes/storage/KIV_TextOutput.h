// A sink of text lines; MemoryStorage::Save writes the settings file through it.
// Every operation answers false when the text may not have reached its destination.
#pragma once

#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class TextOutput : public Object {
public:
    // Writes the text of line followed by one line feed.
    virtual bool WriteLine(Str* line) = 0;
    virtual bool Flush() = 0;
    virtual bool Close() = 0;
};

}  // namespace Kiv
