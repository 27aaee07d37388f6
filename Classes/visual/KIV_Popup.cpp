#include "KIV_Popup.h"

#include "KIV_Window.h"

namespace Kiv {

bool Popup::ShowPopup() {
    return GetReferredWindow()->ShowPopup(this);
}

void Popup::DestroyPopup() {
    GetReferredWindow()->DestroyPopup(this);
}

void Popup::AddHideDelegator(Delegator* delegator) {
    KIV_ASSERT(delegator != nullptr);
    if (!hideDelegators) hideDelegators = new Array<Delegator*>();
    hideDelegators->Add(delegator);
}

bool Popup::RemoveHideDelegator(Delegator* delegator) {
    return hideDelegators && hideDelegators->Remove(delegator);
}

void Popup::CallHideDelegators() {
    if (!hideDelegators) return;
    // Each delegator belongs to the hide it was added for: a later showing starts with none.
    Ptr<Array<Delegator*>> copy = hideDelegators;
    hideDelegators = nullptr;
    for (Delegator* delegator : *copy)
        delegator->Invoke(nullptr);
}

}  // namespace Kiv
