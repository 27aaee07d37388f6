/*
 * Takes one popup from showing to removal: OnShow builds the layers and starts the way in,
 * OnHideAnimated starts the way out, and OnHide takes everything down. CalcPositions gives the two
 * rectangles the panel moves between, from the content's size and the alignments. The content
 * pointer says whether the popup is up, so the hiding, resizing and touch handlers check it first.
 * The animated hide reaches OnHide by way of METHOD_HIDE_PROC and InvokeMethod.
 */
#include "KIV_PopupPanel.h"

#include "KIV_DelayAction.h"
#include "KIV_DelegatorAction.h"
#include "KIV_Device.h"
#include "KIV_ExpoDecelAction.h"
#include "KIV_Integer.h"
#include "KIV_JitteredMoveToAction.h"
#include "KIV_MoveToAction.h"
#include "KIV_ParallelAction.h"
#include "KIV_SequentialAction.h"
#include "KIV_Solid.h"
#include "KIV_TransparencyAction.h"
#include "KIV_WeakDelegator.h"

namespace Kiv {

PopupPanel::PopupPanel(Visual* owner) : Popup(owner) {}

bool PopupPanel::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_HIDE_PROC) return Popup::InvokeMethod(methodId, params);
    HideProc();
    return true;
}

void PopupPanel::CallCancelDelegator() {
    if (!cancelDelegator) return;
    // The local reference keeps the delegator alive if its handler replaces the field.
    Ptr<Delegator> keep = cancelDelegator;
    keep->Invoke(nullptr);
}

void PopupPanel::CallChosen(Delegator* itemDelegator, Delegator* clickDelegator, int index) {
    if (itemDelegator) {
        Ptr<Delegator> keep = itemDelegator;
        keep->Invoke(nullptr);
        return;
    }
    if (!clickDelegator) return;
    Ptr<Delegator> keep = clickDelegator;
    keep->InvokeWithParam(Ptr<Integer>(new Integer(index)));
}

// --- Showing ---

bool PopupPanel::OnShow(Popup* previous) {
    KIV_ASSERT(content == nullptr);
    content = OnCreateContent();
    if (!content) return false;
    if (!background) background = Solid::Create(this, Ptr<Color>(new Color(0, 0, 0, 128)));
    if (!panel) panel = Solid::Create(this, Ptr<Color>(new Color(32, 32, 32, 160)));
    TakeLayer(background, this, BACKGROUND_Z);
    TakeLayer(panel, this, PANEL_Z);
    TakeLayer(content, panel, CONTENT_Z);
    CalcPositions();
    background->SetClientBounds(this);
    panel->SetBounds(hiddenRect);
    content->SetLocation(0, 0);
    // Replacing another popup halves the time: the default 0.7 seconds become 0.35, and the
    // background's fade then takes 0.245.
    double duration = previous ? appearDuration / 2 : appearDuration;
    Ptr<Action> move = OnCreateShowAction(panel, shownRect->GetX(), shownRect->GetY(), duration, previous);
    background->SetTransparency(0);
    Ptr<Action> fade = new TransparencyAction(background, 0, 255, duration * FADE_SHARE);
    showAction = ParallelAction::Combine(move.Get(), fade.Get());
    if (appearDelegator)
        showAction = SequentialAction::Combine(showAction.Get(), new DelegatorAction(appearDelegator));
    showAction->Start(this, ACTIVITY_FINISH_WHEN_INACTIVE);
    // The first animation step must not count the time spent building the content.
    Device::ResetFrameTimer();
    return true;
}

// A layer set from outside may still sit in another parent; the local reference holds it between
// leaving that parent and joining the new one.
void PopupPanel::TakeLayer(Layer* layer, Layer* parent, int z) {
    Ptr<Layer> keep = layer;
    if (layer->GetParent()) layer->RemoveFromParent();
    parent->AddLayer(layer, z);
}

// Works out one direction. With a window of 600 and a content of 200, ALIGN_END gives 400 shown
// and 600 hidden, just past the edge, and ALIGN_CENTERED gives 200 for both. ALIGN_STRETCHED
// settles the place alone: the size stays the content's.
void PopupPanel::CalcSpan(int alignment, double windowSize, double contentSize, double* shown,
                          double* hidden) {
    switch (alignment) {
        case ALIGN_START:
            *shown = 0;
            *hidden = -contentSize;
            return;
        case ALIGN_END:
            *shown = windowSize - contentSize;
            *hidden = windowSize;
            return;
        case ALIGN_CENTERED:
            *shown = (windowSize - contentSize) * 0.5;
            *hidden = *shown;
            return;
        case ALIGN_STRETCHED:
            *shown = 0;
            *hidden = 0;
            return;
        default:
            KIV_ASSERT(false);
    }
}

