// Creates objects of one class on demand, so that an object is built only when it is needed.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class ClassFactory : public Object {
public:
    ~ClassFactory() override = default;
    virtual Object* Create(Object* param) = 0;
    Object* Create() { return Create(nullptr); }
};

}  // namespace Kiv
