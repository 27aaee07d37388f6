/*
 * Forwards Begin, End and Cleanup to one child, each time after the base class has done its own
 * part.
 */
#include "KIV_EffectAction.h"

#include "KIV_Assert.h"

namespace Kiv {

EffectAction::EffectAction(Action* action) : child(action) {
    KIV_ASSERT(action != nullptr);
}

void EffectAction::Begin(FrameworkObject* owner, int flags, bool registerAction) {
    Action::Begin(owner, flags, registerAction);
    child->Begin(owner, flags, false);
}

void EffectAction::End(bool aborted) {
    Action::End(aborted);
    child->End(aborted);
}

void EffectAction::Cleanup() {
    Action::Cleanup();
    // A second Cleanup finds no child and stops here.
    if (!child) return;
    child->Cleanup();
    child = nullptr;
}

}  // namespace Kiv