// With both directions centred or both stretched the vertical result is overridden, so a content
// 200 high starts at -200. The panel takes the content's size, so this has to run again when that
// size changes.
void PopupPanel::CalcPositions() {
    double w = content ? content->GetWidth() : 0;
    double h = content ? content->GetHeight() : 0;
    double shownLeft = 0, hiddenLeft = 0, shownTop = 0, hiddenTop = 0;
    CalcSpan(horizontalAlignment, GetWidth(), w, &shownLeft, &hiddenLeft);
    CalcSpan(verticalAlignment, GetHeight(), h, &shownTop, &hiddenTop);
    // A panel that neither slides from a side nor fills the window comes from above the top edge.
    if (BothAlignments(ALIGN_CENTERED) || BothAlignments(ALIGN_STRETCHED)) hiddenTop = -h;
    shownRect = new Rect(shownLeft, shownTop, w, h);
    hiddenRect = new Rect(hiddenLeft, hiddenTop, w, h);
}

Action* PopupPanel::OnCreateShowAction(Layer* movingPanel, double x, double y, double duration,
                                       Popup* previous) {
    if (BothAlignments(ALIGN_CENTERED))
        return new JitteredMoveToAction(movingPanel, x, y, 2 * GetDefIndent(), 1, DROP_DURATION);
    Action* move = new MoveToAction(movingPanel, x, y, duration);
    if (!previous) return new ExpoDecelAction(move);
    return SequentialAction::Combine(new DelayAction(DROP_DURATION), move);
}

// A centred panel fades where it stands and ignores x and y. The fade starts from the present
// transparency, so a show cut short does not jump.
Action* PopupPanel::OnCreateHideAction(Layer* movingPanel, double x, double y, double duration, Popup*) {
    if (BothAlignments(ALIGN_CENTERED))
        return new TransparencyAction(movingPanel, movingPanel->GetTransparency(), 0, duration);
    return new MoveToAction(movingPanel, x, y, duration);
}

// --- Hiding ---

void PopupPanel::StopAction(Ptr<Action>* action) {
    // The field is cleared before Stop, so code that runs during the stop finds no action there,
    // and the local reference keeps the action alive meanwhile.
    Ptr<Action> stopping = *action;
    *action = nullptr;
    if (stopping) stopping->Stop();
}

void PopupPanel::OnHideAnimated(Popup* next) {
    if (!content) return;
    if (showAction) showAction->Stop();
    // A hide already on its way goes on, so a second touch does not restart it.
    if (hideAction) return;
    Ptr<Action> hide =
        OnCreateHideAction(panel, hiddenRect->GetX(), hiddenRect->GetY(), disappearDuration, next);
    Ptr<Action> fade =
        new TransparencyAction(background, background->GetTransparency(), 0, disappearDuration);
    hideAction = SequentialAction::Combine(ParallelAction::Combine(hide.Get(), fade.Get()),
                                           new DelegatorAction(CreateWeakDelegator(METHOD_HIDE_PROC)));
    hideAction->Start(this, ACTIVITY_FINISH_WHEN_INACTIVE);
}

void PopupPanel::OnHide() {
    if (!content) return;
    // Held because the calls below may drop the last other reference to this popup.
    Ptr<PopupPanel> keep = this;
    StopAction(&showAction);
    StopAction(&hideAction);
    for (Layer* layer : {content.Get(), panel.Get(), background.Get()}) {
        if (layer->GetParent()) layer->RemoveFromParent();
    }
    // From here a repeated OnHide returns at once. A panel or background set by the caller is
    // dropped too, and the next OnShow makes a default one unless it is set again.
    content = nullptr;
    panel = nullptr;
    background = nullptr;
    DestroyPopup();
    OnDestroyContent();
    CallHideDelegators();
}

// --- Size and touches ---

void PopupPanel::OnSize() {
    if (!content) return;
    if (showAction) showAction->Finish();
    if (hideAction) hideAction->Finish();
    // Finishing the hide can run HideProc and so clear content, hence the second check.
    if (!content) return;
    OnResizeContent();
    CalcPositions();
    background->SetClientBounds(this);
    panel->SetBounds(shownRect);
}

bool PopupPanel::OnPreviewSingleTouchBegin(SingleTouchEvent* event) {
    if (!content) return true;
    bool onPanel = panel->IsPointOverChild(event->GetX(), event->GetY());
    if (onPanel ? cancelByClickInside : cancelByClickOutside) OnHideAnimated(nullptr);
    return true;
}

}  // namespace Kiv
