// Boxed double that travels where an Object is expected (delegator parameters, view-state maps); also formats
// and parses double texts.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class Str;

class Double : public Object {
public:
    Double() : value(0.0) {}
    explicit Double(double initial) : value(initial) {}

    double Get() const { return value; }
    void Set(double newValue) { value = newValue; }

    // New Str objects with the text of the value, optionally with at most digits after the point.
    static Str* Format(double value);
    static Str* Format(double value, int digits);
    // The value read from text (required), or fallback when nothing could be read.
    static double Parse(Str* text, double fallback);

private:
    double value;
};

}  // namespace Kiv
