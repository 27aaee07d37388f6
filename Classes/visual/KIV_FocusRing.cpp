/*
 * Turns keys into focus moves, presses and scrolls, and draws the ring around the focused layer.
 * HandleKey picks the route, and the target list is gathered afresh for each move or press, so it
 * matches the layers as they are now. Focus stores a weak reference and calls Follow, which
 * redraws the ring when the target's rectangle has changed and hides it when the target no longer
 * qualifies. Hiding keeps the reference, so the next Tab continues from the same place if that
 * layer is still a target.
 */
#include "KIV_FocusRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "KIV_KeyCodes.h"
#include "KIV_Popup.h"
#include "KIV_Window.h"

namespace Kiv {

namespace {

// Holds the rectangle measured at collection, so sorting need not measure again. The layer is a
// plain pointer because a Target lives only within one FindTargets call.
struct Target {
    Layer* layer;
    Ptr<Rect> rect;
};

bool IsInsideScroller(Layer* layer) {
    // Starts at the parent: a scroller that is itself a target does not count as inside one.
    for (Layer* parent = layer->GetParent(); parent; parent = parent->GetParent()) {
        if (parent->IsScroller()) return true;
    }
    return false;
}

// Depth first in child order; neither a target nor a clickable is searched inside, as the touch test's
// search.
void Collect(Layer* layer, double width, double height, std::vector<Target>* out) {
    if (!layer->GetVisibleFlag()) return;
    if (layer->IsKeyFocusable()) {
        Ptr<Rect> rect = FocusRing::WindowRect(layer);
        // Any overlap with the window counts, but touching its edge does not: at width 800, a
        // layer at x 790 passes and one at x 800 fails.
        const bool onScreen = rect->GetX() < width && rect->GetY() < height &&
                              rect->GetX() + rect->GetWidth() > 0 && rect->GetY() + rect->GetHeight() > 0;
        // A row scrolled away still takes the focus: its list brings it back.
        if (onScreen || IsInsideScroller(layer)) out->push_back({layer, rect});
        return;
    }
    // Reached by a clickable that takes no key focus at present; its children are skipped as well.
    if (dynamic_cast<Clickable*>(layer)) return;
    for (int i = 0; i < layer->GetLayerCount(); ++i)
        Collect(layer->GetLayerAt(i), width, height, out);
}

// Rows from the top: a target whose middle lies within the first of a row's height belongs to that row;
// each row from the left.
void SortInReadingOrder(std::vector<Target>* targets) {
    const auto top = [](const Target& t) { return t.rect->GetY(); };
    std::stable_sort(targets->begin(), targets->end(),
                     [&top](const Target& a, const Target& b) { return top(a) < top(b); });
    std::vector<Target> ordered;
    auto rowStart = targets->begin();
    while (rowStart != targets->end()) {
        // With tops 0, 10 and 50 and heights of 40, the row bottom is 40 and the middles are 20,
        // 30 and 70: the first two share a row and the third starts the next.
        const double rowBottom = top(*rowStart) + rowStart->rect->GetHeight();
        auto rowEnd = std::find_if(rowStart, targets->end(), [&](const Target& t) {
            return top(t) + t.rect->GetHeight() / 2 >= rowBottom;
        });
        // A first target of height 0 has its middle on its own row bottom, which would make the
        // row empty; taking it anyway keeps the loop advancing.
        if (rowEnd == rowStart) ++rowEnd;
        std::stable_sort(rowStart, rowEnd,
                         [](const Target& a, const Target& b) { return a.rect->GetX() < b.rect->GetX(); });
        ordered.insert(ordered.end(), rowStart, rowEnd);
        rowStart = rowEnd;
    }
    *targets = std::move(ordered);
}

bool IsSideways(int key) {
    return key == KeyCodes::LEFT || key == KeyCodes::RIGHT;
}

bool IsPress(int key) {
    return key == KeyCodes::ENTER || key == KeyCodes::SPACE;
}

// The step through the reading order, or 0 for a key that does not move the focus, Enter and Space
// among them.
int MoveStep(int key) {
    switch (key) {
        case KeyCodes::TAB:
        case KeyCodes::RIGHT:
        case KeyCodes::DOWN:
            return 1;
        case KeyCodes::SHIFT | KeyCodes::TAB:
        case KeyCodes::LEFT:
        case KeyCodes::UP:
            return -1;
        default:
            return 0;
    }
}

// The corners of a rounded rectangle, clockwise from the top left.
Array<Point*>* RoundedRect(double left, double top, double width, double height, double radius) {
    auto* points = new Array<Point*>();
    // Arc centres in drawing order: top right, bottom right, bottom left, top left.
    const double centres[4][2] = {{left + width - radius, top + radius},
                                  {left + width - radius, top + height - radius},
                                  {left + radius, top + height - radius},
                                  {left + radius, top + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= FocusRing::CORNER_SEGMENTS; ++i) {
            // Each arc is a quarter turn, and y points down: corner 0 runs from -90 degrees (up)
            // to 0 (right), corner 1 from 0 to 90 (down). The straight sides arise between the
            // last point of one arc and the first of the next. Six segments give 7 points per arc,
            // 28 in all.
            const double angle =
                (corner - 1 + static_cast<double>(i) / FocusRing::CORNER_SEGMENTS) * std::numbers::pi / 2;
            points->Add(Ptr<Point>(new Point(centres[corner][0] + radius * std::cos(angle),
                                             centres[corner][1] + radius * std::sin(angle))));
        }
    }
    return points;
}

}  // namespace

FocusRing::FocusRing(Window* owner)
    : window(owner), ringColor(new Color(255, 201, 40)), edgeColor(new Color(70, 40, 0, 200)) {}

Rect* FocusRing::WindowRect(Layer* layer) {
    Ptr<Point> at = layer->GetOffsetFromParent(nullptr);
    return new Rect(at->GetX(), at->GetY(), layer->GetWidth(), layer->GetHeight());
}

Array<Layer*>* FocusRing::FindTargets() {
    std::vector<Target> found;
    // While a popup is shown only its own layers are searched, so the keys cannot move the focus
    // to anything beneath it.
    if (Popup* popup = window->GetPopup()) {
        Collect(popup, window->GetWidth(), window->GetHeight(), &found);
    } else {
        for (int i = 0; i < window->GetLayerCount(); ++i)
            Collect(window->GetLayerAt(i), window->GetWidth(), window->GetHeight(), &found);
    }
    SortInReadingOrder(&found);
    auto* targets = new Array<Layer*>();
    for (const Target& t : found)
        targets->Add(t.layer);
    return targets;
}

Layer* FocusRing::GetFocusedLayer() const {
    if (!focused) return nullptr;
    Ptr<Layer> target = focused->GetObject();
    return target;  // the layer tree keeps it alive for the frame
}

Clickable* FocusRing::GetFocused() const {
    return dynamic_cast<Clickable*>(GetFocusedLayer());
}

// The focused target has the first say on Left, Right, Enter and Space; Tab, Up and Down always move.
bool FocusRing::HandleKey(int key) {
    const int step = MoveStep(key);
    // The target is offered Left and Right first, so a slider can use them; if it declines, they
    // move the focus. Enter and Space have step 0 and go unhandled when declined.
    if (IsSideways(key) || IsPress(key)) {
        if (Press(key, Ptr<Array<Layer*>>(FindTargets()))) return true;
        return step != 0 && Move(step);
    }
    if (step) return Move(step);
    if (key == KeyCodes::PAGE_UP || key == KeyCodes::PAGE_DOWN || key == KeyCodes::HOME ||
        key == KeyCodes::END)
        return Scroll(key);
    return false;
}

bool FocusRing::Move(int step) {
    Ptr<Array<Layer*>> targets = FindTargets();
    const int count = targets->GetCount();
    if (count == 0) {
        Hide();
        return false;
    }
    // A focus that is no longer among the targets is not found; moving forward then starts at the
    // first target and moving back at the last.
    const int at = targets->IndexOf(GetFocusedLayer());
    int next = 0;
    if (at >= 0) {
        // Wraps at both ends: with 5 targets, stepping back from 0 gives (0 - 1 + 5) % 5 = 4.
        // Adding count keeps the left side of % from going negative.
        next = (at + step + count) % count;
    } else if (step < 0) {
        next = count - 1;
    }
    Focus(targets->GetAt(next));
    return true;
}

// The key to the focused target when the ring shows it; else Enter or Space to a popup's first.
bool FocusRing::Press(int key, Array<Layer*>* targets) {
    Layer* target = GetFocusedLayer();
    // While the ring is hidden the remembered focus takes no key, so Enter after a touch does not
    // press a layer that nothing marks.
    if (!shown || targets->IndexOf(target) < 0) target = nullptr;
    if (!target && IsPress(key) && window->GetPopup() && targets->GetCount() > 0) target = targets->GetAt(0);
    if (!target) return false;
    // The handler may change the layer tree, so this reference holds the target until the call
    // returns.
    Ptr<Layer> keep = target;
    return target->OnFocusKey(key);
}

// The list around the focus, else the first one on the screen.
bool FocusRing::Scroll(int key) {
    // Climbs from the focused layer itself, so the innermost layer that accepts the key wins, even
    // while the ring is hidden.
    for (Layer* layer = GetFocusedLayer(); layer; layer = layer->GetParent()) {
        if (layer->OnScrollKey(key)) return true;
    }
    std::vector<Layer*> pending;
    if (Popup* popup = window->GetPopup()) {
        pending.push_back(popup);
    } else {
        // Pushed in reverse so that the first layer is popped first; the walk is depth first in
        // child order, and a hidden layer drops its whole subtree.
        for (int i = window->GetLayerCount() - 1; i >= 0; --i)
            pending.push_back(window->GetLayerAt(i));
    }
    while (!pending.empty()) {
        Layer* layer = pending.back();
        pending.pop_back();
        if (!layer->GetVisibleFlag()) continue;
        if (layer->OnScrollKey(key)) return true;
        for (int i = layer->GetLayerCount() - 1; i >= 0; --i)
            pending.push_back(layer->GetLayerAt(i));
    }
    return false;
}

void FocusRing::Focus(Layer* target) {
    focused = new WeakRef<Layer>(target);
    shown = true;
    // The ancestors hear of the focus before Follow measures the target, so a list that moves the
    // row at once gets the ring at the new position.
    for (Layer* layer = target->GetParent(); layer; layer = layer->GetParent())
        layer->OnDescendantFocused(target);
    Follow();
}

void FocusRing::Hide() {
    shown = false;
    RemoveRing();
}

void FocusRing::Follow() {
    if (!shown) return;
    Layer* target = GetFocusedLayer();
    Popup* popup = window->GetPopup();
    // A popup over the focus takes the keys: the ring waits for the next key there.
    if (!target || !target->IsKeyFocusable() || (popup && !popup->IsDescendantChild(target))) {
        Hide();
        return;
    }
    Ptr<Rect> rect = WindowRect(target);
    // Follow runs every frame, so an unmoved target must not cause a repaint.
    if (drawn && drawn->GetX() == rect->GetX() && drawn->GetY() == rect->GetY() &&
        drawn->GetWidth() == rect->GetWidth() && drawn->GetHeight() == rect->GetHeight())
        return;
    Draw(rect);
}

void FocusRing::SetColors(Color* ring, Color* edge) {
    ringColor = ring;
    edgeColor = edge;
    // Forgetting the last rectangle gets past the unchanged test in Follow, so a ring on show is
    // repainted in the new colours.
    drawn = nullptr;
    Follow();
}

// A rounded frame just outside the rectangle, its thin dark edge inside the coloured line.
void FocusRing::Draw(Rect* around) {
    // Made at the first drawing and reused; RemoveRing only hides it.
    if (!painter) {
        painter = window->GetPDWindow()->CreatePainterLayer();
        window->GetPDWindow()->AddLayer(painter, RING_Z);
    }
    drawn = new Rect(around->GetX(), around->GetY(), around->GetWidth(), around->GetHeight());
    // A 1920 by 1080 window has a base of 1500, and 1500 / 160 = 9.375 rounds to a line of 9.
    const double line =
        std::max(MIN_LINE, std::round((window->GetWidth() + window->GetHeight()) / 2 * LINE_SHARE));
    // With a line of 9 the margin is 13.5: the coloured line fills the outer 9, the dark edge the
    // next 3, and 1.5 remains before the target.
    const double margin = 1.5 * line;
    const double w = around->GetWidth() + 2 * margin;
    const double h = around->GetHeight() + 2 * margin;
    painter->SetBounds(around->GetX() - margin, around->GetY() - margin, w, h);
    painter->Clear();
    const double half = line / 2;
    const double corner =
        std::max(3 * line, CORNER_SHARE * std::min(around->GetWidth(), around->GetHeight()) + margin);
    // The cap keeps opposite arcs from overlapping on small targets. For a 200 by 50 target and a
    // line of 9, corner is max(27, 11 + 13.5) = 27 and the cap is 77 / 2 - 9 = 29.5, so the radius
    // is 27.
    const double radius = std::max(0.0, std::min(corner, std::min(w, h) / 2 - line));
    painter->DrawPolygon(Ptr<Array<Point*>>(RoundedRect(half, half, w - line, h - line, radius)), nullptr,
                         ringColor, line);
    const double edge = std::max(1.0, line / 3);
    painter->DrawPolygon(Ptr<Array<Point*>>(RoundedRect(line + edge / 2, line + edge / 2, w - 2 * line - edge,
                                                        h - 2 * line - edge, std::max(0.0, radius - line))),
                         nullptr, edgeColor, edge);
    painter->SetVisibleFlag(true);
}

void FocusRing::RemoveRing() {
    // Without this, a ring shown again around the same rectangle would match the test in Follow
    // and stay invisible.
    drawn = nullptr;
    if (painter) painter->SetVisibleFlag(false);
}

}  // namespace Kiv
