// A rectangle of the layer tree: placed in its parent's coordinates (x right, y down, double pixels), with
// children in z-order, visibility, enabled state, touch transparency, transparency, rotation and a frame-rate
// class, mirrored in the engine by its backend. It hit-tests and dispatches touches and keys, lets a parent
// batch its children's changes (child suspend mode) and defer costly work while resizing (resizing mode).
// Screens are laid out in code with its placement operations and the screen metrics it answers.
#pragma once

#include "KIV_Action.h"
#include "KIV_Array.h"
#include "KIV_Color.h"
#include "KIV_PDLayer.h"
#include "KIV_PixelAlignable.h"
#include "KIV_Point.h"
#include "KIV_Ptr.h"
#include "KIV_Rect.h"
#include "KIV_SingleTouchEvent.h"
#include "KIV_Size.h"
#include "KIV_Str.h"
#include "KIV_Visual.h"

namespace Kiv {

class Font;
class Window;

class Layer : public Visual, public PixelAlignable {
public:
    // Alignment within the parent, each direction.
    static constexpr int ALIGN_NEAR = 0;
    static constexpr int ALIGN_FAR = 1;
    static constexpr int ALIGN_CENTER = 2;
    static constexpr int ALIGN_STRETCH = 3;
    static constexpr int ALIGN_NONE = 5;
    static constexpr int KEY_BACK = -1;
    // AlignPage takes NEAR, FAR and CENTER, and two justified types in which the negative gaps share the free
    // space as weights; the second also puts one unit before the first layer and one after the last.
    static constexpr int JUSTIFY = 3;
    static constexpr int JUSTIFY_AROUND = 4;

    // A plain layer with a plain backend, made for the owner's window; detached until added.
    explicit Layer(Visual* owner);
    ~Layer() override;

    // --- Overridable behaviour ---
    virtual bool IsLayoutManager() { return false; }
    // Scrollers answer true: a clickable inside one delays its click so that a quick tap is seen pressed.
    virtual bool IsScroller() { return false; }
    virtual double GetOptimalWidth(double) { return GetWidth(); }
    virtual double GetOptimalHeight(double) { return GetHeight(); }
    virtual Size* GetOptimalSize(double, double) { return new Size(GetWidth(), GetHeight()); }
    virtual void SetOptimalSize(double width, double height) { SetSize(width, height); }
    // Only layers that have a colour implement these.
    virtual Color* GetColor();
    virtual void SetColor(Color* color);
    virtual void SetSpecificColor(int index, Color* color);
    // The one place where bounds change.
    virtual void SetBounds(double left, double top, double width, double height);
    virtual bool OnKeyDown(int) { return false; }
    virtual bool OnKeyUp(int) { return false; }
    virtual bool OnPreviewSingleTouchBegin(SingleTouchEvent*) { return false; }
    virtual bool OnPreviewSingleTouchMove(SingleTouchEvent*) { return false; }
    virtual bool OnPreviewSingleTouchEnd(SingleTouchEvent*) { return false; }
    virtual bool OnPreviewSingleTouchCancel(SingleTouchEvent*) { return false; }
    virtual bool OnSingleTouchBegin(SingleTouchEvent*) { return false; }
    virtual bool OnSingleTouchMove(SingleTouchEvent*) { return false; }
    virtual bool OnSingleTouchEnd(SingleTouchEvent*) { return false; }
    virtual bool OnSingleTouchCancel(SingleTouchEvent*) { return false; }
    // The touch capture this layer held was released.
    virtual void OnCaptureCanceled() {}
    // The mouse wheel over this layer or a descendant, in wheel steps, positive to the right and downwards
    // (the way the view moves over the content); true when taken.
    virtual bool OnWheel(double, double) { return false; }
    virtual void OnSize() {}
    virtual void OnLeaveResizingMode() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    // The window's touch test offers this layer a step of its own; true when it made one.
    virtual bool OnTestTouch() { return false; }
    // A descendant took the keyboard's focus: a list brings it into view.
    virtual void OnDescendantFocused(Layer*) {}
    // The keyboard's focus may rest on this layer (the focus ring moves across such layers).
    virtual bool IsKeyFocusable() { return false; }
    // A key (Kiv::KeyCodes) while the focus rests on this layer; true when taken, else the ring uses it.
    virtual bool OnFocusKey(int) { return false; }
    // Page Up, Page Down, Home or End (Kiv::KeyCodes) with the focus inside or no focus at all: a list
    // scrolls by a page or to an end and answers true.
    virtual bool OnScrollKey(int) { return false; }
    // Passes the committed bounds to the backend.
    virtual void SetPDBounds();
    virtual void LeaveResizingMode();
    virtual void LayerSizeChanged() {}
    // The layer left its parent, or its window as a top-level layer; a change of z-order is no leaving.
    virtual void OnDetached() {}

