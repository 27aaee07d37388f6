// A call of one numbered method on one target, handed to whoever calls back (a delayed or repeated call,
// for example).
#pragma once

#include "KIV_Array.h"
#include "KIV_Object.h"

namespace Kiv {

class DelegatorTarget;

class Delegator : public Object {
public:
    ~Delegator() override = default;
    // params may be null when the method takes none.
    virtual bool Invoke(Array<Object*>* params) = 0;
    virtual DelegatorTarget* GetTarget() = 0;

    // Each builds a new parameter array (null parameters stay as null elements) and invokes with it.
    bool InvokeWithParam(Object* p1);
    bool InvokeWithParams(Object* p1, Object* p2);
    bool InvokeWithParams(Object* p1, Object* p2, Object* p3);
    bool InvokeWithParams(Object* p1, Object* p2, Object* p3, Object* p4);
    bool InvokeWithParams(Object* p1, Object* p2, Object* p3, Object* p4, Object* p5);
};

}  // namespace Kiv
