// The game's home screen, the root of its screens. It is empty until the home screen's own content (logo,
// main buttons, rating request, news) is built; the main window's background picture shows through it.
#pragma once

#include "KIV_AppNavigationScene.h"

namespace Tintwell {

class HomeScene : public AppNavigationScene {
public:
    explicit HomeScene(Kiv::Visual* parent) : AppNavigationScene(parent) {}
};

}  // namespace Tintwell
