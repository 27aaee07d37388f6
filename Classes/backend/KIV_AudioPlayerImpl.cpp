#include "KIV_AudioPlayerImpl.h"

#include <cstdio>

#include "KIV_PlatformAPI.h"

namespace Kiv {

// A shipped sound that does not decode is a fault of the resources; the game goes on without it.
static void Report(bool done, Str* file) {
    if (!done) std::fprintf(stderr, "tintwell: cannot play %s\n", file->GetChars());
}

void AudioPlayerImpl::PreloadMusic(Str* name) {
    Ptr<Str> file = PAPI_GetAudioPathName(name);
    Report(player->PreloadMusic(file->GetString()), file);
}

void AudioPlayerImpl::PlayMusic(Str* name, bool loop) {
    Ptr<Str> file = PAPI_GetAudioPathName(name);
    Report(player->PlayMusic(file->GetString(), loop), file);
}

void AudioPlayerImpl::PreloadEffect(Str* name) {
    Ptr<Str> file = PAPI_GetAudioPathName(name);
    Report(player->PreloadEffect(file->GetString()), file);
}

void AudioPlayerImpl::PlayEffect(Str* name, bool loop) {
    // An effect without a free channel is dropped silently.
    player->PlayEffect(PAPI_GetAudioPathName(name)->GetString(), loop);
}

}  // namespace Kiv
