// Delegator that keeps its target alive for its own lifetime; used where the callback alone holds the target.
#pragma once

#include "KIV_Delegator.h"
#include "KIV_DelegatorTarget.h"
#include "KIV_Ptr.h"

namespace Kiv {

class StrongDelegator : public Delegator {
public:
    StrongDelegator(DelegatorTarget* target, int methodId);

    bool Invoke(Array<Object*>* params) override;
    DelegatorTarget* GetTarget() override { return target; }
    int GetMethodId() const { return methodId; }

private:
    Ptr<DelegatorTarget> target;
    int methodId;
};

}  // namespace Kiv
