/*
 * Holds a delegator and invokes it with null parameters when the preload step runs.
 */
#include "KIV_DelegatorPreloadCallback.h"

namespace Kiv {

DelegatorPreloadCallback::DelegatorPreloadCallback(Delegator* callee) : delegator(callee) {
    KIV_ASSERT(callee != nullptr);
}

void DelegatorPreloadCallback::Preload() {
    delegator->Invoke(nullptr);
}

}  // namespace Kiv
