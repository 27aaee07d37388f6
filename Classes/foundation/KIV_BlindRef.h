// Raw, uncounted back reference to an owner that outlives the holder (a layer's window, the board's site).
// Held itself through Ptr<BlindRef<T>>.
#pragma once

#include "KIV_Assert.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"

namespace Kiv {

template <class T>
class BlindRef : public Object {
public:
    explicit BlindRef(T* target) : pointer(target) { KIV_ASSERT(target != nullptr); }

    Ptr<T> GetObject() const {
        KIV_ASSERT(pointer != nullptr);
        return pointer;
    }
    T* Get() const { return pointer; }

private:
    T* pointer;
};

}  // namespace Kiv
