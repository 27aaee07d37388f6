/*
 * Keeps one history of screens in static state and turns each move into a change of the stack
 * followed by OnSetScene(), which builds and shows the screen. Next() saves the leaving screen's
 * scroll position in the entry it pushes, and Back() hands that position to the screen it brings
 * back. The direction flag set on the way is read when a transition is prepared, to choose the
 * side the layers slide from and the way the rows are set off. InitializeNavigation() has to fill
 * the history before Next() is called.
 */
#include "KIV_NavigationScene.h"

#include "KIV_Assert.h"
#include "KIV_DelayAction.h"
#include "KIV_Double.h"
#include "KIV_Library.h"
#include "KIV_MoveToAction.h"
#include "KIV_ObjectCast.h"
#include "KIV_SceneWindow.h"
#include "KIV_Scroller.h"
#include "KIV_SequentialAction.h"
#include "KIV_WeakDelegator.h"

namespace Kiv {

KIV_REGISTER_CLASS(NavigationScene, KIV_INIT_LEVEL_DEFAULT);

Ptr<Str> NavigationScene::STATE_SCROLLX;
Ptr<Str> NavigationScene::STATE_SCROLLY;
// Root first, shown screen last. The view state in an entry belongs to the screen below it, not to
// the one its own factory builds.
Ptr<Array<ItemForNavigationScene*>> NavigationScene::_stack;
// Keeps its value after a change of screen, so transitions prepared later and IsSwitchedBack() can
// still read it.
bool NavigationScene::_switchingNext = true;
// True only while Back() is inside OnSetScene().
bool NavigationScene::_insideBack = false;

// The history is null until this has run, so it must come before the first InitializeNavigation().
void NavigationScene::_KivInitClass() {
    STATE_SCROLLX = Str::Create("scrollX");
    STATE_SCROLLY = Str::Create("scrollY");
    _stack = new Array<ItemForNavigationScene*>();
    _switchingNext = true;
    _insideBack = false;
}

NavigationScene::NavigationScene(Visual* parent) : Scene(parent) {}

// The bar's buttons hold delegators made with these method ids, so their clicks arrive here and go
// on to the virtual handlers.
bool NavigationScene::InvokeMethod(int methodId, Array<Object*>* params) {
    switch (methodId) {
        case METHOD_ON_LEFT_BUTTON:
            OnLeftButton();
            return true;
        case METHOD_ON_RIGHT_BUTTON:
            OnRightButton();
            return true;
        default:
            return Scene::InvokeMethod(methodId, params);
    }
}

// --- History ---

ItemForNavigationScene* NavigationScene::Push(ClassFactory* factory) {
    Ptr<ItemForNavigationScene> item = new ItemForNavigationScene(factory);
    _stack->Add(item);
    return item;
}

void NavigationScene::InitializeNavigation(ClassFactory* root) {
    // The root screen calls this again when Back() rebuilds it. Starting over then would set the
    // direction to forward and the return would slide the wrong way.
    if (_insideBack) return;
    Ptr<Array<ClassFactory*>> path = new Array<ClassFactory*>();
    path->Add(root);
    InitializeNavigation(path);
}

void NavigationScene::InitializeNavigation(Array<ClassFactory*>* path) {
    _stack->Clear();
    _switchingNext = true;
    for (ClassFactory* factory : *path)
        Push(factory);
    // A path of one entry shows nothing, as the root is the screen that is just being built.
    // Entries pushed here have no saved scroll position.
    if (path->GetCount() >= 2) OnSetScene(path->GetLast());
}

void NavigationScene::Next(ClassFactory* next) {
    KIV_ASSERT(_stack->GetCount() > 0);
    _switchingNext = true;
    ItemForNavigationScene* item = Push(next);
    // Must precede OnSetScene(), while this screen still has its layers and scroll position. The
    // state goes into the new entry, because that is the one Back() pops.
    OnSceneGetViewState(item->viewState);
    OnSetScene(next);
}

bool NavigationScene::Back() {
    Window* window = GetReferredWindow();
    if (window->IsPopupActive()) {
        window->CancelPopupAnimated(nullptr);
        return true;
    }
    if (_stack->GetCount() <= 1) return false;
    _switchingNext = false;
    // Held in a Ptr because the entry that owns it is removed on the next line.
    Ptr<Map<Str*, Object*>> viewState = _stack->GetLast()->viewState;
    _stack->RemoveAt(_stack->GetCount() - 1);
    _insideBack = true;
    OnSetScene(_stack->GetLast()->factory);
    _insideBack = false;
    SceneWindow* sceneWindow = GetSceneWindow();
    // OnSetScene() is expected to have put the new screen in the window by now. If the window
    // shows some other kind of scene, the saved position is dropped.
    auto* shown = sceneWindow ? dynamic_cast<NavigationScene*>(sceneWindow->GetScene()) : nullptr;
    if (shown && viewState) shown->OnSceneSetViewState(viewState);
    return true;
}

bool NavigationScene::IsRootScene() const {
    return _stack->GetCount() == 1;
}

// A leaving screen lets the shown one answer the key.
bool NavigationScene::OnKeyUp(int key) {
    if (key != BACK_KEY || IsSceneDisappearing()) return false;
    return Back();
}

// --- Navigation bar ---

NavigationBar* NavigationScene::OnCreateNavigationBar() {
    return new NavigationBar(this);
}

// The side is ignored here; an override can use it to give the two buttons different looks.
Button* NavigationScene::OnCreateNavigationButton(bool, Str* text) {
    auto* button = new Button(this);
    button->SetText(text);
    button->SetOptimalSize();
    return button;
}

void NavigationScene::CreateNavigationBar(Str* title, Str* leftText, Str* rightText) {
    navigationBar = OnCreateNavigationBar();
    navigationBar->SetTitle(title);
    AddLayer(navigationBar, BAR_Z);
    if (leftText) {
        Ptr<Button> left = OnCreateNavigationButton(true, leftText);
        // Weak, because the scene holds the bar and the bar holds the button: a strong reference
        // back to the scene would close a cycle.
        left->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_ON_LEFT_BUTTON)));
        navigationBar->SetLeftButton(left);
    }
    if (rightText) {
        Ptr<Button> right = OnCreateNavigationButton(false, rightText);
        right->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_ON_RIGHT_BUTTON)));
        navigationBar->SetRightButton(right);
    }
}

