// One star of the star field: its star and glow sprites, how fast each turns, how bright each is, its age
// (negative while it waits to appear) and whether it is fading out.
#pragma once

#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Sprite.h"

namespace Tintwell {

class StarLightData : public Kiv::Object {
public:
    Kiv::Ptr<Kiv::Sprite> star;
    Kiv::Ptr<Kiv::Sprite> glow;
    double starSpeed = 0;
    double glowSpeed = 0;
    double starBrightness = 0;
    double glowBrightness = 0;
    double age = 0;
    bool fading = false;
};

}  // namespace Tintwell
