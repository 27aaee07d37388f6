#include "KIV_Layer.h"

#include <algorithm>
#include <cmath>

#include "KIV_Const.h"
#include "KIV_DelayAction.h"
#include "KIV_Device.h"
#include "KIV_EnableAction.h"
#include "KIV_MoveSizeToAction.h"
#include "KIV_ParallelAction.h"
#include "KIV_ResizingModeAction.h"
#include "KIV_SequentialAction.h"
#include "KIV_Solid.h"
#include "KIV_TransparencyAction.h"
#include "KIV_VisibleAction.h"
#include "KIV_Window.h"

namespace Kiv {

Layer::Layer(Visual* owner) {
    KIV_ASSERT(owner != nullptr);
    Window* ownerWindow = owner->GetReferredWindow();
    KIV_ASSERT(ownerWindow != nullptr);
    Initialize(ownerWindow, ownerWindow->GetPDWindow()->CreateLayer());
}

Layer::~Layer() {
    if (!children) return;
    for (Layer* child : *children) {
        child->parent = nullptr;
        child->OnDetached();
    }
}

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
    while (index < children->GetCount() && children->GetAt(index)->zOrder < z)
        ++index;
    children->Insert(index, child);
    child->zOrder = z;
}

void Layer::AddLayer(Layer* child, int z) {
    KIV_ASSERT(child != nullptr);
    KIV_ASSERT(child != this);
    KIV_ASSERT(child->parent == nullptr);
    KIV_ASSERT(!child->topLevel);
    KIV_ASSERT(child->window == window);
    InsertChild(child, z);
    pdLayer->AddLayer(child->pdLayer, z);
    Device::RedrawNeeded(fpsClass);
    child->parent = this;
    child->AlignSelf();
    if (child->IsActive()) child->SetActiveState(true);
}

void Layer::RemoveLayer(Layer* child) {
    KIV_ASSERT(child != nullptr);
    KIV_ASSERT(child->parent == this);
    Ptr<Layer> keep = child;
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
    child->OnDetached();
}

void Layer::RemoveAllLayers() {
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
        Ptr<Array<Layer*>> copy = children->Copy();
        for (Layer* child : *copy) {
            if (child->horizontalParentAlignment == ALIGN_NONE &&
                child->verticalParentAlignment == ALIGN_NONE)
                continue;
            child->SetBounds(child->GetLeft(), child->GetTop(), child->GetWidth(), child->GetHeight());
        }
    }
    LayerSizeChanged();
    OnSize();
}

