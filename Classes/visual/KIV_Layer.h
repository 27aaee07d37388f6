// A rectangle of the layer tree: placed in its parent's coordinates (x right, y down, double pixels), with
// children in z-order, visibility, enabled state, touch transparency, transparency, rotation and a frame-rate
// class, mirrored in the engine by its backend. It hit-tests and dispatches touches and keys, lets a parent
// batch its children's changes (child suspend mode) and defer costly work while resizing (resizing mode).
#pragma once

#include "KIV_Array.h"
#include "KIV_Color.h"
#include "KIV_PDLayer.h"
#include "KIV_PixelAlignable.h"
#include "KIV_Point.h"
#include "KIV_Ptr.h"
#include "KIV_Rect.h"
#include "KIV_SingleTouchEvent.h"
#include "KIV_Size.h"
#include "KIV_Visual.h"

namespace Kiv {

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

    // A plain layer with a plain backend, made for the owner's window; detached until added.
    explicit Layer(Visual* owner);
    ~Layer() override;

    // --- Overridable behaviour ---
    virtual bool IsLayoutManager() { return false; }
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
    // Passes the committed bounds to the backend.
    virtual void SetPDBounds();
    virtual void LeaveResizingMode();
    virtual void LayerSizeChanged() {}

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
    // The children's changes go to their shadows until ResumeChilds.
    void SuspendChilds();
    // Each suspended child takes its shadow values: hidden before it moves, shown after.
    void ResumeChilds();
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
};

}  // namespace Kiv
