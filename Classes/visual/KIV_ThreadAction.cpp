/*
 * Starts the held action at most once; clearing held first makes repeats harmless.
 */
#include "KIV_ThreadAction.h"

namespace Kiv {

void ThreadAction::Perform() {
    if (!held) return;
    Ptr<Action> action = held;
    held = nullptr;
    action->Start(GetOwner());
}

void ThreadAction::Cleanup() {
    InstantAction::Cleanup();
    held = nullptr;
}

}  // namespace Kiv
