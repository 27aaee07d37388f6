// The game's navigation bar: the bar picture behind a title in the title font and style, its buttons at the
// very edges, and a thin black line under it.
#pragma once

#include "KIV_NavigationBar.h"

namespace Tintwell {

class AppNavigationBar : public Kiv::NavigationBar {
public:
    explicit AppNavigationBar(Kiv::Visual* owner);
};

}  // namespace Tintwell
