// Boxed bool that travels where an Object is expected (delegator parameters, view-state maps).
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class Boolean : public Object {
public:
    Boolean() : value(false) {}
    explicit Boolean(bool initial) : value(initial) {}

    bool Get() const { return value; }
    void Set(bool newValue) { value = newValue; }

private:
    bool value;
};

}  // namespace Kiv
