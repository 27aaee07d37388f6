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
    void AddChild(Node* child, int z);  // leaves a previous parent; stamps a fresh arrival number
    void RemoveChild(Node* child);
    void RemoveFromParent();
    void SetZ(int z);  // stamps a fresh arrival number, so the node goes on top of its equal-z siblings
    int Z() const { return z_; }
    Node* Parent() const { return parent_; }
    const std::vector<Node*>& Children() const { return children_; }  // ordered by (z, arrival)

    // ---- geometry, in the parent's box, pixels ----
    void SetCenter(float x, float y);
    void SetSize(float w, float h);
    void SetRotation(float degreesClockwise);
    float CenterX() const { return cx_; }
    float CenterY() const { return cy_; }
    float Width() const { return w_; }
    float Height() const { return h_; }
    float Rotation() const { return rotation_; }
    Affine LocalTransform() const;  // local box [0,w]×[0,h] → parent's box
    Affine ToFrame() const;  // local box → frame, through every ancestor (the root's box is the frame's)

    // ---- appearance ----
    void SetVisible(bool visible) { visible_ = visible; }  // false hides the whole subtree
    bool IsVisible() const { return visible_; }
    void SetOpacity(std::uint8_t opacity) { opacity_ = opacity; }  // this node's content only, not inherited
    std::uint8_t Opacity() const { return opacity_; }
    void SetTint(std::uint8_t r, std::uint8_t g, std::uint8_t b) { tint_ = Rgba{r, g, b, 255}; }
    Rgba Tint() const { return tint_; }
    Rgba ContentColor() const { return Rgba{tint_.r, tint_.g, tint_.b, opacity_}; }
    void SetClipChildren(bool clip) { clips_ = clip; }  // the subtree is clipped to this unrotated box
    bool ClipsChildren() const { return clips_; }

    void SetUserData(void* data) { userData_ = data; }
    void* UserData() const { return userData_; }

    // ---- called by the engine ----
    virtual void DrawContent(DrawList& out, const Affine& toFrame);
    virtual void Advance(float dt);  // every frame while attached to the running scene, visible or not

private:
    void Insert(Node* child);
    void Detach(Node* child);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int z_ = 0;
    std::uint64_t arrival_ = 0;
    float cx_ = 0, cy_ = 0, w_ = 0, h_ = 0, rotation_ = 0;
    bool visible_ = true;
    bool clips_ = false;
    std::uint8_t opacity_ = 255;
    Rgba tint_;
    void* userData_ = nullptr;
};

// Draws the tree into the list: content before children, invisible subtrees skipped, clips intersected.
void DrawTree(Node& root, DrawList& out);
// Advances every node of the tree, invisible ones included.
void AdvanceTree(Node& root, float dt);

}  // namespace vorra
