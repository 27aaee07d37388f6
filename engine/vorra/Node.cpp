/*
 * Keeps a tree of nodes that do not own each other, and walks it to draw and to advance. Children
 * are sorted on insertion by z, then by arrival, so drawing simply follows the list, parent before
 * children. The draw walk hands each child its parent's transform, top-left corner and clip.
 */
#include "vorra/Node.h"

#include <algorithm>
#include <cmath>

namespace vorra {

namespace {

std::uint64_t nextArrival = 1;

bool DrawnBefore(const Node* x, int z, std::uint64_t arrival, std::uint64_t xArrival) {
    return x->Z() < z || (x->Z() == z && xArrival < arrival);
}

// Rounding edges rather than sizes lets neighbouring clips meet: left 10.4 and width 20.3 give
// edges 10 and 31, so 21 pixels. Rectangles that do not overlap give a zero or negative size,
// which Visit tests for.
std::optional<SDL_Rect> Intersect(const std::optional<SDL_Rect>& outer, float left, float top, float w,
                                  float h) {
    // Edges are rounded to the nearest pixel, the same way for every clip.
    const int x0 = static_cast<int>(std::lround(left));
    const int y0 = static_cast<int>(std::lround(top));
    int x1 = static_cast<int>(std::lround(left + w));
    int y1 = static_cast<int>(std::lround(top + h));
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    if (!outer) return r;
    const int ix0 = std::max(r.x, outer->x);
    const int iy0 = std::max(r.y, outer->y);
    x1 = std::min(r.x + r.w, outer->x + outer->w);
    y1 = std::min(r.y + r.h, outer->y + outer->h);
    return SDL_Rect{ix0, iy0, x1 - ix0, y1 - iy0};
}

void Visit(Node& node, const Affine& parentToFrame, float parentLeft, float parentTop,
           const std::optional<SDL_Rect>& clip, DrawList& out) {
    if (!node.IsVisible()) return;
    const Affine toFrame = parentToFrame * node.LocalTransform();
    // The corner for clipping is summed from centres and sizes alone; rotation enters only
    // toFrame.
    const float left = parentLeft + node.CenterX() - node.Width() / 2;
    const float top = parentTop + node.CenterY() - node.Height() / 2;
    std::optional<SDL_Rect> inner = clip;
    if (node.ClipsChildren()) {
        inner = Intersect(clip, left, top, node.Width(), node.Height());
        if (inner->w <= 0 || inner->h <= 0) return;
    }
    // Set again for each node, since a sibling's subtree may have left a different clip behind.
    out.SetClip(inner);
    node.DrawContent(out, toFrame);
    for (Node* child : node.Children())
        Visit(*child, toFrame, left, top, inner, out);
}

}  // namespace

Node::~Node() {
    RemoveFromParent();
    for (Node* child : children)
        child->parent = nullptr;
}

// Needs the child's z and arrival already set. Among children with z 0, 0 and 2, a newcomer with z
// 0 goes third.
void Node::Insert(Node* child) {
    const auto at = std::find_if(children.begin(), children.end(), [&](const Node* x) {
        return !DrawnBefore(x, child->z, child->arrival, x->arrival);
    });
    children.insert(at, child);
}

void Node::Detach(Node* child) {
    std::erase(children, child);
    child->parent = nullptr;
}

void Node::AddChild(Node* child, int childZ) {
    if (child == nullptr || child == this) return;
    child->RemoveFromParent();
    child->z = childZ;
    child->arrival = nextArrival++;
    child->parent = this;
    Insert(child);
}

void Node::RemoveChild(Node* child) {
    if (child != nullptr && child->parent == this) Detach(child);
}

void Node::RemoveFromParent() {
    if (parent != nullptr) parent->Detach(this);
}

void Node::SetZ(int newZ) {
    if (parent == nullptr) {
        z = newZ;
        return;
    }
    // Adding again gives a new arrival number, so the node moves above siblings of equal z, even
    // when its z is unchanged.
    parent->AddChild(this, newZ);
}

void Node::SetCenter(float x, float y) {
    cx = x;
    cy = y;
}

void Node::SetSize(float newWidth, float newHeight) {
    w = newWidth;
    h = newHeight;
}

void Node::SetRotation(float degreesClockwise) {
    rotation = degreesClockwise;
}

// Maps the node's top-left origin into its parent, turning about the centre: with centre (50, 40),
// size 20 by 10 and no rotation, (0, 0) lands on (40, 35).
Affine Node::LocalTransform() const {
    const Affine toCenter = Affine::Translate(cx, cy);
    const Affine fromCorner = Affine::Translate(-w / 2, -h / 2);
    if (rotation == 0) return toCenter * fromCorner;
    return toCenter * Affine::RotateDegrees(rotation) * fromCorner;
}

Affine Node::ToFrame() const {
    Affine m = LocalTransform();
    for (const Node* n = parent; n != nullptr; n = n->parent)
        m = n->LocalTransform() * m;
    return m;
}

void Node::DrawContent(DrawList&, const Affine&) {}

void Node::Advance(float) {}

void DrawTree(Node& root, DrawList& out) {
    Visit(root, Affine{}, 0, 0, std::nullopt, out);
    out.SetClip(std::nullopt);
    out.Flush();
}

void AdvanceTree(Node& root, float dt) {
    root.Advance(dt);
    // Copied so that a child's Advance may change the list during the loop; a sibling it adds
    // waits for the next pass.
    const std::vector<Node*> children = root.Children();
    for (Node* child : children)
        AdvanceTree(*child, dt);
}

}  // namespace vorra
