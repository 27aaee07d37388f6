// A timer that starts itself at creation: the callee is called every interval of its owner's scaled time
// with a Double holding the seconds counted since its previous call. It keeps its own lists in the
// activity manager, processed before the timers'.
#pragma once

#include "KIV_Timer.h"

namespace Kiv {

class RepeatCall : public Timer {
public:
    RepeatCall(Delegator* delegator, double interval, int flags);

protected:
    void RegisterActivity() override;
    void UnregisterActivity() override;
};

}  // namespace Kiv
