#include "KIV_PDLayerImpl.h"

#include <algorithm>

#include "KIV_Assert.h"

namespace Kiv {

PDLayerImpl::PDLayerImpl(std::unique_ptr<vorra::Node> engineNode) : node(std::move(engineNode)) {
    node->SetUserData(this);
}

// The node leaves the scene with the backend; children that outlive it become parentless.
PDLayerImpl::~PDLayerImpl() {
    for (PDLayerImpl* child : children)
        child->parent = nullptr;
    if (parent) std::erase(parent->children, this);
}

PDLayerImpl* PDLayerImpl::Cast(PDLayer* layer) {
    auto* impl = dynamic_cast<PDLayerImpl*>(layer);
    KIV_ASSERT(impl != nullptr);
    return impl;
}

void PDLayerImpl::SetVisibleFlag(bool value) {
    if (value == visible) return;
    visible = value;
    node->SetVisible(value);
}

void PDLayerImpl::SetTransparency(int value) {
    if (value == transparency) return;
    transparency = value;
    UpdateTransparency(inheritedTransparency);
}

void PDLayerImpl::UpdateTransparency(int inherited) {
    inheritedTransparency = inherited;
    int effective = GetEffectiveTransparency();
    node->SetOpacity(static_cast<std::uint8_t>(effective));
    for (PDLayerImpl* child : children)
        child->UpdateTransparency(effective);
}

void PDLayerImpl::SetRotation(double radians) {
    if (radians == rotation) return;
    rotation = radians;
    node->SetRotation(static_cast<float>(radians * DEGREES_PER_RADIAN));
}

void PDLayerImpl::SetBounds(double l, double t, double w, double h) {
    if (l == left && t == top && w == width && h == height) return;
    left = l;
    top = t;
    width = w;
    height = h;
    UpdateNodeBounds();
}

// The engine is y-down, so a node's place depends on its own bounds only: a parent's new height moves
// none of its children.
void PDLayerImpl::UpdateNodeBounds() {
    node->SetCenter(static_cast<float>(left + width / 2), static_cast<float>(top + height / 2));
    node->SetSize(static_cast<float>(width), static_cast<float>(height));
}

void PDLayerImpl::AddLayer(PDLayer* layer, int childZ) {
    PDLayerImpl* child = Cast(layer);
    KIV_ASSERT(child->parent == nullptr);
    child->parent = this;
    child->z = childZ;
    children.push_back(child);
    node->AddChild(child->node.get(), childZ);
    child->UpdateNodeBounds();
    // Always, even for a child that draws nothing yet: a text set later must appear faded too.
    child->UpdateTransparency(GetEffectiveTransparency());
}

void PDLayerImpl::RemoveLayer(PDLayer* layer) {
    PDLayerImpl* child = Cast(layer);
    KIV_ASSERT(child->parent == this);
    child->parent = nullptr;
    std::erase(children, child);
    node->RemoveChild(child->node.get());
}

void PDLayerImpl::AttachTo(vorra::Node* parentNode, int attachZ) {
    z = attachZ;
    parentNode->AddChild(node.get(), attachZ);
    UpdateNodeBounds();
    UpdateTransparency(255);
}

void PDLayerImpl::Detach() {
    node->RemoveFromParent();
}

}  // namespace Kiv