// Valid only once the bar has been laid out, since it reads the bar's bottom edge. In a scene 480
// high with a bar 44 high, the area starts at 44 and is 436 high.
Rect* NavigationScene::GetClientBounds() {
    if (!navigationBar) return new Rect(0, 0, GetWidth(), GetHeight());
    double barBottom = navigationBar->GetBottom();
    return new Rect(0, barBottom, GetWidth(), GetHeight() - barBottom);
}

bool NavigationScene::OnPreviewSceneUpdateLayout() {
    if (!navigationBar) return true;
    navigationBar->SetOptimalSize(GetWidth());
    navigationBar->SetLocation(0, 0);
    return true;
}

// --- View state ---

Scroller* NavigationScene::FindScroller() {
    // Looks at direct children only; a scroller nested deeper is neither saved nor restored.
    for (int i = 0; i < GetLayerCount(); i++) {
        if (auto* scroller = dynamic_cast<Scroller*>(GetLayerAt(i))) return scroller;
    }
    return nullptr;
}

void NavigationScene::OnSceneGetViewState(Map<Str*, Object*>* state) {
    Scroller* scroller = FindScroller();
    if (!scroller) return;
    state->Set(STATE_SCROLLX, Ptr<Double>(new Double(scroller->GetScrollPosX())));
    state->Set(STATE_SCROLLY, Ptr<Double>(new Double(scroller->GetScrollPosY())));
}

void NavigationScene::OnSceneSetViewState(Map<Str*, Object*>* state) {
    Scroller* scroller = FindScroller();
    if (!scroller) return;
    auto* x = ObjectCast<Double>(state->TryGet(STATE_SCROLLX, nullptr));
    auto* y = ObjectCast<Double>(state->TryGet(STATE_SCROLLY, nullptr));
    // Both values are needed: a state without them, as for a screen that was never left through
    // Next(), leaves the scroller where it is.
    if (x && y) scroller->SetScrollPos(x->Get(), y->Get());
}

// --- Appearance ---

