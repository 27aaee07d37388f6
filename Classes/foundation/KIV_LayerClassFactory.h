// Class factory of a visual class T built with its parent visual: Create(parent) gives new T(parent).
// It builds a screen only when it is shown. The parent class is a template parameter defaulting to
// Visual, so this header needs Visual only where a factory is instantiated.
#pragma once

#include "KIV_Assert.h"
#include "KIV_ClassFactory.h"
#include "KIV_ObjectCast.h"

namespace Kiv {

class Visual;

template <class T, class Parent = Visual>
class LayerClassFactory : public ClassFactory {
public:
    using ClassFactory::Create;

    // The parent must be a non-null Parent.
    Object* Create(Object* parent) override {
        Parent* visual = ObjectCast<Parent>(parent);
        KIV_ASSERT(visual != nullptr);
        return new T(visual);
    }
};

}  // namespace Kiv
