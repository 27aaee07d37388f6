// The maker's four games under their news ids; this game is id 2. The names are the ones news files and
// target lists are published under, so they never change.
#pragma once

#include "KIV_Apps.h"

namespace Kiv {

class VelmoraApps : public Apps {
public:
    static constexpr int GLASSFALL = 1;
    static constexpr int TINTWELL = 2;
    static constexpr int RIVETRUN = 3;
    static constexpr int LANTERNLY = 4;

    VelmoraApps();
};

}  // namespace Kiv
