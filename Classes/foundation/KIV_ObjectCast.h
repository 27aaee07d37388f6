// Checked down-cast for objects that arrive as Object* (delegator parameters, map values, factory parents):
// null stays null, an object of another class is a programming error.
#pragma once

#include "KIV_Assert.h"
#include "KIV_Object.h"

namespace Kiv {

template <class T>
T* ObjectCast(Object* object) {
    if (!object) return nullptr;
    T* cast = dynamic_cast<T*>(object);
    KIV_ASSERT(cast != nullptr);
    return cast;
}

}  // namespace Kiv