    // --- Visual ---
    // The window is attached and active.
    bool IsActive() override;
    Window* GetReferredWindow() override;

    // --- Tree ---
    void AddLayer(Layer* child, int z);
    void RemoveLayer(Layer* child);
    void RemoveAllLayers();
    void RemoveFromParent();
    void ChangeZOrder(int z);
    int GetZOrder() const { return zOrder; }
    int GetLayerCount() const { return children->GetCount(); }
    Layer* GetLayerAt(int index) const { return children->GetAt(index); }
    Layer* GetParent() const { return parent; }
    // The layer is this one or lies below it.
    bool IsDescendantChild(Layer* layer);
    // Top-level or in a parent.
    bool IsAttached() const { return topLevel || parent != nullptr; }
    bool IsTopLevel() const { return topLevel; }
    PDLayer* GetPDLayer() const { return pdLayer; }
    // The window when the root of the chain is top-level, otherwise null.
    Window* GetWindow();

    // --- Geometry (while suspended, the shadow values) ---
    double GetLeft() const { return suspended ? shadowLeft : left; }
    double GetTop() const { return suspended ? shadowTop : top; }
    double GetWidth() const { return suspended ? shadowWidth : width; }
    double GetHeight() const { return suspended ? shadowHeight : height; }
    double GetRight() const { return GetLeft() + GetWidth(); }
    double GetBottom() const { return GetTop() + GetHeight(); }
    double GetCenterX() const { return GetLeft() + GetWidth() / 2; }
    double GetCenterY() const { return GetTop() + GetHeight() / 2; }
    Rect* GetBounds() const { return new Rect(GetLeft(), GetTop(), GetWidth(), GetHeight()); }
    bool IsZeroSize() const { return GetWidth() <= 0 || GetHeight() <= 0; }
    void SetBounds(Rect* bounds);
    void SetBounds(Layer* other);
    void SetLocation(double x, double y) { SetBounds(x, y, GetWidth(), GetHeight()); }
    void SetLocation(Layer* other) { SetLocation(other->GetLeft(), other->GetTop()); }
    void SetLeftLocation(double x) { SetLocation(x, GetTop()); }
    void SetTopLocation(double y) { SetLocation(GetLeft(), y); }
    void SetRightLocation(double r) { SetLocation(r - GetWidth(), GetTop()); }
    void SetBottomLocation(double b) { SetLocation(GetLeft(), b - GetHeight()); }
    // Moves the left edge; the right edge stays.
    void SetLeft(double l) { SetBounds(l, GetTop(), GetRight() - l, GetHeight()); }
    void SetTop(double t) { SetBounds(GetLeft(), t, GetWidth(), GetBottom() - t); }
    // Moves the right edge; the left edge stays.
    void SetRight(double r) { SetBounds(GetLeft(), GetTop(), r - GetLeft(), GetHeight()); }
    void SetBottom(double b) { SetBounds(GetLeft(), GetTop(), GetWidth(), b - GetTop()); }
    void SetSize(double w, double h) { SetBounds(GetLeft(), GetTop(), w, h); }
    void SetSize(double side) { SetSize(side, side); }
    void SetSize(Layer* other) { SetSize(other->GetWidth(), other->GetHeight()); }
    void SetWidth(double w) { SetSize(w, GetHeight()); }
    void SetHeight(double h) { SetSize(GetWidth(), h); }
    void Move(double dx, double dy) { SetLocation(GetLeft() + dx, GetTop() + dy); }
    // The parent's whole area.
    void Fill() { SetBounds(0, 0, GetParentWidth(), GetParentHeight()); }
    void Center() { SetLocation((GetParentWidth() - GetWidth()) / 2, (GetParentHeight() - GetHeight()) / 2); }
    void CenterHorz() { SetLeftLocation((GetParentWidth() - GetWidth()) / 2); }
    void CenterVert() { SetTopLocation((GetParentHeight() - GetHeight()) / 2); }
    // At 0, 0 with the other layer's size.
    void SetClientBounds(Layer* other) { SetBounds(0, 0, other->GetWidth(), other->GetHeight()); }
    // The other layer's size, placed over it on the screen.
    void SetScreenBounds(Layer* other);
    // The parent's size, or the window's for a layer without parent.
    double GetParentWidth();
    double GetParentHeight();
    // Sum of lefts and tops of this layer and its ancestors up to, not including, ancestor (null: the root
    // included). A layer that is not an ancestor is a programming error.
    Point* GetOffsetFromParent(Layer* ancestor);
    // Inside [0, width) × [0, height) of this layer.
    bool IsPointOver(double x, double y) const;
    // The point, in the parent's coordinates, is inside this layer's rectangle.
    bool IsPointOverChild(double x, double y) const;
    // The point, in this layer's coordinates, is over the descendant.
    bool IsPointOverDescendant(Layer* descendant, double x, double y);

