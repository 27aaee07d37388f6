/*
 * Adds nothing to SoundAction but the assertion that a name is given.
 */
#include "KIV_AudioAction.h"

#include "KIV_Assert.h"

namespace Kiv {

AudioAction::AudioAction(Str* effectName) : SoundAction(effectName) {
    KIV_ASSERT(effectName != nullptr);
}

}  // namespace Kiv
