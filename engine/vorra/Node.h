// A node of the engine's y-down scene graph: a box in its parent's box, turned about its centre, with
// children drawn after its own content in (z, arrival) order. The framework's layer backends own one node
// each.
#pragma once

#include <cstdint>
#include <vector>

#include "vorra/DrawList.h"

namespace vorra {

class Node {
public:
    Node() = default;
    virtual ~Node();  // leaves its parent; its children become orphans
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- tree ----
    void AddChild(Node* child, int childZ);  // leaves a previous parent; stamps a fresh arrival number
    void RemoveChild(Node* child);
    void RemoveFromParent();
    void SetZ(int newZ);  // stamps a fresh arrival number, so the node goes on top of its equal-z siblings
    int Z() const { return z; }
    Node* Parent() const { return parent; }
    const std::vector<Node*>& Children() const { return children; }  // ordered by (z, arrival)

    // ---- geometry, in the parent's box, pixels ----
    void SetCenter(float x, float y);
    void SetSize(float newWidth, float newHeight);
    void SetRotation(float degreesClockwise);
    float CenterX() const { return cx; }
    float CenterY() const { return cy; }
    float Width() const { return w; }
    float Height() const { return h; }
    float Rotation() const { return rotation; }
    Affine LocalTransform() const;  // local box [0,w]×[0,h] → parent's box
    Affine ToFrame() const;  // local box → frame, through every ancestor (the root's box is the frame's)

    // ---- appearance ----
    void SetVisible(bool newVisible) { visible = newVisible; }  // false hides the whole subtree
    bool IsVisible() const { return visible; }
    void SetOpacity(std::uint8_t value) { opacity = value; }  // this node's content only, not inherited
    std::uint8_t Opacity() const { return opacity; }
    void SetTint(std::uint8_t r, std::uint8_t g, std::uint8_t b) { tint = Rgba{r, g, b, 255}; }
    Rgba Tint() const { return tint; }
    Rgba ContentColor() const { return Rgba{tint.r, tint.g, tint.b, opacity}; }
    void SetClipChildren(bool clip) { clips = clip; }  // the subtree is clipped to this unrotated box
    bool ClipsChildren() const { return clips; }

    void SetUserData(void* data) { userData = data; }
    void* UserData() const { return userData; }

    // ---- called by the engine ----
    virtual void DrawContent(DrawList& out, const Affine& toFrame);
    virtual void Advance(float dt);  // every frame while attached to the running scene, visible or not

private:
    void Insert(Node* child);
    void Detach(Node* child);

    Node* parent = nullptr;
    std::vector<Node*> children;
    int z = 0;
    std::uint64_t arrival = 0;
    float cx = 0, cy = 0, w = 0, h = 0, rotation = 0;
    bool visible = true;
    bool clips = false;
    std::uint8_t opacity = 255;
    Rgba tint;
    void* userData = nullptr;
};

// Draws the tree into the list: content before children, invisible subtrees skipped, clips intersected.
void DrawTree(Node& root, DrawList& out);
// Advances every node of the tree, invisible ones included.
void AdvanceTree(Node& root, float dt);

}  // namespace vorra
