// Creates objects of one class on demand; navigation keeps one per screen so screens are built only when
// shown.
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
