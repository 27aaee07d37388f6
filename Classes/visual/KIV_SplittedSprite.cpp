/*
 * Draws one image as nine backends whose bounds are recomputed whenever the panel's size or image
 * changes. The Create and SetImage overloads end in the SetImage that takes four fractions, which
 * stores the image and splits and then calls OnSize. OnSize picks the variant of the image for the
 * current size, turns the fractions into pixels of that variant, has CutParts cut it anew if
 * needed, and lays out the grid. Cutting works in image pixels and layout in panel units, and the
 * two share only the four border sizes.
 */
#include "KIV_SplittedSprite.h"

#include "KIV_ImageBase.h"
#include "KIV_Window.h"

namespace Kiv {

SplittedSprite::SplittedSprite(Visual* owner)
    : Layer(owner), parts(new FixedArray2<Image*>(3, 3)), partLayers(new FixedArray2<PDImageLayer*>(3, 3)) {
    PDWindow* factories = GetReferredWindow()->GetPDWindow();
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            Ptr<PDImageLayer> part = factories->CreateImageLayer();
            part->SetEdgeInterpolation(false);
            GetPDLayer()->AddLayer(part, -1);
            partLayers->SetAt(column, row, part);
        }
    }
}

SplittedSprite* SplittedSprite::Create(Visual* owner, Image* image) {
    return Create(owner, image, DEFAULT_SPLIT);
}

SplittedSprite* SplittedSprite::Create(Visual* owner, Image* image, double split) {
    return Create(owner, image, split, split, split, split);
}

SplittedSprite* SplittedSprite::Create(Visual* owner, Image* image, double left, double top, double right,
                                       double bottom) {
    SplittedSprite* panel = new SplittedSprite(owner);
    panel->SetImage(image, left, top, right, bottom);
    return panel;
}

SplittedSprite* SplittedSprite::Create(Visual* owner, Str* name) {
    return Create(owner, ImageBase::DelayLoad(name));
}

SplittedSprite* SplittedSprite::Create(Visual* owner, Str* name, double split) {
    return Create(owner, ImageBase::DelayLoad(name), split);
}

SplittedSprite* SplittedSprite::Create(Visual* owner, Str* name, double left, double top, double right,
                                       double bottom) {
    return Create(owner, ImageBase::DelayLoad(name), left, top, right, bottom);
}

void SplittedSprite::SetImage(Image* newImage) {
    SetImage(newImage, DEFAULT_SPLIT, DEFAULT_SPLIT, DEFAULT_SPLIT, DEFAULT_SPLIT);
}

void SplittedSprite::SetImage(Str* name) {
    SetImage(ImageBase::DelayLoad(name));
}

void SplittedSprite::SetImage(Str* name, double left, double top, double right, double bottom) {
    SetImage(ImageBase::DelayLoad(name), left, top, right, bottom);
}

void SplittedSprite::SetImage(Image* newImage, double left, double top, double right, double bottom) {
    KIV_ASSERT(newImage != nullptr);
    KIV_ASSERT(left >= 0);
    KIV_ASSERT(top >= 0);
    KIV_ASSERT(right >= 0);
    KIV_ASSERT(bottom >= 0);
    KIV_ASSERT(left + right <= 1);
    KIV_ASSERT(top + bottom <= 1);
    // OnSize replaces image with the fitted variant, so this matches only if the caller passes the
    // object now held. Passing the original again after a different variant was chosen takes the
    // full path.
    if (newImage == image && left == leftSplit && top == topSplit && right == rightSplit &&
        bottom == bottomSplit)
        return;
    image = newImage;
    parts->Fill(nullptr);
    // Makes OnSize cut even when the variant it gets is the same object as image. If the panel has
    // no usable size yet, the flag stays false and the cut waits for a later OnSize.
    partsCut = false;
    leftSplit = left;
    topSplit = top;
    rightSplit = right;
    bottomSplit = bottom;
    OnSize();
}

