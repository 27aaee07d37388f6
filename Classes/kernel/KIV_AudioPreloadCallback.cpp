/*
 * Loads the kept effect name through Audio when its preload step runs.
 */
#include "KIV_AudioPreloadCallback.h"

#include "KIV_Audio.h"

namespace Kiv {

void AudioPreloadCallback::Preload() {
    Audio::PreloadEffect(name);
}

}  // namespace Kiv
