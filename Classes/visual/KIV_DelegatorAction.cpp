#include "KIV_DelegatorAction.h"

namespace Kiv {

// Taken out before the call, so a callee that re-enters this action (finishing its sequence, say) does not
// invoke it a second time.
void DelegatorAction::Perform() {
    if (!delegator) return;
    Ptr<Delegator> callback = delegator;
    Ptr<Array<Object*>> params = parameters;
    delegator = nullptr;
    parameters = nullptr;
    callback->Invoke(params);
}

void DelegatorAction::Cleanup() {
    InstantAction::Cleanup();
    delegator = nullptr;
    parameters = nullptr;
}

}  // namespace Kiv
