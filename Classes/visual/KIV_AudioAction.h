// Plays a named sound effect once, when its time comes: a sound action whose name is required.
#pragma once

#include "KIV_SoundAction.h"

namespace Kiv {

class AudioAction : public SoundAction {
public:
    explicit AudioAction(Str* effectName);
};

}  // namespace Kiv
