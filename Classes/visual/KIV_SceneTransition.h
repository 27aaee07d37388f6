// How a scene window changes from one scene to the next: the animated transitions derive from this. A
// transition takes the old scene out of the window when it ends and then invokes the delegator it was given.
#pragma once

#include "KIV_Delegator.h"
#include "KIV_DelegatorTarget.h"

namespace Kiv {

class Scene;

class SceneTransition : public DelegatorTarget {
public:
    // oldScene may be null (the first scene of a window); newScene and then are required.
    virtual void Execute(Scene* oldScene, Scene* newScene, Delegator* then) = 0;
    // Runs every remaining step at once, the delegator included; nothing when the transition has ended.
    virtual void Finish() = 0;
};

}  // namespace Kiv
