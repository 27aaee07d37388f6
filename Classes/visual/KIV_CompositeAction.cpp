/*
 * Runs Begin and End through a list of child actions, in list order and after the base class's own
 * step. A parallel array of durations is filled at Begin and emptied with the list at Cleanup.
 */
#include "KIV_CompositeAction.h"

namespace Kiv {

CompositeAction::CompositeAction() : actions(new Array<Action*>()), durations(new FixedArray1<double>()) {}

void CompositeAction::AddAction(Action* action) {
    if (action) actions->Add(action);
}

void CompositeAction::Begin(FrameworkObject* owner, int flags, bool registerAction) {
    Action::Begin(owner, flags, registerAction);
    durations->SetSize(actions->GetCount());
    for (int i = 0; i < actions->GetCount(); ++i) {
        Action* child = actions->GetAt(i);
        child->Begin(owner, flags, false);
        // Read after the child's Begin, so a duration settled there is the one recorded.
        durations->SetAt(i, child->GetDurationTime());
    }
}

void CompositeAction::End(bool aborted) {
    Action::End(aborted);
    for (Action* child : *actions)
        child->End(aborted);
}

void CompositeAction::Cleanup() {
    Action::Cleanup();
    actions->Clear();
    durations->SetSize(0);
}

}  // namespace Kiv
