/*
 * Forwards each Invoke to the stored target with the stored method id; the Ptr keeps that target
 * alive.
 */
#include "KIV_StrongDelegator.h"

#include "KIV_Assert.h"

namespace Kiv {

StrongDelegator::StrongDelegator(DelegatorTarget* callee, int method) : target(callee), methodId(method) {
    KIV_ASSERT(callee != nullptr);
}

bool StrongDelegator::Invoke(Array<Object*>* params) {
    KIV_ASSERT(target != nullptr);
    return target->InvokeMethod(methodId, params);
}

}  // namespace Kiv
