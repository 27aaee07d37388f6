// Answers the host bridge's inspection hook: the visible layers of the application's window with their
// class, text, rectangle in window pixels, enabled state and whether a touch could click them. The headless
// host's dump and tap-text steps read it; nothing in the game depends on it.
#pragma once

#include <vector>

#include "KIV_HostBridge.h"

namespace Kiv {

class Layer;

class LayerInspector {
public:
    static void Install() { HostBridge::InstallInspector(&ShownLayers); }
    // Empty before the window exists and after the kernel has ended.
    static std::vector<HostBridge::ShownLayer> ShownLayers();
    // The text a label shows, or the first text below the layer; empty when none.
    static std::string TextOf(Layer* layer);
    // A clickable's text: its own, or, for the bare hit area of a control (a button's), the control's.
    static std::string ClickableText(Layer* clickable);
};

}  // namespace Kiv
