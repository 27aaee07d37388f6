/*
 * Shows two layers side by side or one above the other, whichever suits the view, and scrolls
 * vertically when they need more height. UpdateLayout() tries the horizontal form only in a view
 * wider than high and falls back to the vertical one. Both forms measure the layers first, then
 * move them into a shared container, size them and centre them; the container then becomes the
 * scroller's content.
 */
#include "KIV_PairLayout.h"

#include <algorithm>

#include "KIV_Const.h"
#include "KIV_Size.h"

namespace Kiv {

PairLayout::PairLayout(Visual* owner) : Layer(owner) {
    minIndent = GetMinIndent();
    scroller = new Scroller(this);
    scroller->SetInteractiveHorzScroll(false);
    AddLayer(scroller, 0);
    // Handed to the scroller only by the first layout that has both layers and a size.
    container = new Layer(this);
}

void PairLayout::SetContent(Layer* first, Layer* second) {
    KIV_ASSERT(first != nullptr && second != nullptr && first != second);
    // Layers that have since moved to another parent are left there. The new pair is adopted
    // during layout, so it stays where it is while this view has no size.
    if (layer1 && layer1->GetParent() == container) container->RemoveLayer(layer1);
    if (layer2 && layer2->GetParent() == container) container->RemoveLayer(layer2);
    layer1 = first;
    layer2 = second;
    UpdateLayout();
}

// A negative value means no limit. Only the vertical layout applies these, from the next layout
// on.
void PairLayout::SetLayer2MaxSize(double maxWidth, double maxHeight) {
    layer2MaxWidth = maxWidth;
    layer2MaxHeight = maxHeight;
}

void PairLayout::OnSize() {
    UpdateLayout();
}

void PairLayout::UpdateLayout() {
    if (GetWidth() == 0 || GetHeight() == 0) return;
    scroller->SetBounds(0, 0, GetWidth(), GetHeight());
    if (!layer1 || !layer2) return;
    if (GetWidth() <= GetHeight() || !SetHorzLayout()) SetVertLayout();
    scroller->SetContent(container);
    // Asked last, because the answer depends on the content and the bounds set above.
    scroller->SetInteractiveVertScroll(scroller->CanScrollVertically());
}

void PairLayout::AdoptPair() {
    if (layer1->GetParent() != container) {
        layer1->RemoveFromParent();
        container->AddLayer(layer1, 0);
    }
    if (layer2->GetParent() != container) {
        layer2->RemoveFromParent();
        container->AddLayer(layer2, 1);
    }
}

bool PairLayout::SetHorzLayout() {
    KIV_ASSERT(layer1 != nullptr && layer2 != nullptr);
    const double m = minIndent;
    const double w = GetWidth();
    const double h = GetHeight();
    const double available = w - 3 * m;
    // The last ratio at which both widths fit, unless one also fits the height first.
    double chosenWidth1 = -1;
    Ptr<Size> size1;
    Ptr<Size> size2;
    for (double ratio : RATIOS) {
        double w1 = available * ratio;
        double w2 = available - w1;
        Ptr<Size> s1 = layer1->GetOptimalSize(w1, Const::COORD_INFINITE);
        Ptr<Size> s2 = layer2->GetOptimalSize(w2, Const::COORD_INFINITE);
        // A layer that answers with more width than it was offered does not fit at this ratio.
        // With a width of 430 and m 10, 400 is shared out; a ratio of 0.4 would offer 160 and 240.
        if (w1 < s1->GetWidth() || w2 < s2->GetWidth()) continue;
        chosenWidth1 = w1;
        size1 = s1;
        size2 = s2;
        if (h - 2 * m >= s1->GetHeight() && h - 2 * m >= s2->GetHeight()) break;
    }
    // Nothing has been moved or resized yet, so the vertical layout can take over.
    if (chosenWidth1 < 0) return false;
    AdoptPair();
    layer1->SetOptimalSize(chosenWidth1, size1->GetHeight());
    layer2->SetOptimalSize(available - chosenWidth1, size2->GetHeight());
    // At least the view's height, so that a low pair is centred in the view; anything above it is
    // scrolled.
    double height = std::max(h, std::max(layer1->GetHeight(), layer2->GetHeight()) + 2 * m);
    container->SetBounds(0, 0, w, height);
    layer1->CenterHorz(layer2, 0, w, 1, 1, 1);
    layer1->CenterVert(0.0, height);
    layer2->CenterVert(0.0, height);
    return true;
}

void PairLayout::SetVertLayout() {
    KIV_ASSERT(layer1 != nullptr && layer2 != nullptr);
    const double m = minIndent;
    const double w = GetWidth() - 2 * m;
    const double h = GetHeight();
    double width1 = w;
    double width2 = w;
    double height1 = layer1->GetOptimalHeight(w);
    double height2 = layer2->GetOptimalHeight(w);
    const double total = height1 + height2 + 3 * m;
    // Slightly too tall: a narrower layer that is taller for it may still let the pair fit unscrolled.
    if (total > h && h > total * SQUEEZE) {
        // Works for a layer whose height shrinks with its width, such as a picture kept in
        // proportion. With h 400, m 10 and heights of 200 and 190 the total is 420; if the
        // narrower first layer needs less than 180, it gets 400 - 190 - 30 - 1 = 179 and the pair
        // takes 399. The second layer is tried only if the first cannot give way enough.
        if (h > layer1->GetOptimalHeight(w * SQUEEZE) + height2 + 3 * m) {
            height1 = h - height2 - 3 * m - 1.0;
            width1 = layer1->GetOptimalWidth(height1);
        } else if (h > height1 + layer2->GetOptimalHeight(w * SQUEEZE) + 3 * m) {
            height2 = h - height1 - 3 * m - 1.0;
            width2 = layer2->GetOptimalWidth(height2);
        }
    }
    // Applied after the squeeze, so the limits hold whichever layer was narrowed.
    if (layer2MaxWidth >= 0) width2 = std::min(width2, layer2MaxWidth);
    if (layer2MaxHeight >= 0) height2 = std::min(height2, layer2MaxHeight);
    AdoptPair();
    layer1->SetOptimalSize(width1, height1);
    layer2->SetOptimalSize(width2, height2);
    // Uses the heights the layers really took, which may differ from those asked for.
    double height = std::max(h, layer1->GetHeight() + layer2->GetHeight() + 3 * m);
    container->SetBounds(0, 0, GetWidth(), height);
    layer1->CenterVert(layer2, 0, height, 1, 1, 1);
    layer1->CenterHorz(0.0, GetWidth());
    layer2->CenterHorz(0.0, GetWidth());
}

}  // namespace Kiv
