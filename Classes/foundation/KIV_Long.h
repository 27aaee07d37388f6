// Boxed long long that travels where an Object is expected (delegator parameters, view-state maps); also
// formats and parses 64-bit texts.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class Str;

class Long : public Object {
public:
    Long() : value(0) {}
    explicit Long(long long initial) : value(initial) {}

    long long Get() const { return value; }
    void Set(long long newValue) { value = newValue; }

    // A new Str with the text of the value.
    static Str* Format(long long value);
    // The value read from text (required), or fallback when nothing could be read.
    static long long Parse(Str* text, long long fallback);

private:
    long long value;
};

}  // namespace Kiv
