// The game's loading screen: the framework's one with the title "Loading..." and the names of the debug
// flags that are set; when preloading is done the menu music starts and the home screen takes over.
#pragma once

#include "KIV_StandardPreloadScene.h"

namespace Tintwell {

class PreloadScene : public Kiv::StandardPreloadScene {
public:
    explicit PreloadScene(Kiv::Visual* parent);

    void GoHomeScene() override;
};

}  // namespace Tintwell
