// Non-owning reference that reads null once its target is destroyed. Used by delegators, activity owners,
// time meters and caches that must not extend a lifetime.
#pragma once

#include "KIV_Assert.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"

namespace Kiv {

template <class T>
class WeakRef : public Object {
public:
    explicit WeakRef(T* target) : block(nullptr) {
        KIV_ASSERT(target != nullptr);
        block = static_cast<Object*>(target)->_GetWeakBlock();
        ++block->weakCount;
    }
    ~WeakRef() override {
        if (--block->weakCount == 0 && block->target == nullptr) delete block;
    }

    // The target with one added reference, or null once it is gone (or is not a T).
    Ptr<T> GetObject() const {
        if (!block->target) return nullptr;
        return dynamic_cast<T*>(block->target);
    }

private:
    WeakRefBlock* block;
};

}  // namespace Kiv
