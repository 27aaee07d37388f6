/*
 * Lists what the window shows as a flat, depth-marked sequence of layers in drawing-tree order.
 * ShownLayers starts a Walk at the window's top layers, and the walk visits each visible layer
 * before its children, adding the indents to turn content positions into window pixels. A
 * clickable gets its text by searching below it or, failing that, around it.
 */
#include "KIV_LayerInspector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "KIV_Clickable.h"
#include "KIV_Device.h"
#include "KIV_KernelApp.h"
#include "KIV_Label.h"
#include "KIV_MultiLabel.h"
#include "KIV_Popup.h"
#include "KIV_Text.h"
#include "KIV_Window.h"

namespace Kiv {

namespace {

std::string ClassName(const Layer* layer) {
    const char* mangled = typeid(*layer).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::size_t colons = name.rfind("::");
    // "Kiv::Label" becomes "Label".
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string OwnText(Layer* layer) {
    Str* text = nullptr;
    if (auto* t = dynamic_cast<Text*>(layer)) text = t->GetText();
    if (auto* l = dynamic_cast<Label*>(layer)) text = l->GetText();
    if (auto* m = dynamic_cast<MultiLabel*>(layer)) text = m->GetText();
    return text ? text->GetString() : std::string();
}

// Searches the whole subtree, including hidden layers, for a clickable apart from the given one.
bool HasOtherClickable(Layer* layer, Layer* except) {
    if (layer != except && dynamic_cast<Clickable*>(layer)) return true;
    for (int i = 0; i < layer->GetLayerCount(); ++i) {
        if (HasOtherClickable(layer->GetLayerAt(i), except)) return true;
    }
    return false;
}

class Walk {
public:
    Walk(double left, double top) : indentLeft(left), indentTop(top) {}

    void Visit(Layer* layer, int depth, bool reachable) {
        // A hidden layer hides its entire subtree, so the children are not visited.
        if (!layer->GetVisibleFlag()) return;
        HostBridge::ShownLayer shown;
        shown.depth = depth;
        shown.className = ClassName(layer);
        Ptr<Point> offset = layer->GetOffsetFromParent(nullptr);
        shown.left = offset->GetX() + indentLeft;
        shown.top = offset->GetY() + indentTop;
        shown.width = layer->GetWidth();
        shown.height = layer->GetHeight();
        shown.enabled = layer->IsEnabled();
        auto* clickable = dynamic_cast<Clickable*>(layer);
        shown.clickable = reachable && clickable && !clickable->GetIgnoreClicks();
        shown.text = clickable ? LayerInspector::ClickableText(layer) : OwnText(layer);
        layers.push_back(shown);
        for (int i = 0; i < layer->GetLayerCount(); ++i)
            Visit(layer->GetLayerAt(i), depth + 1, reachable);
    }

    std::vector<HostBridge::ShownLayer> layers;

private:
    double indentLeft;
    double indentTop;
};

}  // namespace

std::string LayerInspector::TextOf(Layer* layer) {
    std::string own = OwnText(layer);
    if (!own.empty()) return own;
    for (int i = 0; i < layer->GetLayerCount(); ++i) {
        std::string below = TextOf(layer->GetLayerAt(i));
        if (!below.empty()) return below;
    }
    return {};
}

std::string LayerInspector::ClickableText(Layer* clickable) {
    std::string own = TextOf(clickable);
    // Only a childless clickable without text looks to its parent. If the parent holds another
    // clickable, the text found there might belong to that one, so none is given.
    if (!own.empty() || clickable->GetLayerCount() > 0) return own;
    Layer* control = clickable->GetParent();
    if (!control || HasOtherClickable(control, clickable)) return own;
    return TextOf(control);
}

std::vector<HostBridge::ShownLayer> LayerInspector::ShownLayers() {
    if (!kernelApp || Device::GetScreenCount() == 0) return {};
    auto* window = dynamic_cast<Window*>(Device::GetDefaultScreen()->GetWindow());
    if (!window) return {};
    Walk walk(kernelApp->GetIndentLeft(), kernelApp->GetIndentTop());
    Popup* popup = window->GetPopup();
    // While a popup is open the layers beneath it are still listed, but none counts as clickable;
    // the popup is visited last.
    for (int i = 0; i < window->GetLayerCount(); ++i)
        walk.Visit(window->GetLayerAt(i), 0, popup == nullptr);
    if (popup) walk.Visit(popup, 0, true);
    return walk.layers;
}

}  // namespace Kiv
