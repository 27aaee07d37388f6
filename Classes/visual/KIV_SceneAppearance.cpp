/*
 * Plans how the layers of one scene come in or go out, then turns the plan into a single parallel
 * action. The constructor gives each child layer an item with a default kind; setters, groups and
 * sequences adjust the items, and CreateAction builds the actions from them. Distances are
 * measured from the layers' present positions, so the layout has to be done first. For an
 * appearing scene CreateAction also puts the layers into their start state at once, before the
 * action runs.
 */
#include "KIV_SceneAppearance.h"

#include <algorithm>

#include "KIV_Assert.h"
#include "KIV_DelayAction.h"
#include "KIV_GroupForSceneAppearance.h"
#include "KIV_JitteredMoveToAction.h"
#include "KIV_Map.h"
#include "KIV_MoveSizeToAction.h"
#include "KIV_MoveToAction.h"
#include "KIV_Scene.h"
#include "KIV_SequentialAction.h"
#include "KIV_TransparencyAction.h"
#include "KIV_VisibleAction.h"

namespace Kiv {

using Item = ItemForSceneAppearance;

SceneAppearance::SceneAppearance(Scene* scene, Scene* other, bool appearing, double duration)
    : scene(scene), other(other), appearing(appearing), duration(duration), items(new Array<Item*>()) {
    KIV_ASSERT(scene != nullptr);
    for (int i = 0; i < scene->GetLayerCount(); i++) {
        Layer* child = scene->GetLayerAt(i);
        items->Add(Ptr<Item>(new Item(child, FindBestAppearance(child))));
    }
}

// The nearest parent edge wins, with ties going to top, then left, then right. In an 800x600
// parent, a layer with left 10, top 20, right 210 and bottom 120 has distances 10, 20, 590 and
// 480, so it uses the left edge.
int SceneAppearance::FindBestAppearance(Layer* layer) {
    double top = layer->GetTop();
    double left = layer->GetLeft();
    double right = layer->GetParentWidth() - layer->GetRight();
    double bottom = layer->GetParentHeight() - layer->GetBottom();
    if (top <= left && top <= right && top <= bottom) return Item::KIND_TOP;
    if (left <= right && left <= bottom) return Item::KIND_LEFT;
    if (right <= bottom) return Item::KIND_RIGHT;
    return Item::KIND_BOTTOM;
}

// The layer must be a direct child of the scene. One added after construction, or any layer after
// IgnoreAll, has no item, and the setters then do nothing. A null layer is answered first, so it
// cannot match an empty cache.
ItemForSceneAppearance* SceneAppearance::GetItem(Layer* layer) {
    if (!layer) return nullptr;
    KIV_ASSERT(layer->GetParent() == scene.Get());
    if (layer == cachedLayer.Get()) return cachedItem;
    for (Item* item : *items) {
        if (item->layer != layer) continue;
        cachedLayer = layer;
        cachedItem = item;
        return item;
    }
    return nullptr;
}

// --- Per layer ---

void SceneAppearance::SetKind(Layer* layer, int kind) {
    // A new kind drops the group and any source layer or rectangle, so FromLayer and FromRect have
    // to come after it. Distance, delays and jitter stay.
    Item* item = GetItem(layer);
    if (!item) return;
    item->kind = kind;
    item->group = Item::NO_GROUP;
    item->fromLayer = nullptr;
    item->fromRect = nullptr;
}

void SceneAppearance::SetGroup(Layer* layer, int kind, int group) {
    SetKind(layer, kind);
    if (Item* item = GetItem(layer)) item->group = group;
}

void SceneAppearance::LeftGroup(Layer* layer, int group) {
    SetGroup(layer, Item::KIND_LEFT_GROUP, group);
}

void SceneAppearance::RightGroup(Layer* layer, int group) {
    SetGroup(layer, Item::KIND_RIGHT_GROUP, group);
}

void SceneAppearance::TopGroup(Layer* layer, int group) {
    SetGroup(layer, Item::KIND_TOP_GROUP, group);
}

void SceneAppearance::BottomGroup(Layer* layer, int group) {
    SetGroup(layer, Item::KIND_BOTTOM_GROUP, group);
}

void SceneAppearance::SetDistance(Layer* layer, double d) {
    KIV_ASSERT(d >= 0);
    if (Item* item = GetItem(layer)) item->distance = d;
}

// Both are shares of the whole duration: with 2 seconds, start 0.2 and end 0.3, the layer waits
// 0.4 seconds, animates for 1 and is done 0.6 seconds early.
void SceneAppearance::SetDelayFactor(Layer* layer, double start, double end) {
    KIV_ASSERT(start >= 0 && start <= 1);
    KIV_ASSERT(end >= 0 && end <= 1);
    KIV_ASSERT(start + end <= 1);
    Item* item = GetItem(layer);
    if (!item) return;
    item->delayStart = start;
    item->delayEnd = end;
}

void SceneAppearance::SetJitter(Layer* layer, double amplitude, int count) {
    KIV_ASSERT(amplitude >= 0);
    Item* item = GetItem(layer);
    if (!item) return;
    item->jitterAmplitude = amplitude;
    item->jitterCount = count;
}

void SceneAppearance::FromLayer(Layer* layer, Layer* source) {
    KIV_ASSERT(appearing);
    Item* item = GetItem(layer);
    if (!item) return;
    // Held weakly: if the source is gone by CreateAction, the item falls back to the movement of
    // its kind.
    item->fromLayer = source ? new WeakRef<Layer>(source) : nullptr;
    item->fromRect = nullptr;
}

void SceneAppearance::FromRect(Layer* layer, double left, double top, double width, double height) {
    Item* item = GetItem(layer);
    if (!item) return;
    item->fromRect = new Rect(left, top, width, height);
    item->fromLayer = nullptr;
}

void SceneAppearance::Copy(Layer* layer, Layer* source) {
    Item* item = GetItem(layer);
    Item* from = GetItem(source);
    if (!item || !from) return;
    item->kind = from->kind;
    item->group = from->group;
    item->fromLayer = from->fromLayer;
    item->fromRect = from->fromRect;
    item->distance = from->distance;
    item->delayStart = from->delayStart;
    item->delayEnd = from->delayEnd;
    item->sequenceStep = from->sequenceStep;
    item->previous = from->previous;
    item->jitterAmplitude = from->jitterAmplitude;
    item->jitterCount = from->jitterCount;
}

void SceneAppearance::IgnoreAll() {
    items->Clear();
    // Cleared with the list, or GetItem could answer with an item that is no longer in it.
    cachedLayer = nullptr;
    cachedItem = nullptr;
}

void SceneAppearance::AddCustomAction(Action* action) {
    if (!action) return;
    if (!customActions) customActions = new Array<Action*>();
    customActions->Add(action);
}

// --- Sequences ---

void SceneAppearance::BeginSequence(int direction, double stepDistance) {
    KIV_ASSERT(direction >= DIRECTION_LEFT && direction <= DIRECTION_BOTTOM);
    sequenceDirection = direction;
    sequenceStepDistance = stepDistance;
    sequenceLayers = new Array<Layer*>();
}

void SceneAppearance::AddSequenceItem(Layer* layer) {
    KIV_ASSERT(sequenceLayers != nullptr);
    if (layer) sequenceLayers->Add(layer);
}

// How far a layer travels to leave its parent over that edge.
double SceneAppearance::TravelToEdge(Layer* layer, int direction) {
    switch (direction) {
        case DIRECTION_LEFT:
            return layer->GetRight();
        case DIRECTION_RIGHT:
            return layer->GetParentWidth() - layer->GetLeft();
        case DIRECTION_TOP:
            return layer->GetBottom();
        default:
            return layer->GetParentHeight() - layer->GetTop();
    }
}

// The gap between two layers of a cascade along its direction, plus the size of the one before.
double SceneAppearance::ChainDistance(Layer* previous, Layer* layer, int direction) {
    // Makes both layers travel equally far, which keeps their spacing. Moving left, with the one
    // before at 300 to 400 and this one at 100 to 200, the result is 100 + 100 = 200; this layer's
    // own 200 to the edge plus 200 equals the 400 of the one before. Layers therefore have to be
    // added starting with the one furthest from the edge.
    switch (direction) {
        case DIRECTION_LEFT:
            return previous->GetLeft() - layer->GetRight() + previous->GetWidth();
        case DIRECTION_RIGHT:
            return layer->GetLeft() - previous->GetRight() + previous->GetWidth();
        case DIRECTION_TOP:
            return previous->GetTop() - layer->GetBottom() + previous->GetHeight();
        default:
            return layer->GetTop() - previous->GetBottom() + previous->GetHeight();
    }
}

void SceneAppearance::EndSequence() {
    KIV_ASSERT(sequenceLayers != nullptr);
    Ptr<Array<Layer*>> layers = sequenceLayers;
    sequenceLayers = nullptr;
    Ptr<Item> previous;
    for (Layer* layer : *layers) {
        Item* item = GetItem(layer);
        if (!item) continue;
        if (!previous) {
            SetKind(layer, sequenceDirection);
            // Ends the walk over earlier items below; a link left from another sequence would lead
            // it into that one.
            item->previous = nullptr;
            if (sequenceStepDistance > 0) {
                double travel = TravelToEdge(layer, sequenceDirection) + std::max(item->distance, 0.0);
                // Travel 400 and a step distance of 40 give a step of 0.1. The cap of one over the
                // count leaves the last layer a share of the duration to move in.
                double step = travel > 0 ? sequenceStepDistance / travel : 1;
                item->sequenceStep = std::min(step, 1.0 / layers->GetCount());
            }
            previous = item;
            continue;
        }
        SetKind(layer, previous->kind);
        item->previous = previous;
        item->distance =
            std::max(previous->distance, 0.0) + ChainDistance(previous->layer, layer, sequenceDirection);
        if (previous->sequenceStep > 0) {
            item->sequenceStep = previous->sequenceStep;
            // Each layer starts one step after the one before, and all earlier ones finish a step
            // sooner, which keeps running times equal. With no delays set beforehand, three layers
            // at step 0.1 start at 0, 0.1 and 0.2, finish 0.2, 0.1 and 0 early, and each moves for
            // 0.8 of the duration.
            item->delayStart = previous->delayStart + item->sequenceStep;
            for (Item* before = previous; before; before = before->previous)
                before->delayEnd += before->sequenceStep;
        }
        previous = item;
    }
}

// --- The action ---

double SceneAppearance::OuterEdge(Item* item) {
    Layer* layer = item->layer;
    switch (item->kind) {
        case Item::KIND_LEFT_GROUP:
            return layer->GetRight();
        case Item::KIND_RIGHT_GROUP:
            return layer->GetLeft();
        case Item::KIND_TOP_GROUP:
            return layer->GetBottom();
        default:
            return layer->GetTop();
    }
}

double SceneAppearance::GapToBlockEdge(Item* item, double extreme) {
    Layer* layer = item->layer;
    switch (item->kind) {
        case Item::KIND_LEFT_GROUP:
            return extreme - layer->GetRight();
        case Item::KIND_RIGHT_GROUP:
            return layer->GetLeft() - extreme;
        case Item::KIND_TOP_GROUP:
            return extreme - layer->GetBottom();
        default:
            return layer->GetTop() - extreme;
    }
}

// Each member of a group becomes a plain item whose extra travel brings it past the edge together with the
// member furthest from it: the group's block leaves (or arrives) as one.
void SceneAppearance::ResolveGroups() {
    Ptr<Map<long long, GroupForSceneAppearance*>> groups = new Map<long long, GroupForSceneAppearance*>();
    for (Item* item : *items) {
        if (!item->IsGroup()) continue;
        // Groups with the same number but different kinds stay apart, so group 2 can have a left
        // block and a right block.
        long long key = static_cast<long long>(item->group) * 1000 + item->kind;
        double edge = OuterEdge(item);
        GroupForSceneAppearance* group = groups->TryGet(key, nullptr);
        if (!group) {
            Ptr<GroupForSceneAppearance> created = new GroupForSceneAppearance(item->kind, edge);
            groups->AddNew(key, created);
            group = created;
        }
        // Leaving left, right edges at 100 and 250 make the extreme 250 and the extra distances
        // 150 and 0, so both layers travel 250.
        bool further = item->kind == Item::KIND_LEFT_GROUP || item->kind == Item::KIND_TOP_GROUP
                           ? edge > group->extreme
                           : edge < group->extreme;
        if (further) group->extreme = edge;
        group->items->Add(item);
    }
    for (const auto& entry : *groups) {
        GroupForSceneAppearance* group = entry.second;
        for (Item* item : *group->items) {
            // Overwrites a distance set by hand; SetDistance has no effect on a group member.
            item->distance = GapToBlockEdge(item, group->extreme);
            item->kind -= Item::KIND_GROUP_OFFSET;
        }
    }
}

ParallelAction* SceneAppearance::CreateAction() {
    auto* plan = new ParallelAction();
    if (customActions) {
        for (Action* action : *customActions)
            plan->AddAction(action);
    }
    // Has to come before the loop: it measures the layers before any of them is moved to its
    // start, and CreateMoveAction would treat a group kind as the bottom edge.
    ResolveGroups();
    for (Item* item : *items) {
        if (item->kind == Item::KIND_IGNORE) continue;
        Ptr<Action> action = CreateItemAction(item);
        if (item->delayStart > 0)
            action = SequentialAction::Combine(new DelayAction(duration * item->delayStart), action.Get());
        plan->AddAction(action);
    }
    return plan;
}

// The first match decides: visibility, then source layer, rectangle, fade and last the move to an
// edge. A fade with a source or rectangle therefore moves instead of fading.
Action* SceneAppearance::CreateItemAction(Item* item) {
    Layer* layer = item->layer;
    double seconds = duration * (1 - item->delayStart - item->delayEnd);
    if (item->kind == Item::KIND_VISIBLE) {
        layer->SetVisibleFlag(!appearing);
        return new VisibleAction(layer, appearing);
    }
    Ptr<Layer> source = item->fromLayer ? item->fromLayer->GetObject() : Ptr<Layer>();
    if (source) {
        source->SetVisibleFlag(false);
        // Read before SetScreenBounds changes them, as they are where the layer has to end. The
        // source is hidden so that the two are not seen together; nothing here shows it again.
        Ptr<Rect> bounds = layer->GetBounds();
        layer->SetScreenBounds(source);
        return new MoveSizeToAction(layer, bounds, seconds);
    }
    if (item->fromRect) {
        if (!appearing) return new MoveSizeToAction(layer, item->fromRect, seconds);
        Ptr<Rect> bounds = layer->GetBounds();
        layer->SetBounds(item->fromRect);
        return new MoveSizeToAction(layer, bounds, seconds);
    }
    if (item->kind == Item::KIND_FADE) {
        int transparency = layer->GetTransparency();
        if (!appearing) return new TransparencyAction(layer, transparency, 0, seconds);
        // Invisible until its time comes, whatever its own transparency.
        layer->SetTransparency(0);
        return new TransparencyAction(layer, 0, transparency, seconds);
    }
    return CreateMoveAction(item, seconds);
}

Action* SceneAppearance::CreateMoveAction(Item* item, double seconds) {
    Layer* layer = item->layer;
    // A negative distance counts as none. Leaving left with width 200 and extra 50 puts x at -250;
    // the other coordinate stays, so the path is straight.
    double extra = item->distance >= 0 ? item->distance : 0;
    double x = layer->GetLeft();
    double y = layer->GetTop();
    switch (item->kind) {
        case Item::KIND_LEFT:
            x = -layer->GetWidth() - extra;
            break;
        case Item::KIND_RIGHT:
            x = layer->GetParentWidth() + extra;
            break;
        case Item::KIND_TOP:
            y = -layer->GetHeight() - extra;
            break;
        default:
            y = layer->GetParentHeight() + extra;
            break;
    }
    double toX = x;
    double toY = y;
    // Appearing swaps the ends: the outside position becomes the start, set at once, and the
    // present place becomes the target.
    if (appearing) {
        toX = layer->GetLeft();
        toY = layer->GetTop();
        layer->SetLocation(x, y);
    }
    if (item->jitterCount > 0)
        return new JitteredMoveToAction(layer, toX, toY, item->jitterAmplitude, item->jitterCount, seconds);
    return new MoveToAction(layer, toX, toY, seconds);
}

}  // namespace Kiv
