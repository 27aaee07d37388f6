// A layout that lines its children up left to right, each placed across by its vertical parent alignment
// and margins.
#pragma once

#include "KIV_HorzVertLayoutBase.h"
#include "KIV_Size.h"

namespace Kiv {

class HorzLayout : public HorzVertLayoutBase {
public:
    explicit HorzLayout(Visual* owner) : HorzVertLayoutBase(owner, false) {}

    // Lays the children out at that height without sharing out free space and takes the width they use.
    void SetOptimalSize(double height);
    // The width the children need at that height; moves nothing.
    double GetOptimalWidth(double height) override;
    // The width the children need at the height offered, and that height.
    Size* GetOptimalSize(double width, double height) override;
    // The width follows from the height: SetOptimalSize(height).
    void SetOptimalSize(double width, double height) override;
};

}  // namespace Kiv
