// A source of text lines as Str objects; MemoryStorage::Load reads the settings file through it.
#pragma once

#include <string>

#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class TextInput : public Object {
public:
    // The next line without its trailing line-end bytes, as a new Str; null at the end.
    virtual Str* ReadLine() = 0;
    // The same line copied into line, without making an object; false at the end. A loader reads the lines
    // it does not keep this way, so that they do not pile up until the end of the frame.
    virtual bool ReadLineInto(std::string* line) {
        Str* next = ReadLine();
        if (next == nullptr) return false;
        *line = next->GetString();
        return true;
    }
    virtual void Close() = 0;
};

}  // namespace Kiv
