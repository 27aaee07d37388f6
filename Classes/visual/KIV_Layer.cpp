/*
 * Keeps a tree of rectangles and its backend tree in step: a setter that affects the picture
 * stores the value, forwards it to pdLayer and asks the Device for a redraw. Geometry changes end
 * in the four-number SetBounds, which aligns against the parent, then either parks the result in
 * the shadow fields while the parent batches its children or commits it and realigns the children.
 * Activity, visibility and enabled state are found by climbing to a root marked topLevel.
 * Positions are relative to the parent, so hit tests subtract offsets on the way down and bubbling
 * touches pass them on the way up.
 */
#include "KIV_Layer.h"

#include <cmath>

#include "KIV_Device.h"
#include "KIV_Window.h"

namespace Kiv {

Layer::Layer(Visual* owner) {
    KIV_ASSERT(owner != nullptr);
    Window* ownerWindow = owner->GetReferredWindow();
    KIV_ASSERT(ownerWindow != nullptr);
    Initialize(ownerWindow, ownerWindow->GetPDWindow()->CreateLayer());
}

// The children array is still null when a subclass used the protected constructor and did not
// reach Initialize. A child that outlives this layer must not keep a pointer to it.
Layer::~Layer() {
    if (!children) return;
    for (Layer* child : *children)
        child->parent = nullptr;
}

// Has to run before any tree or geometry call, because pdLayer and children are null until then.
void Layer::Initialize(Window* layerWindow, PDLayer* backend) {
    KIV_ASSERT(layerWindow != nullptr);
    KIV_ASSERT(backend != nullptr);
    window = layerWindow;
    pdLayer = backend;
    children = new Array<Layer*>();
}

Color* Layer::GetColor() {
    KIV_ASSERT(false);
    return nullptr;
}

void Layer::SetColor(Color*) {
    KIV_ASSERT(false);
}

void Layer::SetSpecificColor(int, Color*) {
    KIV_ASSERT(false);
}

// --- Visual ---

Window* Layer::GetReferredWindow() {
    KIV_ASSERT(window != nullptr);
    return window;
}

Window* Layer::GetWindow() {
    KIV_ASSERT(window != nullptr);
    // The window pointer is set from construction, so it does not tell whether the layer is
    // attached; only topLevel on the root of the chain does.
    Layer* root = this;
    while (root->parent)
        root = root->parent;
    return root->topLevel ? window : nullptr;
}

bool Layer::IsActive() {
    Window* attached = GetWindow();
    return attached != nullptr && attached->IsActive();
}

// --- Tree ---

void Layer::InsertChild(Layer* child, int z) {
    int index = 0;
    // Stops at the first sibling whose z is not smaller, so a new child goes before those with an
    // equal z: inserting 5 into 0, 5, 5 gives index 1.
    while (index < children->GetCount() && children->GetAt(index)->zOrder < z)
        ++index;
    children->Insert(index, child);
    child->zOrder = z;
}

// The child must be free, neither in a parent nor top-level, and made for the same window.
void Layer::AddLayer(Layer* child, int z) {
    KIV_ASSERT(child != nullptr);
    KIV_ASSERT(child != this);
    KIV_ASSERT(child->parent == nullptr);
    KIV_ASSERT(!child->topLevel);
    KIV_ASSERT(child->window == window);
    InsertChild(child, z);
    pdLayer->AddLayer(child->pdLayer, z);
    Device::RedrawNeeded(fpsClass);
    // The parent has to be set before the two steps below: AlignSelf does nothing without one, and
    // IsActive reaches the window through it.
    child->parent = this;
    child->AlignSelf();
    if (child->IsActive()) child->SetActiveState(true);
}

void Layer::RemoveLayer(Layer* child) {
    KIV_ASSERT(child != nullptr);
    KIV_ASSERT(child->parent == this);
    // Holds the child until the end of the method, since it is still used after the array has
    // dropped it.
    Ptr<Layer> keep = child;
    // Read while the child is still linked; once parent is null the chain no longer leads to the
    // window and the answer would be false.
    bool wasActive = child->IsActive();
    if (child->hasCapture) {
        Window* attached = GetWindow();
        KIV_ASSERT(attached != nullptr);
        attached->ReleaseCapture();
    }
    children->Remove(child);
    pdLayer->RemoveLayer(child->pdLayer);
    Device::RedrawNeeded(fpsClass);
    child->parent = nullptr;
    if (wasActive) child->SetActiveState(false);
}

void Layer::RemoveAllLayers() {
    // RemoveLayer shortens the list, so the next child to go is at index 0 each time.
    for (int n = children->GetCount(); n > 0; --n)
        RemoveLayer(children->GetAt(0));
}

void Layer::RemoveFromParent() {
    if (parent) parent->RemoveLayer(this);
}

void Layer::ChangeZOrder(int z) {
    if (topLevel) {
        GetReferredWindow()->ReinsertLayer(this, z);
        return;
    }
    KIV_ASSERT(parent != nullptr);
    Ptr<Layer> keep = this;
    // Takes the layer out and puts it back in both trees without touching parent, so activities
    // are not stopped and restarted, and alignment is not redone.
    parent->children->Remove(this);
    parent->pdLayer->RemoveLayer(pdLayer);
    parent->InsertChild(this, z);
    parent->pdLayer->AddLayer(pdLayer, z);
    Device::RedrawNeeded(fpsClass);
}

bool Layer::IsDescendantChild(Layer* layer) {
    for (Layer* l = layer; l; l = l->parent) {
        if (l == this) return true;
    }
    return false;
}

// --- Geometry ---

void Layer::SetBounds(Rect* bounds) {
    SetBounds(bounds->GetX(), bounds->GetY(), bounds->GetWidth(), bounds->GetHeight());
}

void Layer::SetBounds(Layer* other) {
    SetBounds(other->GetLeft(), other->GetTop(), other->GetWidth(), other->GetHeight());
}

void Layer::SetBounds(double l, double t, double w, double h) {
    EnterSuspendMode();
    // Alignment comes before the suspended check, so the shadow values are already aligned ones. A
    // direction with ALIGN_NONE keeps the position passed in.
    if ((horizontalParentAlignment != ALIGN_NONE || verticalParentAlignment != ALIGN_NONE) &&
        IsSelfAlignAllowed())
        AlignToParent(&l, &t, &w, &h);
    if (suspended) {
        shadowLeft = l;
        shadowTop = t;
        shadowWidth = w;
        shadowHeight = h;
        return;
    }
    // Unchanged bounds end here, which also stops the realignment from running on through the
    // subtree.
    if (l == left && t == top && w == width && h == height) return;
    bool resized = w != width || h != height;
    left = l;
    top = t;
    width = w;
    height = h;
    SetPDBounds();
    if (visible && IsVisible()) Device::RedrawNeeded(fpsClass);
    if (!resized) return;
    if (!IsLayoutManager()) {
        // Aligned children get their own bounds passed back in, which makes SetBounds recompute
        // them from the new parent size. The copy keeps the loop valid if a size handler changes
        // the child list.
        Ptr<Array<Layer*>> copy = children->Copy();
        for (Layer* child : *copy) {
            if (child->horizontalParentAlignment == ALIGN_NONE &&
                child->verticalParentAlignment == ALIGN_NONE)
                continue;
            child->SetBounds(child->GetLeft(), child->GetTop(), child->GetWidth(), child->GetHeight());
        }
    }
    // Both hooks run after the children are realigned, so they see the new layout; a pure move
    // does not reach them.
    LayerSizeChanged();
    OnSize();
}

void Layer::AlignToParent(double* l, double* t, double* w, double* h) {
    double parentW = parent->GetWidth();
    double parentH = parent->GetHeight();
    // A negative margin is scaled by the parent's size: -0.25 in a parent 200 wide gives 50
    // pixels.
    double lm = leftMargin < 0 ? -leftMargin * parentW : leftMargin;
    double rm = rightMargin < 0 ? -rightMargin * parentW : rightMargin;
    double tm = topMargin < 0 ? -topMargin * parentH : topMargin;
    double bm = bottomMargin < 0 ? -bottomMargin * parentH : bottomMargin;
    // The optimal size must be known before the spans are aligned, because the far and centre
    // cases compute the start from it. ALIGN_STRETCH then overrides it in its direction.
    if (parentResize) {
        Ptr<Size> optimal = GetOptimalSize(parentW - lm - rm, parentH - tm - bm);
        *w = optimal->GetWidth();
        *h = optimal->GetHeight();
    }
    KIV_ASSERT(horizontalParentAlignment >= ALIGN_NEAR && horizontalParentAlignment <= ALIGN_NONE &&
               horizontalParentAlignment != 4);
    AlignSpan(horizontalParentAlignment, parentW, lm, rm, l, w);
    KIV_ASSERT(verticalParentAlignment >= ALIGN_NEAR && verticalParentAlignment <= ALIGN_NONE &&
               verticalParentAlignment != 4);
    AlignSpan(verticalParentAlignment, parentH, tm, bm, t, h);
}

// Works on one axis. ALIGN_STRETCH is the case that changes the size; the default case,
// ALIGN_NONE, leaves both values alone.
void Layer::AlignSpan(int alignment, double parentSize, double nearMargin, double farMargin, double* start,
                      double* size) {
    switch (alignment) {
        case ALIGN_NEAR:
            *start = nearMargin;
            return;
        case ALIGN_FAR:
            *start = parentSize - *size - farMargin;
            return;
        // Centres between the margins, not in the whole parent: parent 100, margins 10 and 30,
        // size 20 give (10 + 100 - 30 - 20) / 2 = 30, the middle of 10 to 70.
        case ALIGN_CENTER:
            *start = (nearMargin + parentSize - farMargin - *size) / 2;
            return;
        case ALIGN_STRETCH:
            *start = nearMargin;
            *size = parentSize - nearMargin - farMargin;
            return;
        default:
            return;
    }
}

void Layer::SetPDBounds() {
    pdLayer->SetBounds(left, top, width, height);
}

void Layer::SetScreenBounds(Layer* other) {
    // Both offsets are summed up to the root, so their difference is the place in this layer's
    // parent: other at 300 and the parent at 100 give x = 200.
    Ptr<Point> target = other->GetOffsetFromParent(nullptr);
    double x = target->GetX();
    double y = target->GetY();
    if (parent) {
        Ptr<Point> origin = parent->GetOffsetFromParent(nullptr);
        x -= origin->GetX();
        y -= origin->GetY();
    }
    SetBounds(x, y, other->GetWidth(), other->GetHeight());
}

double Layer::GetParentWidth() {
    return parent ? parent->GetWidth() : GetReferredWindow()->GetWidth();
}

double Layer::GetParentHeight() {
    return parent ? parent->GetHeight() : GetReferredWindow()->GetHeight();
}

Point* Layer::GetOffsetFromParent(Layer* ancestor) {
    double x = 0;
    double y = 0;
    Layer* l = this;
    for (; l && l != ancestor; l = l->parent) {
        x += l->GetLeft();
        y += l->GetTop();
    }
    // The loop ends at the ancestor or at null. Ending at null is right only when null was asked
    // for.
    KIV_ASSERT(l == ancestor);
    return new Point(x, y);
}

bool Layer::IsPointOver(double x, double y) const {
    // The right and bottom edges are outside, so a point on the border of two adjoining layers
    // belongs to just one of them.
    return x >= 0 && x < GetWidth() && y >= 0 && y < GetHeight();
}

bool Layer::IsPointOverChild(double x, double y) const {
    return IsPointOver(x - GetLeft(), y - GetTop());
}

bool Layer::IsPointOverDescendant(Layer* descendant, double x, double y) {
    Ptr<Point> offset = descendant->GetOffsetFromParent(this);
    return descendant->IsPointOver(x - offset->GetX(), y - offset->GetY());
}

// --- Alignment ---

void Layer::SetParentAlignment(int alignment) {
    SetHorizontalParentAlignment(alignment);
    SetVerticalParentAlignment(alignment);
}

void Layer::SetHorizontalParentAlignment(int alignment) {
    if (alignment == horizontalParentAlignment) return;
    horizontalParentAlignment = alignment;
    // Switching to ALIGN_NONE leaves the layer where the former alignment put it.
    if (alignment != ALIGN_NONE) AlignSelf();
}

void Layer::SetVerticalParentAlignment(int alignment) {
    if (alignment == verticalParentAlignment) return;
    verticalParentAlignment = alignment;
    if (alignment != ALIGN_NONE) AlignSelf();
}

void Layer::SetParentResize(bool resize) {
    if (resize == parentResize) return;
    parentResize = resize;
    if (resize) AlignSelf();
}

void Layer::SetMargin(double leftM, double topM, double rightM, double bottomM) {
    if (leftM == leftMargin && topM == topMargin && rightM == rightMargin && bottomM == bottomMargin) return;
    leftMargin = leftM;
    topMargin = topM;
    rightMargin = rightM;
    bottomMargin = bottomM;
    AlignSelf();
}

void Layer::AlignSelf() {
    if (horizontalParentAlignment == ALIGN_NONE && verticalParentAlignment == ALIGN_NONE) return;
    if (!IsSelfAlignAllowed()) return;
    // Looks like a change to the same bounds, but SetBounds runs the alignment on them first.
    SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

bool Layer::IsSelfAlignAllowed() {
    // A layout manager places its children itself, so their own alignment must not interfere.
    return parent != nullptr && !parent->IsLayoutManager();
}

// --- State ---

void Layer::ReleaseWindowCapture() {
    if (hasCapture) GetReferredWindow()->ReleaseCapture();
}

void Layer::SetVisibleFlag(bool value) {
    EnterSuspendMode();
    // A suspended layer only notes the wish; backend, redraw and capture are dealt with when
    // ResumeChild calls this again.
    if (suspended) {
        shadowVisible = value;
        return;
    }
    if (value == visible) return;
    visible = value;
    pdLayer->SetVisibleFlag(value);
    Device::RedrawNeeded(fpsClass);
    if (!value) ReleaseWindowCapture();
}

bool Layer::IsVisible() {
    Layer* l = this;
    // Reads the committed flags, not the shadows, so during a batch this may differ from
    // GetVisibleFlag.
    for (;; l = l->parent) {
        if (!l->visible) return false;
        if (!l->parent) break;
    }
    return l->topLevel;
}

void Layer::SetEnabledFlag(bool value) {
    if (value == enabled) return;
    enabled = value;
    if (!value) ReleaseWindowCapture();
}

bool Layer::IsEnabled() {
    Layer* l = this;
    for (;; l = l->parent) {
        if (!l->enabled) return false;
        if (!l->parent) break;
    }
    return l->topLevel && GetReferredWindow()->IsEnabled();
}

void Layer::SetTouchTransparentFlag(bool value) {
    if (value == touchTransparent) return;
    touchTransparent = value;
    if (value) ReleaseWindowCapture();
}

bool Layer::IsTouchTransparent() {
    for (Layer* l = this; l; l = l->parent) {
        if (l->touchTransparent) return true;
    }
    return false;
}

void Layer::SetTransparency(int value) {
    // The range is 0 to 255, and 0 is the value ResumeChild treats as unseen.
    KIV_ASSERT(value >= 0);
    KIV_ASSERT(value <= 255);
    EnterSuspendMode();
    if (suspended) {
        shadowTransparency = value;
        return;
    }
    if (value == transparency) return;
    transparency = value;
    pdLayer->SetTransparency(value);
    Device::RedrawNeeded(fpsClass);
}

void Layer::SetRotation(double radians) {
    // Rotation has no shadow, so it reaches the backend at once even while the parent batches its
    // children.
    if (radians == rotation) return;
    rotation = radians;
    pdLayer->SetRotation(radians);
    Device::RedrawNeeded(fpsClass);
}

template <class F>
void Layer::ForEachDescendant(F&& operation) {
    // Visits a layer before its descendants. Each level works on a copy, so the operation may add
    // or remove layers.
    Ptr<Array<Layer*>> copy = children->Copy();
    for (Layer* child : *copy) {
        operation(child);
        child->ForEachDescendant(operation);
    }
}

void Layer::SetFPSClass(int value) {
    fpsClass = value;
    ForEachDescendant([value](Layer* layer) { layer->fpsClass = value; });
}

void Layer::SetActiveState(bool active) {
    // This layer goes first, then its descendants.
    ActivateOwnedObjects(active);
    ForEachDescendant([active](Layer* layer) { layer->ActivateOwnedObjects(active); });
}

// --- Batching ---

void Layer::SuspendChilds() {
    // Nothing is copied here; a child enters suspension at its first change of bounds, visibility
    // or transparency.
    childSuspendMode = true;
}

void Layer::EnterSuspendMode() {
    // An already suspended layer returns here, otherwise a second change would overwrite the
    // shadows with the old committed values. Copying all six values lets those that are not
    // changed resume as they were.
    if (suspended || !parent || !parent->childSuspendMode) return;
    shadowLeft = left;
    shadowTop = top;
    shadowWidth = width;
    shadowHeight = height;
    shadowVisible = visible;
    shadowTransparency = transparency;
    suspended = true;
}

void Layer::ResumeChilds() {
    if (!childSuspendMode) return;
    // Cleared before the loop, because the setters called by ResumeChild would otherwise suspend
    // the child again.
    childSuspendMode = false;
    Ptr<Array<Layer*>> copy = children->Copy();
    for (Layer* child : *copy) {
        if (child->suspended) ResumeChild(child);
    }
}

// Hidden before it moves, shown only after it has moved.
void Layer::ResumeChild(Layer* child) {
    // Has to come first, or the setters below would write to the shadows again instead of
    // committing.
    child->suspended = false;
    if (!child->shadowVisible) child->SetVisibleFlag(false);
    // Full transparency is handled like hiding: value 0 is applied before the move, any other
    // value after it.
    if (child->shadowTransparency == 0) child->SetTransparency(0);
    child->SetBounds(child->shadowLeft, child->shadowTop, child->shadowWidth, child->shadowHeight);
    if (child->shadowTransparency != 0) child->SetTransparency(child->shadowTransparency);
    if (child->shadowVisible) child->SetVisibleFlag(true);
}

void Layer::SetResizingMode(bool resizing) {
    if (resizing == resizingMode) return;
    resizingMode = resizing;
    if (resizing) return;
    // While an ancestor is still resizing, the notice waits; that ancestor's own LeaveResizingMode
    // walk reaches this layer later.
    if (parent && parent->IsResizingMode()) return;
    LeaveResizingMode();
}

bool Layer::IsResizingMode() {
    for (Layer* l = this; l; l = l->parent) {
        if (l->resizingMode) return true;
    }
    return false;
}

void Layer::LeaveResizingMode() {
    // A layer still in resizing mode itself keeps its whole subtree out of the walk until its own
    // mode ends.
    if (resizingMode) return;
    OnLeaveResizingMode();
    Ptr<Array<Layer*>> copy = children->Copy();
    for (Layer* child : *copy)
        child->LeaveResizingMode();
}

// --- Events ---

Layer* Layer::HitTest(double x, double y) {
    // Tested before the children, so a part of a child that sticks out of its parent cannot be
    // hit.
    if (!IsPointOver(x, y) || !IsVisible() || IsTouchTransparent()) return nullptr;
    // Runs from the highest z down, so the topmost child wins. A point at (50, 40) becomes (20,
    // 30) for a child at (30, 10).
    for (int i = children->GetCount() - 1; i >= 0; --i) {
        Layer* child = children->GetAt(i);
        if (Layer* hit = child->HitTest(x - child->GetLeft(), y - child->GetTop())) return hit;
    }
    return this;
}

static bool CallTouchHandler(Layer* layer, SingleTouchEvent* event, bool preview) {
    switch (event->GetPhase()) {
        case SingleTouchEvent::TOUCH_BEGIN:
            return preview ? layer->OnPreviewSingleTouchBegin(event) : layer->OnSingleTouchBegin(event);
        case SingleTouchEvent::TOUCH_MOVE:
            return preview ? layer->OnPreviewSingleTouchMove(event) : layer->OnSingleTouchMove(event);
        case SingleTouchEvent::TOUCH_END:
            return preview ? layer->OnPreviewSingleTouchEnd(event) : layer->OnSingleTouchEnd(event);
        // Only TOUCH_CANCEL gets here, as the caller has asserted the phase range.
        default:
            return preview ? layer->OnPreviewSingleTouchCancel(event) : layer->OnSingleTouchCancel(event);
    }
}

bool Layer::HandleTouchEvent(TouchEvent* event, bool bubble, bool preview) {
    // A handler may remove its layer from the tree, so the layer and the event copy are held while
    // the loop uses them.
    Ptr<Layer> layer = this;
    Ptr<TouchEvent> current = event;
    // Asked again at each step, since a handler that declined the touch may still have hidden or
    // detached the layer. A disabled or touch-transparent layer is passed over, but bubbling goes
    // on.
    while (layer->IsActive() && layer->IsVisible()) {
        if (layer->IsEnabled() && !layer->IsTouchTransparent()) {
            auto* single = dynamic_cast<SingleTouchEvent*>(current.Get());
            KIV_ASSERT(single != nullptr);
            KIV_ASSERT(single->GetPhase() >= SingleTouchEvent::TOUCH_BEGIN &&
                       single->GetPhase() <= SingleTouchEvent::TOUCH_CANCEL);
            if (CallTouchHandler(layer, single, preview)) return true;
        }
        if (!bubble || !layer->parent) break;
        // The offset is this layer's position, so the copy must be made before layer moves on to
        // the parent.
        current = current->CreateCopyWithOffset(layer->GetLeft(), layer->GetTop());
        layer = layer->parent;
    }
    return false;
}

bool Layer::HandleKeyEvent(int key, bool down) {
    // An inactive or hidden layer keeps the key from its whole subtree.
    if (!IsActive() || !IsVisible()) return false;
    if (down ? OnKeyDown(key) : OnKeyUp(key)) return true;
    // Children are asked from the lowest z up, and the first that takes the key ends the search.
    Ptr<Array<Layer*>> copy = children->Copy();
    for (Layer* child : *copy) {
        if (child->HandleKeyEvent(key, down)) return true;
    }
    return false;
}

bool Layer::SetCapture() {
    return GetReferredWindow()->SetCaptureLayer(this);
}

bool Layer::ReleaseThisCapture() {
    Window* owner = GetReferredWindow();
    // Without this test the call could end a capture that belongs to another layer.
    if (owner->GetCaptureLayer() != this) return false;
    owner->ReleaseCapture();
    return true;
}

// --- Pixel alignment ---

void Layer::EnablePixelAlign() {
    // The flag keeps the layer from being registered with the Device twice.
    if (pixelAlign) return;
    pixelAlign = true;
    Device::AddFixAlignLayer(this);
}

void Layer::FixPixelAlign() {
    double x = 0;
    double y = 0;
    Layer* root = this;
    for (; root->parent; root = root->parent) {
        x += root->left;
        y += root->top;
    }
    if (!root->topLevel) return;
    // The fraction comes from the summed position, not from left alone: left 5.5 in a parent at
    // 10.25 below the root sums to 15.75, so fx is 0.75 and the backend goes to 4.75, which lands
    // on 15.
    double fx = x - std::trunc(x);
    double fy = y - std::trunc(y);
    // Only the backend is shifted; left and top keep their exact values, so repeated calls do not
    // add up to a drift.
    pdLayer->SetBounds(left - fx, top - fy, width, height);
}

}  // namespace Kiv
