// Runs its children at the same time; it lasts as long as the longest. A child that has ended receives
// progress 1.0 again on every frame until the whole ends, so instant children guard their one-time effects.
#pragma once

#include "KIV_CompositeAction.h"

namespace Kiv {

class ParallelAction : public CompositeAction {
public:
    ParallelAction() = default;

    // A new, unstarted parallel of every non-null argument in order (2 to 10 arguments).
    template <class... A>
    static ParallelAction* Combine(A... children) {
        return CombineInto<ParallelAction>(children...);
    }

    // The longest child's duration.
    double GetDurationTime() override { return maxDuration; }
    void Begin(FrameworkObject* owner, int flags, bool registerAction) override;

protected:
    void Update(double progress) override;

private:
    double maxDuration = 0.0;
};

}  // namespace Kiv
