// Runs its children one after another. A child gets intermediate progress only while the sequence's time
// lies within it, and its final update exactly once when the time passes its end; when time goes back (a
// cancel, or a new cycle of a repeat) the children are visited backwards and returned to their start.
#pragma once

#include "KIV_CompositeAction.h"

namespace Kiv {

class SequentialAction : public CompositeAction {
public:
    SequentialAction() = default;

    // A new, unstarted sequence of every non-null argument in order (2 to 10 arguments).
    template <class... A>
    static SequentialAction* Combine(A... children) {
        return CombineInto<SequentialAction>(children...);
    }

    // The sum of the children's durations.
    double GetDurationTime() override { return totalDuration; }
    void Begin(FrameworkObject* owner, int flags, bool registerAction) override;

protected:
    void Update(double progress) override;

private:
    void UpdateChild(int index, double time);

    // Each child's start time, summed once at Begin so that both walks compare the same values.
    Ptr<FixedArray1<double>> starts = new FixedArray1<double>();
    double totalDuration = 0.0;
    double lastTime = -1.0;
};

}  // namespace Kiv
