// Shows two layers side by side or one above the other, whichever fits the layout's shape, inside a
// scroller that scrolls vertically when the pair is taller than the layout.
#pragma once

#include "KIV_Layer.h"
#include "KIV_Ptr.h"
#include "KIV_Scroller.h"

namespace Kiv {

class PairLayout : public Layer {
public:
    // Side by side the first layer takes one of these shares of the width, tried in turn.
    static constexpr double RATIOS[] = {0.4, 0.5, 0.6};
    // A pair at most this much too tall for one above the other is first tried narrower.
    static constexpr double SQUEEZE = 0.8;

    explicit PairLayout(Visual* owner);

    bool IsLayoutManager() override { return true; }

    // The two shown layers (either may replace an earlier one); lays the pair out.
    void SetContent(Layer* layer1, Layer* layer2);
    // Limits for the second layer when the pair stands one above the other; -1.0 is no limit.
    void SetLayer2MaxSize(double maxWidth, double maxHeight);
    // Side by side when wider than tall and the layers fit so, otherwise one above the other.
    void UpdateLayout();
    // False, changing nothing, when no share of the width fits both layers.
    bool SetHorzLayout();
    void SetVertLayout();

    Scroller* GetScroller() const { return scroller; }
    Layer* GetContainer() const { return container; }
    void OnSize() override;

private:
    void AdoptPair();

    Ptr<Scroller> scroller;
    Ptr<Layer> container;
    Ptr<Layer> layer1;
    Ptr<Layer> layer2;
    double minIndent = 0;
    double layer2MaxWidth = -1.0;
    double layer2MaxHeight = -1.0;
};

}  // namespace Kiv
