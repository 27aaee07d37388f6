// The board's listener: told once when a step wins the board.
#pragma once

#include "KIV_Object.h"

namespace Tintwell {

class GameLayerSite : public virtual Kiv::Object {
public:
    ~GameLayerSite() override;

    virtual void OnGameCompleted() = 0;
    // Never called by the board; kept for the listener's interface.
    virtual void OnPlaySound(int sound) = 0;
};

}  // namespace Tintwell