    // --- Screen metrics, through the referred window and its screen ---
    // (display width + display height) / 2.
    double GetScreenBase();
    // Screen base / 30: the usual margin between things.
    double GetDefIndent() { return GetScreenBase() / 30; }
    double GetMinIndent() { return GetScreenBase() / 60; }
    double GetDefCornerRadius() { return GetDefIndent(); }
    // The smallest comfortable touch target, pixels.
    double GetComfortTouchSize();
    double GetScaleDPI();
    double GetDiagonalInch();
    // Height of "W" in the default font.
    double GetBaseFontSize();
    bool IsScreenVerySmall() { return GetScreenBase() < 300; }
    // A diagonal of at most 5 inches.
    bool IsScreenPhone() { return GetDiagonalInch() <= 5; }
    // Of the layer itself: taller than wide, wider than tall.
    bool IsPortrait() const { return GetHeight() > GetWidth(); }
    bool IsLandscape() const { return GetWidth() > GetHeight(); }
    // A new size.
    Size* MeasureText(Str* text, Font* font);
    // The height of "W" in the font.
    double MeasureHeight(Font* font);

    // --- Placement in the parent's coordinates; every one ends in SetBounds ---
    // Within the box from (x1, y1) to (x2, y2) by an alignment type (ALIGN_...) per direction.
    void Align(double x1, double y1, double x2, double y2, int hType, int vType);
    void AlignHorz(double x1, double x2, int type);
    void AlignVert(double y1, double y2, int type);
    void CenterHorz(double x1, double x2);
    void CenterVert(double y1, double y2);
    // The centre on a coordinate, or on another layer's centre (both in the same parent).
    void CenterHorz(double x);
    void CenterVert(double y);
    void Center(double x, double y);
    void CenterHorz(Layer* other);
    void CenterVert(Layer* other);
    void Center(Layer* other);
    // Width and height times factor about the centre.
    void Scale(double factor);
    // Rotation r (radians, clockwise on screen), and the layer moved so that its local point (px, py),
    // turned by r about the layer's centre, lands on (x, y) of the parent.
    void SetRotation(double r, double x, double y, double px, double py);
    // Where the local point (px, py), turned by the layer's rotation about its centre, is in the parent.
    Point* GetRotatedPoint(double px, double py);
    // This layer and its sibling side by side within [x1, x2], the free space divided by the three weights;
    // with no weight or no room the pair is centred without a gap.
    void CenterHorz(Layer* other, double x1, double x2, double wLeft, double wMiddle, double wRight);
    void CenterVert(Layer* other, double y1, double y2, double wTop, double wMiddle, double wBottom);
    // Every child from first to last (child order) takes the largest width among them.
    void MakeOrderedLayersSameWidth(Layer* first, Layer* last);
    // Appends the children from first to last to out.
    void GetLayers(Layer* first, Layer* last, Array<Layer*>* out);
    // Flows the children from first to last into lines of at most width, from top down (or ending at top
    // when fromTop is false). A gap below 0 is a weight for justified lines; minGap is then the gap that
    // decides the line breaks (a minGap below 0 takes gap).
    void AlignPage(Layer* first, Layer* last, double left, double width, double top, bool fromTop, int type,
                   double minGap, double gap, double lineSpacing);
    // The same on an explicit list, with one gap (and optionally one minimum gap) after each layer but the
    // last.
    static void AlignPage(Array<Layer*>* layers, Array<double>* minGaps, Array<double>* gaps, double left,
                          double width, double top, bool fromTop, int type, double lineSpacing);
    // Places the non-null layers in a row from start with gap between them and answers the coordinate
    // reached; a negative gap runs leftwards (right edges) with |gap| between. Only x is set.
    static double MakeLine(double start, double gap, Layer* a, Layer* b, Layer* c = nullptr,
                           Layer* d = nullptr);
    // The same downwards (upwards for a negative gap); only y is set.
    static double MakeColumn(double start, double gap, Layer* a, Layer* b, Layer* c = nullptr,
                             Layer* d = nullptr);

