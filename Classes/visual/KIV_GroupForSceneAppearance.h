// Layers of a scene's appearance that move as one block: the members of one group number and direction,
// and the block's outermost edge, from which each member's extra travel follows.
#pragma once

#include "KIV_Array.h"
#include "KIV_ItemForSceneAppearance.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"

namespace Kiv {

class GroupForSceneAppearance : public Object {
public:
    // kind is the plain direction the members take.
    GroupForSceneAppearance(int kind, double extreme)
        : kind(kind), extreme(extreme), items(new Array<ItemForSceneAppearance*>()) {}

    int kind;
    double extreme;
    Ptr<Array<ItemForSceneAppearance*>> items;
};

}  // namespace Kiv
