/*
 * Ends the InvokeMethod chain by reporting every number as unhandled, and creates delegators that
 * pair this target with a method number.
 */
#include "KIV_DelegatorTarget.h"

#include "KIV_StrongDelegator.h"
#include "KIV_WeakDelegator.h"

namespace Kiv {

bool DelegatorTarget::InvokeMethod(int, Array<Object*>*) {
    return false;
}

WeakDelegator* DelegatorTarget::CreateWeakDelegator(int methodId) {
    return new WeakDelegator(this, methodId);
}

StrongDelegator* DelegatorTarget::CreateStrongDelegator(int methodId) {
    return new StrongDelegator(this, methodId);
}

}  // namespace Kiv