    // --- Wrappers (this layer must have no parent) ---
    // A new plain layer with room for the margins around this layer, which becomes its child (z 0) at
    // (left, top).
    Layer* CreateWrapper(double leftM, double topM, double rightM, double bottomM);
    // The same with a Solid of the colour as wrapper.
    Layer* CreateWrapper(double leftM, double topM, double rightM, double bottomM, Color* color);
    Layer* CreateWrapper(double margin) { return CreateWrapper(margin, margin, margin, margin); }
    Layer* CreateWrapper(double margin, Color* color) {
        return CreateWrapper(margin, margin, margin, margin, color);
    }
    // This layer leaves its parent for wrapper, at (h, v); wrapper takes the size with those margins.
    void SetWrapper(Layer* wrapper, double h, double v);
    void SetWrapper(Layer* wrapper, double margin) { SetWrapper(wrapper, margin, margin); }

    // --- Alignment within the parent ---
    void SetParentAlignment(int alignment);
    void SetHorizontalParentAlignment(int alignment);
    void SetVerticalParentAlignment(int alignment);
    int GetHorizontalParentAlignment() const { return horizontalParentAlignment; }
    int GetVerticalParentAlignment() const { return verticalParentAlignment; }
    void SetParentResize(bool resize);
    bool GetParentResize() const { return parentResize; }
    // A negative margin is a fraction of the parent's size.
    void SetMargin(double leftM, double topM, double rightM, double bottomM);
    void SetMargin(double all) { SetMargin(all, all, all, all); }
    void SetHorzMargin(double m) { SetHorzMargin(m, m); }
    void SetHorzMargin(double leftM, double rightM) { SetMargin(leftM, topMargin, rightM, bottomMargin); }
    void SetVertMargin(double m) { SetVertMargin(m, m); }
    void SetVertMargin(double topM, double bottomM) { SetMargin(leftMargin, topM, rightMargin, bottomM); }
    void SetLeftMargin(double m) { SetMargin(m, topMargin, rightMargin, bottomMargin); }
    void SetTopMargin(double m) { SetMargin(leftMargin, m, rightMargin, bottomMargin); }
    void SetRightMargin(double m) { SetMargin(leftMargin, topMargin, m, bottomMargin); }
    void SetBottomMargin(double m) { SetMargin(leftMargin, topMargin, rightMargin, m); }
    double GetLeftMargin() const { return leftMargin; }
    double GetTopMargin() const { return topMargin; }
    double GetRightMargin() const { return rightMargin; }
    double GetBottomMargin() const { return bottomMargin; }
    void AlignSelf();
    // In a parent that is no layout manager.
    bool IsSelfAlignAllowed();

