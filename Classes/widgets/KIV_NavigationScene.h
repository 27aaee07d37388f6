// A screen of the application: all of them share one navigation history. Going to the next screen pushes
// its class factory; the back key, the bar's left button or Back() pops it, and the screen left before is
// built again from its factory at the scroll position it had. Without other instructions a screen's
// layers slide in from the right and out to the left going forward (the other way going back), its
// navigation bar drops from the top, and the rows of its scrolled list arrive one after another.
#pragma once

#include "KIV_Array.h"
#include "KIV_Button.h"
#include "KIV_ClassFactory.h"
#include "KIV_ItemForNavigationScene.h"
#include "KIV_Map.h"
#include "KIV_NavigationBar.h"
#include "KIV_PageLayout.h"
#include "KIV_Ptr.h"
#include "KIV_Rect.h"
#include "KIV_Scene.h"
#include "KIV_SceneAppearance.h"
#include "KIV_Str.h"
#include "KIV_VertLayout.h"

namespace Kiv {

class Scroller;

class NavigationScene : public Scene {
public:
    static constexpr int BAR_Z = 1073741823;
    static constexpr int BACK_KEY = -1;
    // The bar moves during the first 30 % of the duration.
    static constexpr double BAR_DELAY_END = 0.7;
    // Rows and lines arriving one after another are set off by this many default indents each.
    static constexpr double CASCADE_INDENTS = 1.5;

    // Keys of the scroll position in a view state.
    static Ptr<Str> STATE_SCROLLX;
    static Ptr<Str> STATE_SCROLLY;
    static void _KivInitClass();

    explicit NavigationScene(Visual* parent);

    // --- History ---
    // The root screen calls this when it is built; nothing while Back() builds it again.
    void InitializeNavigation(ClassFactory* root);
    // A new history along the path, root first; with two or more entries the last is shown.
    void InitializeNavigation(Array<ClassFactory*>* path);
    // Pushes the next screen, keeping this screen's view state for the way back, and shows it.
    void Next(ClassFactory* next);
    // Closes a shown popup first; otherwise shows the previous screen. False at the root.
    virtual bool Back();
    bool IsRootScene() const;
    // The last change of screen went back.
    bool IsSwitchedBack() const { return !_switchingNext; }
    static int GetHistoryLength() { return _stack->GetCount(); }

    // --- Navigation bar ---
    void CreateNavigationBar(Str* title) { CreateNavigationBar(title, nullptr, nullptr); }
    void CreateNavigationBar(Str* title, Str* leftText) { CreateNavigationBar(title, leftText, nullptr); }
    void CreateNavigationBar(Str* title, Str* leftText, Str* rightText);
    NavigationBar* GetNavigationBar() const { return navigationBar; }
    // The scene below the bar.
    Rect* GetClientBounds();

    // --- What the application decides ---
    // Builds the screen with the factory and shows it with a transition.
    virtual void OnSetScene(ClassFactory* factory) = 0;
    virtual NavigationBar* OnCreateNavigationBar();
    virtual Button* OnCreateNavigationButton(bool left, Str* text);
    virtual Str* OnGetBackButtonTitle() { return nullptr; }
    virtual void OnRightButton() {}
    virtual void OnLeftButton() { Back(); }
    // The first scroller child's position under STATE_SCROLLX and STATE_SCROLLY.
    virtual void OnSceneGetViewState(Map<Str*, Object*>* state);
    virtual void OnSceneSetViewState(Map<Str*, Object*>* state);

    // --- Appearance ---
    // Rows of the layout arrive one after another during the end of the appearance.
    void AnimateVertLayout(SceneAppearance* appearance, VertLayout* layout);
    // The lines of the page (or, byWord, the words of each line) arrive one after another.
    void AnimatePageLayout(SceneAppearance* appearance, PageLayout* layout, bool byWord);

    // --- Scene ---
    bool OnKeyUp(int key) override;
    bool OnPreviewSceneUpdateLayout() override;
    bool OnPreviewScenePrepareContent(SceneAppearance* appearance, bool appearing) override;
    bool InvokeMethod(int methodId, Array<Object*>* params) override;

private:
    static ItemForNavigationScene* Push(ClassFactory* factory);
    Scroller* FindScroller();
    Layer* ChildContaining(Layer* descendant);
    // The cascade's delay and the fraction of the duration it takes, for n rows or lines.
    static double CascadeFraction(int n) { return n == 2 ? 0.15 : 0.3; }
    void AddCascadeMove(SceneAppearance* appearance, ParallelAction* moves, Layer* layer, int offsetSteps,
                        int timeSteps, int n);
    void StartCascade(SceneAppearance* appearance, Layer* container, ParallelAction* moves, int n);

    static Ptr<Array<ItemForNavigationScene*>> _stack;
    static bool _switchingNext;
    static bool _insideBack;

    Ptr<NavigationBar> navigationBar;
};

}  // namespace Kiv
