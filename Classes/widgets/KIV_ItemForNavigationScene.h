// One entry of the navigation history: the factory that builds the screen again and the view state (the
// scroll position) of the screen before it, kept for the way back.
#pragma once

#include "KIV_ClassFactory.h"
#include "KIV_Map.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class ItemForNavigationScene : public Object {
public:
    explicit ItemForNavigationScene(ClassFactory* factory)
        : factory(factory), viewState(new Map<Str*, Object*>()) {}

    Ptr<ClassFactory> factory;
    Ptr<Map<Str*, Object*>> viewState;
};

}  // namespace Kiv