void Layer::AlignToParent(double* l, double* t, double* w, double* h) {
    double parentW = parent->GetWidth();
    double parentH = parent->GetHeight();
    double lm = leftMargin < 0 ? -leftMargin * parentW : leftMargin;
    double rm = rightMargin < 0 ? -rightMargin * parentW : rightMargin;
    double tm = topMargin < 0 ? -topMargin * parentH : topMargin;
    double bm = bottomMargin < 0 ? -bottomMargin * parentH : bottomMargin;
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

void Layer::AlignSpan(int alignment, double parentSize, double nearMargin, double farMargin, double* start,
                      double* size) {
    switch (alignment) {
        case ALIGN_NEAR:
            *start = nearMargin;
            return;
        case ALIGN_FAR:
            *start = parentSize - *size - farMargin;
            return;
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
    KIV_ASSERT(l == ancestor);
    return new Point(x, y);
}

bool Layer::IsPointOver(double x, double y) const {
    return x >= 0 && x < GetWidth() && y >= 0 && y < GetHeight();
}

bool Layer::IsPointOverChild(double x, double y) const {
    return IsPointOver(x - GetLeft(), y - GetTop());
}

bool Layer::IsPointOverDescendant(Layer* descendant, double x, double y) {
    Ptr<Point> offset = descendant->GetOffsetFromParent(this);
    return descendant->IsPointOver(x - offset->GetX(), y - offset->GetY());
}

// --- Screen metrics ---

double Layer::GetScreenBase() {
    return GetReferredWindow()->GetScreen()->GetScreenBase();
}

double Layer::GetComfortTouchSize() {
    return GetReferredWindow()->GetComfortTouchSize();
}

double Layer::GetScaleDPI() {
    return GetReferredWindow()->GetScaleDPI();
}

double Layer::GetDiagonalInch() {
    return GetReferredWindow()->GetDiagonalInch();
}

double Layer::GetBaseFontSize() {
    return GetReferredWindow()->GetBaseFontSize();
}

Size* Layer::MeasureText(Str* text, Font* font) {
    return GetReferredWindow()->MeasureText(text, font);
}

double Layer::MeasureHeight(Font* font) {
    Ptr<Str> sample = Str::Create("W");
    Ptr<Size> size = MeasureText(sample, font);
    return size->GetHeight();
}

// --- Placement of one layer ---

void Layer::Align(double x1, double y1, double x2, double y2, int hType, int vType) {
    AlignHorz(x1, x2, hType);
    AlignVert(y1, y2, vType);
}

void Layer::AlignHorz(double x1, double x2, int type) {
    switch (type) {
        case ALIGN_NEAR:
            SetLeftLocation(x1);
            return;
        case ALIGN_FAR:
            SetLeftLocation(x2 - GetWidth());
            return;
        case ALIGN_CENTER:
            CenterHorz(x1, x2);
            return;
        case ALIGN_STRETCH:
            SetBounds(x1, GetTop(), x2 - x1, GetHeight());
            return;
        case ALIGN_NONE:
            return;
        default:
            KIV_ASSERT(false);
    }
}

void Layer::AlignVert(double y1, double y2, int type) {
    switch (type) {
        case ALIGN_NEAR:
            SetTopLocation(y1);
            return;
        case ALIGN_FAR:
            SetTopLocation(y2 - GetHeight());
            return;
        case ALIGN_CENTER:
            CenterVert(y1, y2);
            return;
        case ALIGN_STRETCH:
            SetBounds(GetLeft(), y1, GetWidth(), y2 - y1);
            return;
        case ALIGN_NONE:
            return;
        default:
            KIV_ASSERT(false);
    }
}

void Layer::CenterHorz(double x1, double x2) {
    SetLeftLocation(x1 + (x2 - x1 - GetWidth()) / 2);
}

void Layer::CenterVert(double y1, double y2) {
    SetTopLocation(y1 + (y2 - y1 - GetHeight()) / 2);
}

void Layer::CenterHorz(double x) {
    SetLeftLocation(x - GetWidth() / 2);
}

void Layer::CenterVert(double y) {
    SetTopLocation(y - GetHeight() / 2);
}

void Layer::Center(double x, double y) {
    SetLocation(x - GetWidth() / 2, y - GetHeight() / 2);
}

void Layer::CenterHorz(Layer* other) {
    CenterHorz(other->GetCenterX());
}

void Layer::CenterVert(Layer* other) {
    CenterVert(other->GetCenterY());
}

void Layer::Center(Layer* other) {
    Center(other->GetCenterX(), other->GetCenterY());
}

void Layer::Scale(double factor) {
    if (factor == 1) return;
    double w = GetWidth() * factor;
    double h = GetHeight() * factor;
    SetBounds(GetCenterX() - w / 2, GetCenterY() - h / 2, w, h);
}

namespace {

// A plain pair: objects (Point among them) live on the heap only.
struct Turned {
    double x;
    double y;
};

// The local point turned by angle about the layer's centre, in the layer's own coordinates.
Turned TurnedAboutCentre(const Layer* layer, double angle, double px, double py) {
    double cx = layer->GetWidth() / 2;
    double cy = layer->GetHeight() / 2;
    double d = std::hypot(px - cx, py - cy);
    double a = std::atan2(py - cy, px - cx) + angle;
    return Turned{cx + d * std::cos(a), cy + d * std::sin(a)};
}

double Span(const Layer* layer, bool horizontal) {
    return horizontal ? layer->GetWidth() : layer->GetHeight();
}

void PlaceAt(Layer* layer, double edge, bool horizontal) {
    if (horizontal) {
        layer->SetLeftLocation(edge);
    } else {
        layer->SetTopLocation(edge);
    }
}

void CenterPair(Layer* layer, Layer* other, double from, double to, double wNear, double wMiddle, double wFar,
                bool horizontal) {
    KIV_ASSERT(layer->GetParent() == other->GetParent());
    double size = Span(layer, horizontal);
    double otherSize = Span(other, horizontal);
    double free = std::max(0.0, to - from - size - otherSize);
    double total = wNear + wMiddle + wFar;
    double gNear = total > 0 ? free * wNear / total : 0.0;
    double gMiddle = total > 0 ? free * wMiddle / total : 0.0;
    double gFar = total > 0 ? free * wFar / total : 0.0;
    double start = (from + to - gNear - gMiddle - gFar - size - otherSize) / 2 + gNear;
    PlaceAt(layer, start, horizontal);
    PlaceAt(other, start + size + gMiddle, horizontal);
}

double Place(double start, double gap, Layer* const* layers, int count, bool horizontal) {
    double p = start;
    bool placed = false;
    for (int i = 0; i < count; ++i) {
        Layer* layer = layers[i];
        if (!layer) continue;
        if (placed) p += gap;
        placed = true;
        double size = Span(layer, horizontal);
        PlaceAt(layer, gap >= 0 ? p : p - size, horizontal);
        p += gap >= 0 ? size : -size;
    }
    return p;
}

int IndexOfChild(Layer* parent, Layer* child) {
    for (int i = 0; i < parent->GetLayerCount(); ++i) {
        if (parent->GetLayerAt(i) == child) return i;
    }
    return -1;
}

void CheckGaps(int count, Array<double>* minGaps, Array<double>* gaps) {
    KIV_ASSERT(gaps->GetCount() == std::max(0, count - 1));
    if (!minGaps) return;
    KIV_ASSERT(minGaps->GetCount() == gaps->GetCount());
    for (int i = 0; i < gaps->GetCount(); ++i) {
        KIV_ASSERT(minGaps->GetAt(i) >= 0);
        KIV_ASSERT(gaps->GetAt(i) < 0 || gaps->GetAt(i) == minGaps->GetAt(i));
    }
}

// The room a gap takes when lines are broken: its minimum, or the gap itself when it is no weight.
double BreakGap(int index, Array<double>* minGaps, Array<double>* gaps) {
    if (minGaps) return minGaps->GetAt(index);
    return std::max(0.0, gaps->GetAt(index));
}

void AlignLine(Array<Layer*>* layers, Array<double>* gaps, int first, int count, double lineWidths,
               double left, double width, int type) {
    if (count == 1) {
        bool justified = type == Layer::JUSTIFY || type == Layer::JUSTIFY_AROUND;
        layers->GetAt(first)->AlignHorz(left, left + width, justified ? Layer::ALIGN_CENTER : type);
        return;
    }
    int lastGap = first + count - 1;  // the gaps inside the line are first ... lastGap - 1
    double fixedGaps = 0.0;
    double weights = 0.0;
    for (int g = first; g < lastGap; ++g) {
        double gap = gaps->GetAt(g);
        if (gap >= 0) {
            fixedGaps += gap;
        } else {
            weights -= gap;
        }
    }
    double units = weights + (type == Layer::JUSTIFY_AROUND ? 2.0 : 0.0);
    double free = width - lineWidths - fixedGaps;
    double x = left;
    switch (type) {
        case Layer::ALIGN_NEAR:
        case Layer::ALIGN_FAR:
        case Layer::ALIGN_CENTER:
            KIV_ASSERT(weights == 0);  // weights only in justified lines
            if (type == Layer::ALIGN_FAR) x += free;
            if (type == Layer::ALIGN_CENTER) x += free / 2;
            break;
        case Layer::JUSTIFY:
            break;
        case Layer::JUSTIFY_AROUND:
            x += free / units;
            break;
        default:
            KIV_ASSERT(false);
    }
    for (int i = first; i < first + count; ++i) {
        Layer* layer = layers->GetAt(i);
        layer->SetLeftLocation(x);
        x += layer->GetWidth();
        if (i == lastGap) break;
        double gap = gaps->GetAt(i);
        x += gap >= 0 ? gap : free * -gap / units;
    }
}

}  // namespace

void Layer::SetRotation(double r, double x, double y, double px, double py) {
    SetRotation(r);
    Turned q = TurnedAboutCentre(this, r, px, py);
    SetLocation(x - q.x, y - q.y);
}

Point* Layer::GetRotatedPoint(double px, double py) {
    Turned q = TurnedAboutCentre(this, GetRotation(), px, py);
    return new Point(GetLeft() + q.x, GetTop() + q.y);
}

// --- Placement of siblings ---

void Layer::CenterHorz(Layer* other, double x1, double x2, double wLeft, double wMiddle, double wRight) {
    CenterPair(this, other, x1, x2, wLeft, wMiddle, wRight, true);
}

void Layer::CenterVert(Layer* other, double y1, double y2, double wTop, double wMiddle, double wBottom) {
    CenterPair(this, other, y1, y2, wTop, wMiddle, wBottom, false);
}

void Layer::GetLayers(Layer* first, Layer* last, Array<Layer*>* out) {
    int from = IndexOfChild(this, first);
    int to = IndexOfChild(this, last);
    KIV_ASSERT(from >= 0);
    KIV_ASSERT(to >= 0);
    KIV_ASSERT(to >= from);
    for (int i = from; i <= to; ++i)
        out->Add(children->GetAt(i));
}

void Layer::MakeOrderedLayersSameWidth(Layer* first, Layer* last) {
    Ptr<Array<Layer*>> run = new Array<Layer*>();
    GetLayers(first, last, run);
    double widest = 0.0;
    for (Layer* layer : *run)
        widest = std::max(widest, layer->GetWidth());
    for (Layer* layer : *run)
        layer->SetWidth(widest);
}

double Layer::MakeLine(double start, double gap, Layer* a, Layer* b, Layer* c, Layer* d) {
    Layer* const layers[] = {a, b, c, d};
    return Place(start, gap, layers, 4, true);
}

double Layer::MakeColumn(double start, double gap, Layer* a, Layer* b, Layer* c, Layer* d) {
    Layer* const layers[] = {a, b, c, d};
    return Place(start, gap, layers, 4, false);
}

// --- Flowing a page ---

void Layer::AlignPage(Layer* first, Layer* last, double left, double width, double top, bool fromTop,
                      int type, double minGap, double gap, double lineSpacing) {
    if (minGap < 0) {
        KIV_ASSERT(gap >= 0);
        minGap = gap;
    }
    Ptr<Array<Layer*>> layers = new Array<Layer*>();
    GetLayers(first, last, layers);
    int gapCount = layers->GetCount() - 1;
    Ptr<Array<double>> minGaps = new Array<double>();
    Ptr<Array<double>> gaps = new Array<double>();
    minGaps->Add(minGap, gapCount);
    gaps->Add(gap, gapCount);
    AlignPage(layers, minGaps, gaps, left, width, top, fromTop, type, lineSpacing);
}

void Layer::AlignPage(Array<Layer*>* layers, Array<double>* minGaps, Array<double>* gaps, double left,
                      double width, double top, bool fromTop, int type, double lineSpacing) {
    KIV_ASSERT(layers != nullptr);
    KIV_ASSERT(gaps != nullptr);
    int n = layers->GetCount();
    CheckGaps(n, minGaps, gaps);
    if (n == 0) return;

    // Lines: how many layers, the tallest, the sum of the widths. A layer never splits and is never
    // dropped: one wider than the page gets a line of its own.
    Ptr<Array<int>> counts = new Array<int>();
    Ptr<Array<double>> heights = new Array<double>();
    Ptr<Array<double>> widths = new Array<double>();
    double running = 0.0;
    for (int i = 0; i < n; ++i) {
        Layer* layer = layers->GetAt(i);
        int line = counts->GetCount() - 1;
        if (line < 0 || running + layer->GetWidth() > width) {
            counts->Add(0);
            heights->Add(0.0);
            widths->Add(0.0);
            running = 0.0;
            ++line;
        }
        counts->SetAt(line, counts->GetAt(line) + 1);
        heights->SetAt(line, std::max(heights->GetAt(line), layer->GetHeight()));
        widths->SetAt(line, widths->GetAt(line) + layer->GetWidth());
        running += layer->GetWidth();
        if (i < n - 1) running += BreakGap(i, minGaps, gaps);
    }
    double blockHeight = lineSpacing * (counts->GetCount() - 1);
    for (double h : *heights)
        blockHeight += h;
    if (!fromTop) top -= blockHeight;

    int first = 0;
    for (int line = 0; line < counts->GetCount(); ++line) {
        int count = counts->GetAt(line);
        double lineHeight = heights->GetAt(line);
        for (int i = first; i < first + count; ++i)
            layers->GetAt(i)->CenterVert(top, top + lineHeight);
        AlignLine(layers, gaps, first, count, widths->GetAt(line), left, width, type);
        top += lineHeight + lineSpacing;
        first += count;
    }
}

// --- Wrappers ---

Layer* Layer::Wrap(Layer* wrapper, double leftM, double topM, double rightM, double bottomM) {
    wrapper->SetSize(leftM + GetWidth() + rightM, topM + GetHeight() + bottomM);
    wrapper->AddLayer(this, 0);
    SetLocation(leftM, topM);
    return wrapper;
}

Layer* Layer::CreateWrapper(double leftM, double topM, double rightM, double bottomM) {
    return Wrap(new Layer(this), leftM, topM, rightM, bottomM);
}

Layer* Layer::CreateWrapper(double leftM, double topM, double rightM, double bottomM, Color* color) {
    return Wrap(Solid::Create(this, color), leftM, topM, rightM, bottomM);
}

void Layer::SetWrapper(Layer* wrapper, double h, double v) {
    Ptr<Layer> keep = this;
    RemoveFromParent();
    SetLocation(h, v);
    wrapper->SetSize(GetWidth() + 2 * h, GetHeight() + 2 * v);
    wrapper->AddLayer(this, 0);
}

// --- Alignment ---

void Layer::SetParentAlignment(int alignment) {
    SetHorizontalParentAlignment(alignment);
    SetVerticalParentAlignment(alignment);
}

void Layer::SetHorizontalParentAlignment(int alignment) {
    if (alignment == horizontalParentAlignment) return;
    horizontalParentAlignment = alignment;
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
    SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

bool Layer::IsSelfAlignAllowed() {
    return parent != nullptr && !parent->IsLayoutManager();
}

// --- State ---

void Layer::ReleaseWindowCapture() {
    if (hasCapture) GetReferredWindow()->ReleaseCapture();
}

void Layer::SetVisibleFlag(bool value) {
    EnterSuspendMode();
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

Action* Layer::SetVisibleFlagAnimated(bool value, double duration) {
    return SetVisibleFlagAnimated(value, duration, -1);
}

Action* Layer::SetVisibleFlagAnimated(bool value, double duration, double delayFraction) {
    return SetVisibleFlagAnimated(value, duration, delayFraction, ACTIVITY_FINISH_WHEN_INACTIVE);
}

Action* Layer::SetVisibleFlagAnimated(bool value, double duration, double delayFraction, int flags) {
    int former = GetTransparency();
    Action* action;
    if (value == GetVisibleFlag()) {
        action = new DelayAction(0);
    } else if (value) {
        Action* delay = delayFraction >= 0 ? new DelayAction(duration * delayFraction) : nullptr;
        double fade = delayFraction >= 0 ? duration * (1 - delayFraction) : duration;
        action = SequentialAction::Combine(delay, new VisibleAction(this, true),
                                           new TransparencyAction(this, 0, former, fade));
    } else {
        double fade = delayFraction >= 0 ? duration * delayFraction : duration;
        action = SequentialAction::Combine(new TransparencyAction(this, former, 0, fade),
                                           new VisibleAction(this, false),
                                           new TransparencyAction(this, 0, former, 0));
    }
    if (flags != 0) action->Start(this, flags);
    return action;
}

bool Layer::IsVisible() {
    Layer* l = this;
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
    if (radians == rotation) return;
    rotation = radians;
    pdLayer->SetRotation(radians);
    Device::RedrawNeeded(fpsClass);
}

template <class F>
void Layer::ForEachDescendant(F&& operation) {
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
    ActivateOwnedObjects(active);
    ForEachDescendant([active](Layer* layer) { layer->ActivateOwnedObjects(active); });
}

// --- Batching ---

void Layer::SuspendChilds() {
    if (resumeAction && resumeAction->IsRunning()) resumeAction->Finish();
    childSuspendMode = true;
}

void Layer::EnterSuspendMode() {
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
    childSuspendMode = false;
    Ptr<Array<Layer*>> copy = children->Copy();
    for (Layer* child : *copy) {
        if (child->suspended) ResumeChild(child);
    }
}

// Hidden before it moves, shown only after it has moved.
void Layer::ResumeChild(Layer* child) {
    child->suspended = false;
    if (!child->shadowVisible) child->SetVisibleFlag(false);
    if (child->shadowTransparency == 0) child->SetTransparency(0);
    child->SetBounds(child->shadowLeft, child->shadowTop, child->shadowWidth, child->shadowHeight);
    if (child->shadowTransparency != 0) child->SetTransparency(child->shadowTransparency);
    if (child->shadowVisible) child->SetVisibleFlag(true);
}

Action* Layer::ResumeChildsAnimated(Action* then) {
    if (!childSuspendMode) return nullptr;
    childSuspendMode = false;
    bool wasEnabled = enabled;
    SetEnabledFlag(false);
    SetResizingMode(true);
    Ptr<ParallelAction> moves = new ParallelAction();
    Ptr<Array<Layer*>> copy = children->Copy();
    for (Layer* child : *copy) {
        if (!child->suspended) continue;
        child->suspended = false;
        child->SetTransparency(child->shadowTransparency);
        child->SetVisibleFlag(child->shadowVisible);
        moves->AddAction(new MoveSizeToAction(child, child->shadowLeft, child->shadowTop, child->shadowWidth,
                                              child->shadowHeight, Const::RESIZE_ANIMATION_TIME));
    }
    resumeAction = SequentialAction::Combine(moves.Get(), new EnableAction(this, wasEnabled),
                                             new ResizingModeAction(this, false), then);
    resumeAction->Start(this, ACTIVITY_FINISH_WHEN_INACTIVE);
    return resumeAction;
}

void Layer::SetResizingMode(bool resizing) {
    if (resizing == resizingMode) return;
    resizingMode = resizing;
    if (resizing) return;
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
    if (resizingMode) return;
    OnLeaveResizingMode();
    Ptr<Array<Layer*>> copy = children->Copy();
    for (Layer* child : *copy)
        child->LeaveResizingMode();
}

// --- Events ---

Layer* Layer::HitTest(double x, double y) {
    if (!IsPointOver(x, y) || !IsVisible() || IsTouchTransparent()) return nullptr;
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
        default:
            return preview ? layer->OnPreviewSingleTouchCancel(event) : layer->OnSingleTouchCancel(event);
    }
}

bool Layer::HandleTouchEvent(TouchEvent* event, bool bubble, bool preview) {
    Ptr<Layer> layer = this;
    Ptr<TouchEvent> current = event;
    while (layer->IsActive() && layer->IsVisible()) {
        if (layer->IsEnabled() && !layer->IsTouchTransparent()) {
            auto* single = dynamic_cast<SingleTouchEvent*>(current.Get());
            KIV_ASSERT(single != nullptr);
            KIV_ASSERT(single->GetPhase() >= SingleTouchEvent::TOUCH_BEGIN &&
                       single->GetPhase() <= SingleTouchEvent::TOUCH_CANCEL);
            if (CallTouchHandler(layer, single, preview)) return true;
        }
        if (!bubble || !layer->parent) break;
        current = current->CreateCopyWithOffset(layer->GetLeft(), layer->GetTop());
        layer = layer->parent;
    }
    return false;
}

bool Layer::HandleKeyEvent(int key, bool down) {
    if (!IsActive() || !IsVisible()) return false;
    if (down ? OnKeyDown(key) : OnKeyUp(key)) return true;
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
    if (owner->GetCaptureLayer() != this) return false;
    owner->ReleaseCapture();
    return true;
}

// --- Pixel alignment ---

void Layer::EnablePixelAlign() {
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
    double fx = x - std::trunc(x);
    double fy = y - std::trunc(y);
    pdLayer->SetBounds(left - fx, top - fy, width, height);
}

}  // namespace Kiv
