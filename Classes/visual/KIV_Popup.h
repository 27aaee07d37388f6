// The modal layer a window shows above everything else, at most one at a time (Window::ShowPopup): told
// when it shows and when it is to hide, at once or animated, with the delegators to call once it has gone.
#pragma once

#include "KIV_Array.h"
#include "KIV_Delegator.h"
#include "KIV_Layer.h"

namespace Kiv {

class Popup : public Layer {
public:
    explicit Popup(Visual* owner) : Layer(owner) {}

    // The window shows this popup in place of previous (or none); false refuses.
    virtual bool OnShow(Popup* previous) = 0;
    virtual void OnHide() = 0;
    // To hide with an animation; next is the popup that replaces it, or null.
    virtual void OnHideAnimated(Popup* next) = 0;

    // Asks the referred window to show this popup; its answer.
    bool ShowPopup();
    // Asks the referred window to remove this popup.
    void DestroyPopup();
    void AddHideDelegator(Delegator* delegator);
    // True when the delegator was in the list.
    bool RemoveHideDelegator(Delegator* delegator);
    // Invokes the hide delegators in order and drops them from the popup.
    void CallHideDelegators();

private:
    Ptr<Array<Delegator*>> hideDelegators;
};

}  // namespace Kiv
