/*
 * Packs one to five arguments into a fresh array, in call order, and hands it to the subclass's
 * Invoke, whose result is returned unchanged.
 */
#include "KIV_Delegator.h"

#include <initializer_list>

namespace Kiv {

namespace {

// The array is left to the deferred-deletion list, which frees it after the frame.
Array<Object*>* MakeParams(std::initializer_list<Object*> values) {
    Array<Object*>* params = new Array<Object*>();
    // Nulls are added as well, so positions hold: with a null second argument, the third is still
    // found at index 2.
    for (Object* value : values)
        params->Add(value);
    return params;
}

}  // namespace

bool Delegator::InvokeWithParam(Object* p1) {
    return Invoke(MakeParams({p1}));
}
bool Delegator::InvokeWithParams(Object* p1, Object* p2) {
    return Invoke(MakeParams({p1, p2}));
}
bool Delegator::InvokeWithParams(Object* p1, Object* p2, Object* p3) {
    return Invoke(MakeParams({p1, p2, p3}));
}

bool Delegator::InvokeWithParams(Object* p1, Object* p2, Object* p3, Object* p4) {
    return Invoke(MakeParams({p1, p2, p3, p4}));
}

bool Delegator::InvokeWithParams(Object* p1, Object* p2, Object* p3, Object* p4, Object* p5) {
    return Invoke(MakeParams({p1, p2, p3, p4, p5}));
}

}  // namespace Kiv
