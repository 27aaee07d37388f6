// An activity that the activity manager advances once per device frame by the frame's scaled time, kept in
// its list of top-level actions: the actions of the layer tree. Timed activities are advanced the same way
// from their own lists.
#pragma once

#include "KIV_Activity.h"

namespace Kiv {

class FrameActivity : public Activity {
public:
    // Advances the activity by dt seconds of its owner's scaled time; only called while it runs.
    virtual void Process(double dt) = 0;
};

}  // namespace Kiv
