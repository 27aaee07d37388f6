// An action that wraps one child and reshapes its progress (repeats and easings). It lasts as long as its
// child unless it says otherwise; the child is begun and ended with it and never registered.
#pragma once

#include "KIV_Action.h"

namespace Kiv {

class EffectAction : public Action {
public:
    double GetDurationTime() override { return child->GetDurationTime(); }
    void Begin(FrameworkObject* owner, int flags, bool registerAction) override;
    void End(bool aborted) override;
    // Cleans the child up first, then drops it.
    void Cleanup() override;
    Action* GetChild() const { return child; }

protected:
    // The child is required.
    explicit EffectAction(Action* action);

    Ptr<Action> child;
};

}  // namespace Kiv
