// A layer backend on one engine node, kept for the backend's whole life: places the node (y-down, centre
// anchored, so rotation turns about the centre), shows, turns and fades it, and combines its transparency
// with its ancestors' for what it draws. The specialised backends give it their own kind of node.
#pragma once

#include <memory>
#include <vector>

#include "KIV_PDLayer.h"
#include "vorra/Node.h"

namespace Kiv {

class PDLayerImpl : public virtual PDLayer {
public:
    static constexpr double DEGREES_PER_RADIAN = 57.29578;

    ~PDLayerImpl() override;

    void SetVisibleFlag(bool value) override;
    void SetTransparency(int value) override;
    void SetRotation(double radians) override;
    void SetBounds(double l, double t, double w, double h) override;
    void AddLayer(PDLayer* child, int z) override;
    void RemoveLayer(PDLayer* child) override;

    // Places the node from the stored bounds.
    virtual void UpdateNodeBounds();
    // inherited: the product of the ancestors' transparencies; this backend draws with
    // inherited × own / 255 and hands that on to its children.
    virtual void UpdateTransparency(int inherited);

    vorra::Node* GetNode() const { return node.get(); }
    PDLayerImpl* GetParent() const { return parent; }
    int GetZ() const { return z; }
    int GetEffectiveTransparency() const { return inheritedTransparency * transparency / 255; }
    double GetLeft() const { return left; }
    double GetTop() const { return top; }
    double GetWidth() const { return width; }
    double GetHeight() const { return height; }

    // A top-level backend joins or leaves the window's content node.
    void AttachTo(vorra::Node* parentNode, int z);
    void Detach();

protected:
    explicit PDLayerImpl(std::unique_ptr<vorra::Node> engineNode);

private:
    static PDLayerImpl* Cast(PDLayer* layer);

    std::unique_ptr<vorra::Node> node;
    PDLayerImpl* parent = nullptr;
    std::vector<PDLayerImpl*> children;
    int z = 0;
    bool visible = true;
    int transparency = 255;
    int inheritedTransparency = 255;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
};

}  // namespace Kiv
