// The game's loading screen: the framework's one with the title "Loading..." and the debug flags that are
// set; when preloading is done it hands over to the home screen.
#pragma once

#include "KIV_StandardPreloadScene.h"

namespace Tintwell {

class PreloadScene : public Kiv::StandardPreloadScene {
public:
    static constexpr const char* TITLE = "Loading...";

    explicit PreloadScene(Kiv::Visual* parent);

    void GoHomeScene() override;
};

}  // namespace Tintwell
