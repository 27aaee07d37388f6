/*
 * Hands the effect's name to Audio once: performing or cleaning up clears it, so later calls play
 * nothing.
 */
#include "KIV_SoundAction.h"

#include "KIV_Audio.h"

namespace Kiv {

void SoundAction::Perform() {
    if (!name) return;
    Ptr<Str> effect = name;
    name = nullptr;
    Audio::PlayEffect(effect);
}

void SoundAction::Cleanup() {
    InstantAction::Cleanup();
    name = nullptr;
}

}  // namespace Kiv
