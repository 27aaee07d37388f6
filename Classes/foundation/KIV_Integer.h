// Boxed int that travels where an Object is expected (delegator parameters, view-state maps); also formats
// and parses int texts.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class Str;

class Integer : public Object {
public:
    Integer() : value(0) {}
    explicit Integer(int initial) : value(initial) {}

    int Get() const { return value; }
    void Set(int newValue) { value = newValue; }

    // A new Str with the text of the value.
    static Str* Format(int value);
    // The value read from text (required), or fallback when nothing could be read.
    static int Parse(Str* text, int fallback);

private:
    int value;
};

}  // namespace Kiv
