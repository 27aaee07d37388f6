// A layout that stacks its children top to bottom, each placed across by its horizontal parent alignment
// and margins; the game's screens stack their rows and panels in it.
#pragma once

#include "KIV_HorzVertLayoutBase.h"
#include "KIV_Size.h"

namespace Kiv {

class VertLayout : public HorzVertLayoutBase {
public:
    explicit VertLayout(Visual* owner) : HorzVertLayoutBase(owner, true) {}

    // Lays the children out at that width without sharing out free space and takes the height they use.
    void SetOptimalSize(double width);
    // The height the children need at that width; moves nothing.
    double GetOptimalHeight(double width) override;
    // The whole width offered, and the height the children need there.
    Size* GetOptimalSize(double width, double height) override;
    // The height follows from the width: SetOptimalSize(width).
    void SetOptimalSize(double width, double height) override;
};

}  // namespace Kiv
