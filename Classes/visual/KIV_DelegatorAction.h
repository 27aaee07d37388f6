// Invokes a delegator once, when its time comes: the numbered-method callback at a point of an animation.
#pragma once

#include "KIV_Array.h"
#include "KIV_Delegator.h"
#include "KIV_InstantAction.h"

namespace Kiv {

class DelegatorAction : public InstantAction {
public:
    explicit DelegatorAction(Delegator* callback) : delegator(callback) {}
    // params may be null.
    DelegatorAction(Delegator* callback, Array<Object*>* params) : delegator(callback), parameters(params) {}

    void Cleanup() override;

protected:
    void Perform() override;

private:
    Ptr<Delegator> delegator;
    Ptr<Array<Object*>> parameters;
};

}  // namespace Kiv