    // --- State ---
    void SetVisibleFlag(bool visible);
    // A new action that fades the layer in or out over duration, started on the layer with flags unless
    // they are 0. Showing waits delayFraction of the time (none when negative), becomes visible and fades
    // in to the current transparency; hiding fades out over delayFraction of the time (all of it when
    // negative), hides and takes its former transparency back for the next show. When the flag already
    // has the value, the action is an empty delay. The shorter forms use no fraction and
    // ACTIVITY_FINISH_WHEN_INACTIVE.
    Action* SetVisibleFlagAnimated(bool visible, double duration);
    Action* SetVisibleFlagAnimated(bool visible, double duration, double delayFraction);
    Action* SetVisibleFlagAnimated(bool visible, double duration, double delayFraction, int flags);
    bool GetVisibleFlag() const { return suspended ? shadowVisible : visible; }
    // This layer and every ancestor are visible and the root is top-level.
    bool IsVisible();
    void SetEnabledFlag(bool enabled);
    bool GetEnabledFlag() const { return enabled; }
    // This layer and every ancestor are enabled, the root is top-level and the window is enabled.
    bool IsEnabled();
    void SetTouchTransparentFlag(bool transparent);
    bool GetTouchTransparentFlag() const { return touchTransparent; }
    // This layer or an ancestor lets touches pass.
    bool IsTouchTransparent();
    void SetTransparency(int value);
    int GetTransparency() const { return suspended ? shadowTransparency : transparency; }
    void SetRotation(double radians);
    double GetRotation() const { return rotation; }
    // Sets the class on this layer and every descendant.
    void SetFPSClass(int fpsClass);
    int GetFPSClass() const { return fpsClass; }
    // Activates or deactivates the activities of this layer and of every descendant.
    void SetActiveState(bool active);

    // --- Batching ---
    // The children's changes go to their shadows until ResumeChilds; a running animated resume is
    // finished first.
    void SuspendChilds();
    // Each suspended child takes its shadow values: hidden before it moves, shown after.
    void ResumeChilds();
    // Each suspended child takes its shadow visibility and transparency at once and moves to its shadow
    // bounds over Const::RESIZE_ANIMATION_TIME, while this layer is disabled and in resizing mode; then the
    // enabled flag returns, resizing mode ends and then runs. Answers the started action, or null when the
    // children were not suspended.
    Action* ResumeChildsAnimated(Action* then);
    bool GetChildSuspendMode() const { return childSuspendMode; }
    bool IsSuspended() const { return suspended; }
    void EnterSuspendMode();
    void SetResizingMode(bool resizing);
    // This layer or an ancestor is in resizing mode.
    bool IsResizingMode();

    // --- Events ---
    // The deepest visible, touchable layer at (x, y) in this layer's coordinates, or null.
    Layer* HitTest(double x, double y);
    // Calls the phase's handler, bubbling to the ancestors when asked; true when a handler took it.
    bool HandleTouchEvent(TouchEvent* event, bool bubble, bool preview);
    // This layer first, then its children in order.
    bool HandleKeyEvent(int key, bool down);
    // Asks the window to send every touch to this layer.
    bool SetCapture();
    // Releases the window's capture only when this layer holds it.
    bool ReleaseThisCapture();
    bool HasCapture() const { return hasCapture; }

    // --- Pixel alignment ---
    // After every device frame the backend is placed on whole window pixels.
    void EnablePixelAlign();
    void FixPixelAlign() override;

protected:
    // For layers with a backend of their own: call Initialize with it.
    Layer() = default;
    void Initialize(Window* layerWindow, PDLayer* backend);

private:
    friend class Window;

    void InsertChild(Layer* child, int z);
    void ReleaseWindowCapture();
    void AlignToParent(double* l, double* t, double* w, double* h);
    static void AlignSpan(int alignment, double parentSize, double nearMargin, double farMargin,
                          double* start, double* size);
    void ResumeChild(Layer* child);
    Layer* Wrap(Layer* wrapper, double leftM, double topM, double rightM, double bottomM);
    template <class F>
    void ForEachDescendant(F&& operation);

    Window* window = nullptr;
    Layer* parent = nullptr;
    Ptr<PDLayer> pdLayer;
    Ptr<Array<Layer*>> children;
    bool enabled = true;
    bool visible = true;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool suspended = false;
    double shadowLeft = 0;
    double shadowTop = 0;
    double shadowWidth = 0;
    double shadowHeight = 0;
    bool shadowVisible = true;
    int shadowTransparency = 255;
    bool childSuspendMode = false;
    bool resizingMode = false;
    int zOrder = 0;
    double rotation = 0;
    bool hasCapture = false;
    bool topLevel = false;
    int transparency = 255;
    int fpsClass = 1002;
    bool parentResize = false;
    int horizontalParentAlignment = ALIGN_NONE;
    int verticalParentAlignment = ALIGN_NONE;
    double leftMargin = 0;
    double rightMargin = 0;
    double topMargin = 0;
    double bottomMargin = 0;
    bool touchTransparent = false;
    bool pixelAlign = false;
    Ptr<Action> resumeAction;
};

}  // namespace Kiv
