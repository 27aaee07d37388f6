// Delegator that does not keep its target alive: invoking it after the target is gone does nothing.
// The usual callback from a child to its owner.
#pragma once

#include "KIV_Delegator.h"
#include "KIV_DelegatorTarget.h"
#include "KIV_Ptr.h"
#include "KIV_WeakRef.h"

namespace Kiv {

class WeakDelegator : public Delegator {
public:
    WeakDelegator(DelegatorTarget* target, int methodId);

    bool Invoke(Array<Object*>* params) override;
    // The target, or null once it is gone.
    DelegatorTarget* GetTarget() override;
    int GetMethodId() const { return methodId; }

private:
    Ptr<WeakRef<DelegatorTarget>> target;
    int methodId;
};

}  // namespace Kiv
