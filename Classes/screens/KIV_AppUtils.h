// Small builders several screens share: the rating button of the home and about screens.
#pragma once

#include "KIV_Button.h"
#include "KIV_Layer.h"

namespace Tintwell {

class AppUtils {
public:
    AppUtils() = delete;

    // "Rate!" on the rating button's pictures, as high as a medium button.
    static Kiv::Button* CreateRateButton(Kiv::Layer* parent);
};

}  // namespace Tintwell