bool NavigationScene::OnPreviewScenePrepareContent(SceneAppearance* appearance, bool appearing) {
    if (!navigationBar) return true;
    auto* other = dynamic_cast<NavigationScene*>(appearance->GetOtherScene());
    if (appearing && other && other->GetNavigationBar()) {
        // Replaced in place by this bar.
        appearance->Visible(navigationBar);
    } else {
        appearance->Top(navigationBar);
        appearance->SetDelayFactor(navigationBar, 0, BAR_DELAY_END);
    }
    // Going forward, the new screen comes from the right and the old one leaves to the left; going
    // back, both comparisons turn round.
    bool fromRight = appearing == _switchingNext;
    for (int i = 0; i < GetLayerCount(); i++) {
        Layer* child = GetLayerAt(i);
        if (child == navigationBar) continue;
        if (fromRight) {
            appearance->RightGroup(child);
        } else {
            appearance->LeftGroup(child);
        }
    }
    // Only an arriving screen gets the cascade; the rows of a leaving one move with their
    // container.
    if (!appearing) return false;
    for (int i = 0; i < GetLayerCount(); i++) {
        auto* scroller = dynamic_cast<Scroller*>(GetLayerAt(i));
        auto* list = scroller ? dynamic_cast<VertLayout*>(scroller->GetContent()) : nullptr;
        if (list) AnimateVertLayout(appearance, list);
    }
    return false;
}

// Transition groups are given to direct children of the scene, so the cascade's delay has to be
// set on the child that holds the layout, not on the layout itself.
Layer* NavigationScene::ChildContaining(Layer* descendant) {
    for (int i = 0; i < GetLayerCount(); i++) {
        if (GetLayerAt(i)->IsDescendantChild(descendant)) return GetLayerAt(i);
    }
    return nullptr;
}

// Sets the layer off by offsetSteps cascade steps (down going forward, up going back) and brings it back in
// timeSteps shares of the cascade's time.
void NavigationScene::AddCascadeMove(SceneAppearance* appearance, ParallelAction* moves, Layer* layer,
                                     int offsetSteps, int timeSteps, int n) {
    double duration = appearance->GetDuration();
    double step = CASCADE_INDENTS * GetDefIndent() * (_switchingNext ? 1 : -1);
    // The present position is taken as the final one, so the layer must already be laid out and
    // must not be set off twice. With a default indent of 10 a step is 15: the row at index 2
    // starts 30 lower going forward, 30 higher going back. Among four rows and a duration of 1000
    // it takes 3 * 1000 * 0.3 / 4 = 225.
    double left = layer->GetLeft();
    double top = layer->GetTop();
    layer->SetLocation(left, top + offsetSteps * step);
    moves->AddAction(new MoveToAction(layer, left, top, timeSteps * duration * CascadeFraction(n) / n));
}

// The container arrives early enough to leave the cascade the end of the duration. The cascade is part of
// the appearance's action, so that finishing the transition (a new change of screen, a resized window)
// also puts every row in its place before the scene lays itself out again.
void NavigationScene::StartCascade(SceneAppearance* appearance, Layer* container, ParallelAction* moves,
                                   int n) {
    double f = CascadeFraction(n);
    appearance->SetDelayFactor(container, 0, f);
    // With a duration of 1000 and three rows, the container is in place at 700, the rows then take
    // 100, 200 and 300, and the last one stops at 1000, together with the transition.
    double wait = appearance->GetDuration() * (1 - f);
    appearance->AddCustomAction(SequentialAction::Combine(new DelayAction(wait), moves));
}

void NavigationScene::AnimateVertLayout(SceneAppearance* appearance, VertLayout* layout) {
    int n = layout->GetLayerCount();
    // A single row has nothing to follow, so it just arrives with its container.
    if (n < 2) return;
    Ptr<ParallelAction> moves = new ParallelAction();
    for (int i = 0; i < n; i++)
        AddCascadeMove(appearance, moves, layout->GetLayerAt(i), i, i + 1, n);
    StartCascade(appearance, ChildContaining(layout), moves, n);
}

void NavigationScene::AnimatePageLayout(SceneAppearance* appearance, PageLayout* layout, bool byWord) {
    int n = layout->GetLineCount();
    if (n < 2) return;
    Ptr<ParallelAction> moves = new ParallelAction();
    for (int line = 0; line < n; line++) {
        int first = layout->GetLinePos(line);
        Ptr<Array<Layer*>> tokens = layout->GetTokens(first, first + layout->GetLineSize(line));
        int count = tokens->GetCount();
        for (int j = 0; j < count; j++) {
            // Going back, the words are counted from the end of the line: of three words the last
            // is not set off and the first is set off by two steps. By line, all tokens share the
            // line's number and stay level with each other.
            Layer* token = tokens->GetAt(byWord && !_switchingNext ? count - 1 - j : j);
            int steps = byWord ? j : line;
            AddCascadeMove(appearance, moves, token, steps, byWord ? j + 1 : line + 1, n);
        }
    }
    StartCascade(appearance, ChildContaining(layout), moves, n);
}

}  // namespace Kiv
