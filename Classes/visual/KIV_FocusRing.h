// The keyboard's focus in a window: Tab, Shift+Tab and the arrows move it across the enabled, visible
// clickables and other key targets (sliders) of the screen (of the current popup while one is shown) in
// reading order; the focused target takes its keys first (Enter and Space click a clickable, in a popup
// without a focus its first), a focused row inside a list scrolls into view and
// the page keys scroll that list. A rounded ring drawn above everything shows the focus, only once a key has
// been used; a touch hides it again. The window owns one and hands it the keys its layers leave.
#pragma once

#include "KIV_Array.h"
#include "KIV_Clickable.h"
#include "KIV_Color.h"
#include "KIV_PDPainterLayer.h"
#include "KIV_Ptr.h"
#include "KIV_Rect.h"
#include "KIV_WeakRef.h"

namespace Kiv {

class Window;

class FocusRing : public Object {
public:
    static constexpr int RING_Z = 2147483643;  // above the popup (Window::POPUP_Z), below the test marker
    static constexpr double SCROLL_SECONDS = 0.25;
    // The ring's line as a share of the screen base, and never thinner than this many pixels.
    static constexpr double LINE_SHARE = 1.0 / 160;
    // The corners follow the rounded buttons of the game: this share of the shorter side.
    static constexpr double CORNER_SHARE = 0.22;
    static constexpr double MIN_LINE = 2;
    static constexpr int CORNER_SEGMENTS = 6;

    explicit FocusRing(Window* owner);

    // --- Keys (Kiv::KeyCodes) ---
    // True when the key moved the focus, clicked or scrolled.
    bool HandleKey(int key);

    // --- State ---
    // A touch began: the ring goes until the next key.
    void Hide();
    bool IsShown() const { return shown; }
    // The layer the focus rests on, or null.
    Layer* GetFocusedLayer() const;
    // The focused clickable, or null (also while the focus rests on another kind of target).
    Clickable* GetFocused() const;
    // Once a frame: the ring follows its clickable (a scrolled list, an animated screen) and goes with it.
    void Follow();
    // The game's look: the ring's colour and the thin darker edge inside it that keeps it visible on light
    // ground.
    void SetColors(Color* ring, Color* edge);

    // The targets the focus moves across, in reading order: rows from the top, each from the left.
    Array<Layer*>* FindTargets();
    // The layer's rectangle in window pixels.
    static Rect* WindowRect(Layer* layer);

private:
    bool Move(int step);
    bool Press(int key, Array<Layer*>* targets);
    bool Scroll(int key);
    void Focus(Layer* target);
    void Draw(Rect* around);
    void RemoveRing();

    Window* window;
    Ptr<WeakRef<Layer>> focused;
    bool shown = false;
    Ptr<PDPainterLayer> painter;
    Ptr<Rect> drawn;  // the rectangle the ring was last drawn around
    Ptr<Color> ringColor;
    Ptr<Color> edgeColor;
};

}  // namespace Kiv
