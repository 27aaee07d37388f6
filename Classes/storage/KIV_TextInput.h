// A source of text lines as Str objects; MemoryStorage::Load reads the settings file through it.
#pragma once

#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class TextInput : public Object {
public:
    // The next line without its trailing line-end bytes, as a new Str; null at the end.
    virtual Str* ReadLine() = 0;
    virtual void Close() = 0;
};

}  // namespace Kiv
