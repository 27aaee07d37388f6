// Plays a sound effect once, when its time comes; without a name it plays nothing.
#pragma once

#include "KIV_InstantAction.h"
#include "KIV_Str.h"

namespace Kiv {

class SoundAction : public InstantAction {
public:
    // name may be null.
    explicit SoundAction(Str* effectName) : name(effectName) {}

    void Cleanup() override;

protected:
    void Perform() override;

private:
    Ptr<Str> name;
};

}  // namespace Kiv
