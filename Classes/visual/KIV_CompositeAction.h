// The common part of sequences and parallels: any number of children, owned, begun and ended with the
// composite and never registered. Their durations are read once, at Begin; a child's duration must not
// change while the composite runs.
#pragma once

#include <type_traits>

#include "KIV_Action.h"
#include "KIV_Array.h"
#include "KIV_FixedArray.h"

namespace Kiv {

class CompositeAction : public Action {
public:
    // Appends a child; null is skipped.
    void AddAction(Action* action);
    int GetActionCount() const { return actions->GetCount(); }
    Action* GetActionAt(int index) const { return actions->GetAt(index); }

    // Begins every child in order and records its duration.
    void Begin(FrameworkObject* owner, int flags, bool registerAction) override;
    void End(bool aborted) override;
    void Cleanup() override;

protected:
    CompositeAction();

    template <class C, class... A>
    static C* CombineInto(A... children) {
        static_assert(sizeof...(A) >= 2 && sizeof...(A) <= 10, "Combine takes 2 to 10 actions");
        static_assert((std::is_convertible_v<A, Action*> && ...), "Combine takes actions");
        C* composite = new C();
        (composite->AddAction(children), ...);
        return composite;
    }

    double GetChildDuration(int index) const { return durations->GetAt(index); }

    Ptr<Array<Action*>> actions;
    Ptr<FixedArray1<double>> durations;
};

}  // namespace Kiv
