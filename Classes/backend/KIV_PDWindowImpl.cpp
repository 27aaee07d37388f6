/*
 * Answers size and density questions from the kernel and platform, and attaches or detaches layers
 * through their shared backend class.
 */
#include "KIV_PDWindowImpl.h"

#include "KIV_KernelApp.h"
#include "KIV_PDEmptyLayerImpl.h"
#include "KIV_PDRectLayerImpl.h"
#include "KIV_PDTextLayerImpl.h"
#include "KIV_PlatformAPI.h"

namespace Kiv {

namespace {

// Null or a layer that is not built on PDLayerImpl fails the assertion.
PDLayerImpl* Impl(PDLayer* layer) {
    auto* impl = dynamic_cast<PDLayerImpl*>(layer);
    KIV_ASSERT(impl != nullptr);
    return impl;
}

}  // namespace

Size* PDWindowImpl::MeasureText(Str* text, Font* font) {
    return PDTextLayerImpl::Measure(text, font);
}

double PDWindowImpl::GetDPI() {
    return PAPI_GetDPI();
}

double PDWindowImpl::GetComfortTouchSize() {
    // Grows in step with density: 160 gives 40 pixels and 320 gives 80.
    return GetDPI() * COMFORT_TOUCH_AT_160_DPI / 160;
}

double PDWindowImpl::GetWidth() {
    // A window 1080 wide with side indents of 40 and 20 leaves 1020.
    return kernelApp->GetWindowWidth() - kernelApp->GetIndentLeft() - kernelApp->GetIndentRight();
}

double PDWindowImpl::GetHeight() {
    return kernelApp->GetWindowHeight() - kernelApp->GetIndentTop() - kernelApp->GetIndentBottom();
}

void PDWindowImpl::AddLayer(PDLayer* layer, int z) {
    Impl(layer)->AttachTo(kernelApp->GetContentNode(), z);
}

void PDWindowImpl::RemoveLayer(PDLayer* layer) {
    Impl(layer)->Detach();
}

PDLayer* PDWindowImpl::CreateLayer() {
    return new PDEmptyLayerImpl();
}

PDRectLayer* PDWindowImpl::CreateRectLayer() {
    return new PDRectLayerImpl();
}

PDTextLayer* PDWindowImpl::CreateTextLayer() {
    return new PDTextLayerImpl();
}

PDLayer* PDWindowImpl::CreateRenderedLayer() {
    // A rendered layer is the same empty backend as a plain one here.
    return new PDEmptyLayerImpl();
}

}  // namespace Kiv
