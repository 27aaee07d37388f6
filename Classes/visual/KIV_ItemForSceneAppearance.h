// One layer's part in a scene's appearance or disappearance: how it moves (off an edge, alone or with its
// group, faded, shown or hidden at its time, or from another layer's or a rectangle's place), how far, and
// when within the duration; the items of a sequence are chained back to their first.
#pragma once

#include <climits>

#include "KIV_Layer.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Rect.h"
#include "KIV_WeakRef.h"

namespace Kiv {

class ItemForSceneAppearance : public Object {
public:
    static constexpr int KIND_IGNORE = -1;
    static constexpr int KIND_LEFT = 0;
    static constexpr int KIND_RIGHT = 1;
    static constexpr int KIND_TOP = 2;
    static constexpr int KIND_BOTTOM = 3;
    // The group kinds are the plain directions plus this.
    static constexpr int KIND_GROUP_OFFSET = 4;
    static constexpr int KIND_LEFT_GROUP = 4;
    static constexpr int KIND_RIGHT_GROUP = 5;
    static constexpr int KIND_TOP_GROUP = 6;
    static constexpr int KIND_BOTTOM_GROUP = 7;
    static constexpr int KIND_FADE = 8;
    static constexpr int KIND_VISIBLE = 9;
    static constexpr int NO_GROUP = INT_MAX;

    ItemForSceneAppearance(Layer* layer, int kind) : layer(layer), kind(kind) {}

    bool IsGroup() const { return kind >= KIND_LEFT_GROUP && kind <= KIND_BOTTOM_GROUP; }

    Ptr<Layer> layer;
    int kind;
    int group = NO_GROUP;
    Ptr<WeakRef<Layer>> fromLayer;
    Ptr<Rect> fromRect;
    // Extra travel beyond the screen edge; negative: none.
    double distance = -1;
    // Fractions of the duration waited before the move and left over after it.
    double delayStart = 0;
    double delayEnd = 0;
    double sequenceStep = 0;
    Ptr<ItemForSceneAppearance> previous;
    double jitterAmplitude = 0;
    // A jittered move is used when this is above 0.
    int jitterCount = -1;
};

}  // namespace Kiv
