// The plan of one scene's appearance or disappearance in a transition, layer by layer: which way each child
// leaves or arrives (alone, in a block with others, faded, shown at its time, or from another layer's or a
// rectangle's place), how far beyond the edge and when within the duration, cascades of layers that follow
// one another, and extra actions. The transition makes it; the scene fills it in; CreateAction turns it
// into one unstarted action.
#pragma once

#include "KIV_Action.h"
#include "KIV_Array.h"
#include "KIV_ItemForSceneAppearance.h"
#include "KIV_Layer.h"
#include "KIV_Object.h"
#include "KIV_ParallelAction.h"
#include "KIV_Ptr.h"

namespace Kiv {

class GroupForSceneAppearance;
class Scene;

class SceneAppearance : public Object {
public:
    // Directions of a sequence: those of the plain kinds.
    static constexpr int DIRECTION_LEFT = ItemForSceneAppearance::KIND_LEFT;
    static constexpr int DIRECTION_RIGHT = ItemForSceneAppearance::KIND_RIGHT;
    static constexpr int DIRECTION_TOP = ItemForSceneAppearance::KIND_TOP;
    static constexpr int DIRECTION_BOTTOM = ItemForSceneAppearance::KIND_BOTTOM;
    static constexpr int DEFAULT_GROUP = 0;

    // One item per child the scene has now, each leaving or arriving over its nearest edge. other may be
    // null (the window's first scene).
    SceneAppearance(Scene* scene, Scene* other, bool appearing, double duration);

    bool IsAppearing() const { return appearing; }
    Scene* GetOtherScene() const { return other; }
    Scene* GetScene() const { return scene; }
    double GetDuration() const { return duration; }
    // The scene stays disabled while it appears unless enabled here.
    void EnableScene(bool enabled) { sceneEnabled = enabled; }
    bool IsSceneEnabled() const { return sceneEnabled; }

    // --- Per layer: each ignores a null layer; a layer that is not a child of the scene is a programming
    // error. Choosing a kind forgets an origin layer or rectangle ---
    void Left(Layer* layer) { SetKind(layer, ItemForSceneAppearance::KIND_LEFT); }
    void Right(Layer* layer) { SetKind(layer, ItemForSceneAppearance::KIND_RIGHT); }
    void Top(Layer* layer) { SetKind(layer, ItemForSceneAppearance::KIND_TOP); }
    void Bottom(Layer* layer) { SetKind(layer, ItemForSceneAppearance::KIND_BOTTOM); }
    void Fade(Layer* layer) { SetKind(layer, ItemForSceneAppearance::KIND_FADE); }
    // Shown (or hidden) at once when its delay has passed.
    void Visible(Layer* layer) { SetKind(layer, ItemForSceneAppearance::KIND_VISIBLE); }
    void Ignore(Layer* layer) { SetKind(layer, ItemForSceneAppearance::KIND_IGNORE); }
    // The layers of one group and direction move as one block, keeping their distances.
    void LeftGroup(Layer* layer, int group = DEFAULT_GROUP);
    void RightGroup(Layer* layer, int group = DEFAULT_GROUP);
    void TopGroup(Layer* layer, int group = DEFAULT_GROUP);
    void BottomGroup(Layer* layer, int group = DEFAULT_GROUP);
    // Extra travel beyond the edge, d ≥ 0.
    void SetDistance(Layer* layer, double d);
    // Fractions of the duration waited before the move and left after it: each in 0 … 1, at most 1 together.
    void SetDelayFactor(Layer* layer, double start, double end);
    // Overshoots the place it arrives at (or leaves from) count times, by amplitude pixels at first.
    void SetJitter(Layer* layer, double amplitude, int count);
    // Arrives from the screen rectangle of source, which is hidden meanwhile; only while appearing.
    void FromLayer(Layer* layer, Layer* source);
    // Arrives from, or leaves to, a rectangle in the scene's coordinates.
    void FromRect(Layer* layer, double left, double top, double width, double height);
    // Takes over source's kind, group, origin, distance, delays, sequence data and jitter.
    void Copy(Layer* layer, Layer* source);
    // Nothing of the scene moves but the custom actions.
    void IgnoreAll();
    void AddCustomAction(Action* action);

    // --- Sequences: a cascade of layers, each following the one before it by one step fraction ---
    // direction 0 … 3; stepDistance > 0 gives the first layer's step as that distance of its travel.
    void BeginSequence(int direction, double stepDistance);
    void AddSequenceItem(Layer* layer);
    void EndSequence();

    // The unstarted action of the whole plan; it places arriving layers where they set out from.
    ParallelAction* CreateAction();

    // The kind of a layer with no other instruction: off its nearest edge of the parent, ties going to the
    // top, then the left, then the right.
    static int FindBestAppearance(Layer* layer);
    // The item of a child; null for a null layer.
    ItemForSceneAppearance* GetItem(Layer* layer);

private:
    void SetKind(Layer* layer, int kind);
    void SetGroup(Layer* layer, int kind, int group);
    void ResolveGroups();
    static double OuterEdge(ItemForSceneAppearance* item);
    static double GapToBlockEdge(ItemForSceneAppearance* item, double extreme);
    static double TravelToEdge(Layer* layer, int direction);
    static double ChainDistance(Layer* previous, Layer* layer, int direction);
    Action* CreateItemAction(ItemForSceneAppearance* item);
    Action* CreateMoveAction(ItemForSceneAppearance* item, double seconds);

    Ptr<Scene> scene;
    Ptr<Scene> other;
    bool appearing;
    double duration;
    bool sceneEnabled = false;
    Ptr<Array<ItemForSceneAppearance*>> items;
    Ptr<Array<Action*>> customActions;
    int sequenceDirection = DIRECTION_LEFT;
    double sequenceStepDistance = 0;
    Ptr<Array<Layer*>> sequenceLayers;
    Ptr<Layer> cachedLayer;
    Ptr<ItemForSceneAppearance> cachedItem;
};

}  // namespace Kiv
