/*
 * Draws a bar from three image layers laid side by side. SetImage stores the image and its
 * fractions, drops the old parts and calls OnSize. OnSize picks the variant for the current size,
 * has CutParts cut it when needed, and places the three layers.
 */
#include "KIV_HorzSplittedSprite.h"

#include "KIV_ImageBase.h"
#include "KIV_PDDrawingWindow.h"
#include "KIV_Window.h"

namespace Kiv {

HorzSplittedSprite::HorzSplittedSprite(Visual* owner) : Layer(owner) {
    PDDrawingWindow* factories = PDDrawingWindow::Of(GetReferredWindow());
    leftLayer = factories->CreateImageLayer();
    centreLayer = factories->CreateImageLayer();
    rightLayer = factories->CreateImageLayer();
    // The parts are attached to the backend layer directly, not as child layers of this one.
    for (PDImageLayer* part : {leftLayer.Get(), centreLayer.Get(), rightLayer.Get()})
        GetPDLayer()->AddLayer(part, -1);
}

HorzSplittedSprite* HorzSplittedSprite::Create(Visual* owner, Image* image) {
    return Create(owner, image, DEFAULT_SPLIT, DEFAULT_SPLIT);
}

HorzSplittedSprite* HorzSplittedSprite::Create(Visual* owner, Image* image, double left, double right) {
    HorzSplittedSprite* bar = new HorzSplittedSprite(owner);
    bar->SetImage(image, left, right);
    return bar;
}

HorzSplittedSprite* HorzSplittedSprite::Create(Visual* owner, Str* name) {
    return Create(owner, ImageBase::DelayLoad(name));
}

HorzSplittedSprite* HorzSplittedSprite::Create(Visual* owner, Str* name, double left, double right) {
    return Create(owner, ImageBase::DelayLoad(name), left, right);
}

void HorzSplittedSprite::SetImage(Str* name, double left, double right) {
    SetImage(ImageBase::DelayLoad(name), left, right);
}

void HorzSplittedSprite::SetImage(Image* newImage, double left, double right) {
    KIV_ASSERT(newImage != nullptr);
    KIV_ASSERT(left >= 0);
    KIV_ASSERT(right >= 0);
    KIV_ASSERT(left + right <= 1);
    if (newImage == image && left == leftSplit && right == rightSplit) return;
    image = newImage;
    // Without parts OnSize must cut again, even when only the fractions changed and the fitted
    // image stays the same.
    leftPart = nullptr;
    centrePart = nullptr;
    rightPart = nullptr;
    leftSplit = left;
    rightSplit = right;
    OnSize();
}

bool HorzSplittedSprite::CutParts() {
    const int iw = image->GetWidth();
    const int ih = image->GetHeight();
    // Both ends round down and the centre takes the rest: 50 pixels at 0.33 and 0.33 give 16, 18
    // and 16.
    const int left = static_cast<int>(iw * leftSplit);
    const int right = static_cast<int>(iw * rightSplit);
    const int centre = iw - left - right;
    if (centre <= 0 || left <= 0 || right <= 0) return false;
    leftPart = image->CreateSubImage(0, 0, left, ih);
    centrePart = image->CreateSubImage(left, 0, centre, ih);
    rightPart = image->CreateSubImage(iw - right, 0, right, ih);
    leftLayer->SetImage(leftPart);
    centreLayer->SetImage(centrePart);
    rightLayer->SetImage(rightPart);
    return true;
}

// Below one pixel (a desktop window of unusual shape gives such sizes, negative ones too) there is nothing
// to fit and nothing is drawn anew.
void HorzSplittedSprite::OnSize() {
    const double width = GetWidth();
    const double height = GetHeight();
    // A size set before the first image also ends here; SetImage calls OnSize again later.
    if (!image || static_cast<int>(width) < 1 || static_cast<int>(height) < 1) return;
    Ptr<Image> fitted = image->ReloadBestMatch(static_cast<int>(width), static_cast<int>(height));
    const bool changed = fitted != image;
    image = fitted;
    if ((changed || !leftPart) && !CutParts()) return;
    const double scale = height / image->GetHeight();
    // Left and centre are cut to whole pixels so that both seams fall on whole offsets. Parts 16,
    // 18 and 16 wide from an image 20 high, in a bar of 200 x 31, scale by 1.55: left 24, right
    // 24.8, centre 151, and the right end starts at 175.
    const double leftWidth = static_cast<int>(leftPart->GetWidth() * scale);
    const double rightWidth = rightPart->GetWidth() * scale;
    double centreWidth = static_cast<int>(width - leftWidth - rightWidth);
    // In a bar narrower than its two ends the middle vanishes and the ends keep their widths.
    if (centreWidth < 0) centreWidth = 0;
    leftLayer->SetBounds(0, 0, leftWidth, height);
    centreLayer->SetBounds(leftWidth, 0, centreWidth, height);
    rightLayer->SetBounds(leftWidth + centreWidth, 0, rightWidth, height);
}

}  // namespace Kiv
