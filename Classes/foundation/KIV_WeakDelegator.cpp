#include "KIV_WeakDelegator.h"

#include "KIV_Assert.h"

namespace Kiv {

WeakDelegator::WeakDelegator(DelegatorTarget* callee, int method) : methodId(method) {
    KIV_ASSERT(callee != nullptr);
    target = new WeakRef<DelegatorTarget>(callee);
}

bool WeakDelegator::Invoke(Array<Object*>* params) {
    DelegatorTarget* callee = GetTarget();
    if (!callee) return false;
    return callee->InvokeMethod(methodId, params);
}

// The temporary reference is dropped at once: releasing never destroys during the frame.
DelegatorTarget* WeakDelegator::GetTarget() {
    return target->GetObject();
}

}  // namespace Kiv
