// A popup of a shading background over the whole window and a panel that slides or drops into place with
// the content a subclass makes; it fades and moves out again when the user touches beside it (or on it),
// and takes every touch that no control inside took, so that nothing beneath it receives one.
#pragma once

#include "KIV_Action.h"
#include "KIV_Delegator.h"
#include "KIV_Popup.h"
#include "KIV_Ptr.h"
#include "KIV_Rect.h"

namespace Kiv {

class PopupPanel : public Popup {
public:
    // Alignments of the panel in the window, each direction.
    static constexpr int ALIGN_START = 0;
    static constexpr int ALIGN_END = 1;
    static constexpr int ALIGN_CENTERED = 2;
    static constexpr int ALIGN_STRETCHED = 3;
    static constexpr int BACKGROUND_Z = 0;
    static constexpr int PANEL_Z = 1;
    static constexpr int CONTENT_Z = 1000;
    static constexpr double DEFAULT_APPEAR_DURATION = 0.7;
    static constexpr double DEFAULT_DISAPPEAR_DURATION = 0.2;
    // A centred panel drops in over this time whatever its appear duration; a replacing one that is not
    // centred waits this long while the replaced one leaves.
    static constexpr double DROP_DURATION = 0.2;
    // The background's fade-in takes this share of the appear duration.
    static constexpr double FADE_SHARE = 0.7;

    explicit PopupPanel(Visual* owner);

    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    // --- Popup ---
    bool OnShow(Popup* previous) override;
    void OnHide() override;
    void OnHideAnimated(Popup* next) override;

    // --- Made by the subclass ---
    // The content to show, or null when there is nothing to show.
    virtual Layer* OnCreateContent() = 0;
    // Lays the content out for the popup's size and gives it its size.
    virtual void OnResizeContent() = 0;
    // The popup has gone.
    virtual void OnDestroyContent() = 0;
    // The panel's way in to (x, y), and out to (x, y); next or previous is the popup replacing or replaced.
    virtual Action* OnCreateShowAction(Layer* movingPanel, double x, double y, double duration,
                                       Popup* previous);
    virtual Action* OnCreateHideAction(Layer* movingPanel, double x, double y, double duration, Popup* next);

    // --- Settings (before showing) ---
    void SetPanel(Layer* layer) { panel = layer; }
    Layer* GetPanel() const { return panel; }
    void SetBackground(Layer* layer) { background = layer; }
    Layer* GetBackground() const { return background; }
    Layer* GetContent() const { return content; }
    void SetHorizontalAlignment(int alignment) { horizontalAlignment = alignment; }
    int GetHorizontalAlignment() const { return horizontalAlignment; }
    void SetVerticalAlignment(int alignment) { verticalAlignment = alignment; }
    int GetVerticalAlignment() const { return verticalAlignment; }
    void SetAppearDuration(double seconds) { appearDuration = seconds; }
    double GetAppearDuration() const { return appearDuration; }
    void SetDisappearDuration(double seconds) { disappearDuration = seconds; }
    double GetDisappearDuration() const { return disappearDuration; }
    void SetCancelByClickInside(bool value) { cancelByClickInside = value; }
    bool GetCancelByClickInside() const { return cancelByClickInside; }
    void SetCancelByClickOutside(bool value) { cancelByClickOutside = value; }
    bool GetCancelByClickOutside() const { return cancelByClickOutside; }
    // Called when the show animation has ended.
    void SetAppearDelegator(Delegator* delegator) { appearDelegator = delegator; }
    void SetCancelDelegator(Delegator* delegator) { cancelDelegator = delegator; }
    Delegator* GetCancelDelegator() const { return cancelDelegator; }
    void CallCancelDelegator();
    // A chosen item of a menu or a box: its own delegator when it has one, else the panel's click delegator
    // with the item's index.
    static void CallChosen(Delegator* itemDelegator, Delegator* clickDelegator, int index);

    // The panel's shown and hidden bounds for the content's size and the alignments.
    void CalcPositions();
    Rect* GetShownRect() const { return shownRect; }
    Rect* GetHiddenRect() const { return hiddenRect; }
    bool IsLeaving() const { return hideAction != nullptr; }
    // The end of the animated hide.
    void HideProc() { OnHide(); }

    void OnSize() override;
    bool OnPreviewSingleTouchBegin(SingleTouchEvent* event) override;

protected:
    bool BothAlignments(int alignment) const {
        return horizontalAlignment == alignment && verticalAlignment == alignment;
    }

private:
    static void CalcSpan(int alignment, double windowSize, double contentSize, double* shown, double* hidden);
    void TakeLayer(Layer* layer, Layer* parent, int z);
    static void StopAction(Ptr<Action>* action);

    Ptr<Layer> background;
    Ptr<Layer> panel;
    Ptr<Layer> content;
    int horizontalAlignment = ALIGN_STRETCHED;
    int verticalAlignment = ALIGN_END;
    Ptr<Rect> shownRect = new Rect();
    Ptr<Rect> hiddenRect = new Rect();
    double appearDuration = DEFAULT_APPEAR_DURATION;
    double disappearDuration = DEFAULT_DISAPPEAR_DURATION;
    Ptr<Action> showAction;
    Ptr<Action> hideAction;
    bool cancelByClickInside = false;
    bool cancelByClickOutside = true;
    Ptr<Delegator> appearDelegator;
    Ptr<Delegator> cancelDelegator;
};

}  // namespace Kiv