// A part that a split leaves without pixels shows nothing.
void SplittedSprite::CutParts(int leftPixels, int topPixels, int rightPixels, int bottomPixels) {
    const int iw = image->GetWidth();
    const int ih = image->GetHeight();
    // An image 64 pixels wide with splits of 0.33 has borders of 21 pixels, so the columns start
    // at 0, 21 and 43 and are 21, 22 and 21 wide. The middle takes what truncation leaves over, so
    // the columns cover the image without gap or overlap.
    const int columnStart[3] = {0, leftPixels, iw - rightPixels};
    const int columnWidth[3] = {leftPixels, iw - leftPixels - rightPixels, rightPixels};
    const int rowStart[3] = {0, topPixels, ih - bottomPixels};
    const int rowHeight[3] = {topPixels, ih - topPixels - bottomPixels, bottomPixels};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Splits of 0.5 and 0.5 on 64 pixels leave a middle column of 0, and a split of 0
            // leaves no border. Such parts get a null image instead of a request for an empty
            // sub-image.
            bool empty = columnWidth[column] < 1 || rowHeight[row] < 1;
            Ptr<Image> part = empty ? nullptr
                                    : image->CreateSubImage(columnStart[column], rowStart[row],
                                                            columnWidth[column], rowHeight[row]);
            parts->SetAt(column, row, part);
            partLayers->GetAt(column, row)->SetImage(part);
        }
    }
    partsCut = true;
}

// Below one pixel (a desktop window of unusual shape gives such sizes, negative ones too) there is nothing
// to fit and nothing is drawn anew.
void SplittedSprite::OnSize() {
    const double width = GetWidth();
    const double height = GetHeight();
    if (!image || static_cast<int>(width) < 1 || static_cast<int>(height) < 1) return;
    Ptr<Image> fitted = image->ReloadBestMatch(static_cast<int>(width), static_cast<int>(height));
    const bool changed = fitted != image;
    image = fitted;
    // Measured after the variant is chosen, because another variant can have other pixel
    // dimensions and so other border sizes.
    const int iw = image->GetWidth();
    const int ih = image->GetHeight();
    const int leftPixels = static_cast<int>(iw * leftSplit);
    const int topPixels = static_cast<int>(ih * topSplit);
    const int rightPixels = static_cast<int>(iw * rightSplit);
    const int bottomPixels = static_cast<int>(ih * bottomSplit);
    // While the variant stays the same, a resize only moves and stretches the parts already cut.
    if (changed || !partsCut) CutParts(leftPixels, topPixels, rightPixels, bottomPixels);

    // A side that is left out gets a border of 0, so the centre grows over its place; the parts
    // themselves are still cut.
    double left = visibleSides & SIDE_LEFT ? leftPixels : 0;
    double right = visibleSides & SIDE_RIGHT ? rightPixels : 0;
    double top = visibleSides & SIDE_TOP ? topPixels : 0;
    double bottom = visibleSides & SIDE_BOTTOM ? bottomPixels : 0;
    double centreWidth = width - left - right;
    // A whole-number centre keeps the right column's start off fractions, and that column takes
    // the rest: width 100.5 with borders of 21 gives a centre of 58 and a right column of 21.5
    // starting at 79. Without a right border the centre keeps the fraction, so the last column is
    // exactly 0 wide.
    if (right != 0) centreWidth = static_cast<int>(centreWidth);
    // The borders don't fit, so they share the width: at width 30 with borders of 21 the centre
    // would be -12, and instead left and right get 15 each.
    if (centreWidth < 0) {
        left = static_cast<int>(width / 2);
        centreWidth = 0;
    }
    double centreHeight = height - top - bottom;
    if (bottom != 0) centreHeight = static_cast<int>(centreHeight);
    if (centreHeight < 0) {
        top = static_cast<int>(height / 2);
        centreHeight = 0;
    }
    const double columnX[3] = {0, left, left + centreWidth};
    const double columnWidth[3] = {left, centreWidth, width - left - centreWidth};
    const double rowY[3] = {0, top, top + centreHeight};
    const double rowHeight[3] = {top, centreHeight, height - top - centreHeight};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            partLayers->GetAt(column, row)
                ->SetBounds(columnX[column], rowY[row], columnWidth[column], rowHeight[row]);
    }
}

}  // namespace Kiv
