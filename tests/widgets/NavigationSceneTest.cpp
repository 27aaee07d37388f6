// Navigation between screens on the fake scene window and the manual tick: pushing and going back through
// the one history, screens built again from their factories at their old scroll position, the back key
// closing a popup first, the bar's left button, and the default plan of a change of screen (the bar
// dropping from the top or replaced in place, the layers sliding in as one block, the rows of a list
// arriving one after another).
#include "KIV_AppearanceSceneTransition.h"
#include "KIV_Const.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_Menu.h"
#include "KIV_NavigationScene.h"
#include "KIV_SceneWindow.h"
#include "KIV_Scroller.h"
#include "WidgetTestSupport.h"

namespace KivTest {
namespace {

using Kiv::ClassFactory;
using Kiv::Layer;
using Kiv::LayerClassFactory;
using Kiv::NavigationScene;
using Kiv::Ptr;

// Screens here are opened with Open, Back, the back key or the bar's button, and time then moves
// only through Run. Each of these paths that changes the screen ends in Screen::OnSetScene, which
// builds the next screen from a factory and hands it to the window with a transition. Shown gives
// the arriving screen as soon as the change starts, so a test that also looks at the leaving one
// keeps its own Ptr to it. The history belongs to the NavigationScene class and not to a window,
// which is why the fixture resets it around each test.
constexpr double ROW_HEIGHT = 100;
// Checkpoints are written as fractions of this, so they follow the transition if its length
// changes.
constexpr double DURATION = Kiv::Const::SCENE_ANIMATION_TIME;

// A screen of the test application: a bar with a back button over a scrolled list of rows, shown with the
// default transition. Every screen it opens is built here, from its factory.
class Screen : public NavigationScene {
public:
    Screen(Kiv::Visual* parent, const char* title, int rows) : NavigationScene(parent), rows(rows) {
        CreateNavigationBar(Kiv::Str::Create(title), Kiv::Str::Create("Back"));
    }
    // Serves both directions: nothing here tells forward from back, yet the tests expect opposite
    // sides, so the transition has to find the direction from the scenes themselves.
    void OnSetScene(ClassFactory* factory) override {
        Ptr<Kiv::Scene> next = Kiv::ObjectCast<Kiv::Scene>(factory->Create(GetSceneWindow()));
        GetSceneWindow()->SetScene(next,
                                   Ptr<Kiv::AppearanceSceneTransition>(new Kiv::AppearanceSceneTransition()));
    }
    void OnSceneInit() override {
        list = new Kiv::VertLayout(this);
        for (int i = 0; i < rows; i++) {
            Ptr<Layer> row = new Layer(this);
            row->SetHeight(ROW_HEIGHT);
            // A row gets a height but no width; stretching takes the width from the list, which
            // gets its own in OnSceneUpdateLayout.
            row->SetHorizontalParentAlignment(Layer::ALIGN_STRETCH);
            list->AddLayer(row, i);
        }
        scroller = new Kiv::Scroller(this);
        AddLayer(scroller, 0);
    }
    // Runs in dependency order: the list is sized to the client width before the scroller receives
    // it, so the scroller starts with content of known size. Until this has run the list is not
    // part of the scroller.
    void OnSceneUpdateLayout() override {
        Ptr<Kiv::Rect> client = GetClientBounds();
        scroller->SetBounds(client);
        list->SetOptimalSize(client->GetWidth());
        scroller->SetContent(list);
    }
    Layer* Row(int i) const { return list->GetLayerAt(i); }

    int rows;
    Ptr<Kiv::VertLayout> list;
    Ptr<Kiv::Scroller> scroller;
};

// The root of the history. Its 20 rows of 100 make a list 2000 high, long enough to be scrolled to
// 700.
class Home : public Screen {
public:
    // Counts constructions, so a test can tell a screen built again from one that was kept.
    static int built;
    explicit Home(Kiv::Visual* parent) : Screen(parent, "Home", 20) {
        built++;
        // Runs at every construction, also when the way back builds Home again; that second call
        // must neither add an entry nor restart the history.
        InitializeNavigation(Ptr<ClassFactory>(new LayerClassFactory<Home>()));
    }
};
int Home::built = 0;

// Three rows give the cascade its full 30 % of the change, so each row takes a tenth of DURATION
// longer than the one before.
class Packs : public Screen {
public:
    explicit Packs(Kiv::Visual* parent) : Screen(parent, "Packs", 3) {}
};

// With two rows the cascade shrinks to the last 15 % of the change.
class Levels : public Screen {
public:
    explicit Levels(Kiv::Visual* parent) : Screen(parent, "Levels", 2) {}
};

class TestMenu : public Kiv::Menu {
public:
    using Menu::Menu;
    // Sizes the button to its text; the index and both images are ignored.
    Kiv::Button* CreateButton(int, Kiv::Image*, Kiv::Str* text, Kiv::Image*) override {
        auto* button = new Kiv::Button(this);
        button->SetText(text);
        button->SetOptimalSize();
        return button;
    }
};

class NavigationSceneTest : public WidgetTest {
protected:
    // Each object is built on the one before it: backend, fake screen, Kiv::Screen, window, Home.
    // The counter is cleared before Home is made, so this first Home counts as 1.
    void SetUp() override {
        WidgetTest::SetUp();
        NavigationScene::_KivInitClass();
        Home::built = 0;
        sceneBackend = new FakeDrawingWindow();
        scenePDScreen = new FakePDScreen();
        scenePDScreen->window = sceneBackend;
        sceneScreen = new Kiv::Screen(scenePDScreen);
        sceneWindow = new Kiv::SceneWindow(sceneScreen);
        // No transition, so Home is in place at once and a test can act on it without Settle.
        sceneWindow->SetScene(Ptr<Home>(new Home(sceneWindow)), nullptr);
    }
    // Clears the history first, then releases the objects in the reverse order of SetUp.
    void TearDown() override {
        NavigationScene::_KivInitClass();
        sceneWindow = nullptr;
        sceneScreen = nullptr;
        scenePDScreen = nullptr;
        sceneBackend = nullptr;
        WidgetTest::TearDown();
    }
    // Steps in frames of at most 1/60 s and ends with the remainder, so a checkpoint such as 0.15
    // × DURATION is hit exactly and not rounded to a whole frame. The 1e-9 limit drops what
    // floating-point subtraction leaves over, which would otherwise add an almost empty frame.
    void Run(double seconds) {
        while (seconds > 1e-9) {
            double dt = seconds < 1.0 / 60 ? seconds : 1.0 / 60;
            clock += dt;
            // Rounded from the summed clock, not step by step: three frames give 1050, while
            // adding a rounded 17 ms each time would drift to 1051.
            g_testTick = 1000 + static_cast<uint32_t>(clock * 1000 + 0.5);
            Kiv::ActivityManager::ProcessTimedObjects(dt);
            sceneWindow->HandleFrame(dt);
            seconds -= dt;
        }
    }
    // Past the end of a change of screen.
    void Settle() { Run(DURATION + 1.0 / 60); }
    // Null when the window shows a scene that is not a Screen, such as a plain Kiv::Scene.
    Screen* Shown() const { return dynamic_cast<Screen*>(sceneWindow->GetScene()); }
    template <class T>
    void Open() {
        // Hands over a factory and not a screen, since the history needs it to build the screen
        // again later. T cannot be deduced and must be named by the caller.
        Shown()->Next(Ptr<ClassFactory>(new LayerClassFactory<T>()));
    }
    double Indent() const { return Shown()->GetDefIndent(); }

    Ptr<FakeDrawingWindow> sceneBackend;
    Ptr<FakePDScreen> scenePDScreen;
    Ptr<Kiv::Screen> sceneScreen;
    Ptr<Kiv::SceneWindow> sceneWindow;
};

TEST_F(NavigationSceneTest, NextPushesTheScreenAndBackBuildsThePreviousOneAgainUntilTheRoot) {
    // Held to the end so that the first Home's memory cannot be reused; otherwise the later
    // comparison of addresses could fail by chance.
    Ptr<Screen> home = Shown();
    EXPECT_TRUE(home->IsRootScene());
    Open<Packs>();
    Settle();
    Open<Levels>();
    Settle();
    ASSERT_NE(dynamic_cast<Levels*>(Shown()), nullptr);
    EXPECT_EQ(NavigationScene::GetHistoryLength(), 3);
    EXPECT_FALSE(Shown()->IsSwitchedBack());

    EXPECT_TRUE(Shown()->Back());
    Settle();
    EXPECT_NE(dynamic_cast<Packs*>(Shown()), nullptr);
    EXPECT_TRUE(Shown()->IsSwitchedBack());
    EXPECT_TRUE(Shown()->Back());
    Settle();
    ASSERT_NE(dynamic_cast<Home*>(Shown()), nullptr);
    EXPECT_NE(Shown(), home.Get()) << "built again from its factory";
    // One from SetUp and one from the way back.
    EXPECT_EQ(Home::built, 2);
    EXPECT_EQ(NavigationScene::GetHistoryLength(), 1) << "the rebuilt root leaves the history alone";
    EXPECT_TRUE(Shown()->IsRootScene());

    Ptr<Screen> root = Shown();
    EXPECT_FALSE(root->Back());
    EXPECT_FALSE(sceneWindow->HandleKeyUp(NavigationScene::BACK_KEY))
        << "the back key at the root is the app's";
    EXPECT_EQ(Shown(), root.Get());
}

TEST_F(NavigationSceneTest, AScreenBuiltAgainOnTheWayBackReturnsToItsScrollPosition) {
    Shown()->scroller->SetScrollPos(0, 700);
    Open<Packs>();
    Settle();
    // A second position, different from Home's, shows that each history entry keeps its own.
    Shown()->scroller->SetScrollPos(0, 50);
    Open<Levels>();
    Settle();
    sceneWindow->HandleKeyUp(NavigationScene::BACK_KEY);
    EXPECT_EQ(Shown()->scroller->GetScrollPosY(), 50) << "restored before the first frame of the change";
    Settle();
    Shown()->Back();
    Settle();
    ASSERT_NE(dynamic_cast<Home*>(Shown()), nullptr);
    EXPECT_EQ(Shown()->scroller->GetScrollPosY(), 700);
    // The list itself has moved up by 700, so the position was applied to the layout and not just
    // stored.
    EXPECT_EQ(Shown()->list->GetTop(), -700);
}

TEST_F(NavigationSceneTest, TheBackKeyClosesAShownPopupFirstAndLeavesTheScreen) {
    Open<Packs>();
    Settle();
    Ptr<Screen> packs = Shown();
    Ptr<TestMenu> menu = new TestMenu(sceneWindow);
    menu->AddItem(S("Restart"));
    ASSERT_TRUE(menu->Show());
    Run(1);

    EXPECT_TRUE(sceneWindow->HandleKeyUp(NavigationScene::BACK_KEY));
    EXPECT_EQ(Shown(), packs.Get());
    // The key was answered, yet Home and Packs are both still in the history: only the popup used
    // it.
    EXPECT_EQ(NavigationScene::GetHistoryLength(), 2);
    Run(1);
    EXPECT_FALSE(sceneWindow->IsPopupActive()) << "hidden with its animation";

    EXPECT_TRUE(sceneWindow->HandleKeyUp(NavigationScene::BACK_KEY));
    EXPECT_NE(dynamic_cast<Home*>(Shown()), nullptr);
}

TEST_F(NavigationSceneTest, TheBarsLeftButtonGoesBackAndTheLeavingScreenLeavesTheBackKeyToTheShownOne) {
    Open<Packs>();
    Settle();
    Ptr<Screen> packs = Shown();
    // No Settle here: the following checks need the change to be still running, with both screens
    // alive.
    Open<Levels>();
    EXPECT_FALSE(packs->OnKeyUp(NavigationScene::BACK_KEY)) << "a leaving screen does not answer the key";
    EXPECT_TRUE(sceneWindow->HandleKeyUp(NavigationScene::BACK_KEY));
    Settle();
    ASSERT_NE(dynamic_cast<Packs*>(Shown()), nullptr);
    EXPECT_EQ(NavigationScene::GetHistoryLength(), 2);

    Kiv::Button* back = Shown()->GetNavigationBar()->GetLeftButton();
    ASSERT_NE(back, nullptr);
    // With a null parent the offset is the position in the window, which is what the touch call
    // takes; two units further in lies inside the button.
    Ptr<Kiv::Point> at = back->GetOffsetFromParent(nullptr);
    sceneWindow->HandleSingleTouchBegin(at->GetX() + 2, at->GetY() + 2, 0, 1);
    sceneWindow->HandleSingleTouchEnd();
    Run(0.2);
    EXPECT_NE(dynamic_cast<Home*>(Shown()), nullptr);
}

TEST_F(NavigationSceneTest, GoingForwardTheNewScreenComesInFromTheRightAsOneBlockWithItsRowsInCascade) {
    Ptr<Screen> home = Shown();
    Kiv::NavigationBar* homeBar = home->GetNavigationBar();
    const double barHeight = homeBar->GetHeight();
    Open<Packs>();
    Ptr<Screen> packs = Shown();
    Kiv::NavigationBar* bar = packs->GetNavigationBar();
    EXPECT_EQ(bar->GetTop(), 0) << "replaced in place: the old screen had a bar";
    EXPECT_EQ(packs->scroller->GetLeft(), 640);
    // Rows set off downwards by 1.5 indents each, to come back during the last 30 % of the change.
    EXPECT_DOUBLE_EQ(packs->Row(1)->GetTop(), ROW_HEIGHT + 1.5 * Indent());
    EXPECT_DOUBLE_EQ(packs->Row(2)->GetTop(), 2 * ROW_HEIGHT + 3 * Indent());

    // At 0.15 the old bar is halfway through its 0.3, the old list has moved 96 of 640, and the
    // new one is still about 503 to the right.
    Run(0.15 * DURATION);
    EXPECT_NEAR(homeBar->GetTop(), -barHeight / 2, 1) << "the old bar rises during the first 30 %";
    EXPECT_NEAR(home->scroller->GetLeft(), -640 * 0.15, 1) << "the old list leaves to the left";
    EXPECT_NEAR(packs->scroller->GetLeft(), 640 * (1 - 0.15 / 0.7), 1) << "arrives within 70 %";
    // Adds up to 0.7, the moment the list arrives and the rows may start.
    Run(0.55 * DURATION);
    EXPECT_EQ(packs->scroller->GetLeft(), 0);
    EXPECT_DOUBLE_EQ(packs->Row(1)->GetTop(), ROW_HEIGHT + 1.5 * Indent()) << "not yet moving";
    // Row i of n comes back in (i + 1) × 0.3 D ÷ n: the first row is home after a tenth of D.
    Run(0.1 * DURATION);
    EXPECT_NEAR(packs->Row(0)->GetTop(), 0, 1e-9);
    // Row 1 needs 0.2 of DURATION and has had 0.1, so half of its 1.5 indents is left.
    EXPECT_NEAR(packs->Row(1)->GetTop(), ROW_HEIGHT + 0.75 * Indent(), 0.5);
    Run(0.2 * DURATION);
    EXPECT_DOUBLE_EQ(packs->Row(2)->GetTop(), 2 * ROW_HEIGHT);
    // Once the change is over the old screen is detached from the window; only the Ptr above keeps
    // it.
    EXPECT_FALSE(home->IsTopLevel());
}

TEST_F(NavigationSceneTest, GoingBackTheRebuiltScreenComesInFromTheLeftWithItsRowsRisingIntoPlace) {
    Open<Levels>();
    Settle();
    Ptr<Screen> levels = Shown();
    levels->Back();
    // Fetched anew because Back has already built another Home.
    Ptr<Screen> home = Shown();
    EXPECT_EQ(home->scroller->GetLeft(), -640);
    EXPECT_DOUBLE_EQ(home->Row(1)->GetTop(), ROW_HEIGHT - 1.5 * Indent());
    Run(0.35 * DURATION);
    EXPECT_NEAR(levels->scroller->GetLeft(), 640 * 0.35, 1) << "the old list leaves to the right";
    // 0.35 is half of 0.7, so half the way, 320, is left.
    EXPECT_NEAR(home->scroller->GetLeft(), -640 * (1 - 0.35 / 0.7), 1);
    Run(0.65 * DURATION);
    EXPECT_DOUBLE_EQ(home->Row(1)->GetTop(), ROW_HEIGHT);
}

TEST_F(NavigationSceneTest, TheFirstScreenWithABarDropsItFromTheTopAndAShortListDoesNotCascade) {
    // A scene without a bar replaces Home first; otherwise the new bar would be replaced in place
    // and would not drop.
    Ptr<Kiv::Scene> plain = new Kiv::Scene(sceneWindow);
    sceneWindow->SetScene(plain, nullptr);
    Ptr<Levels> levels = new Levels(sceneWindow);
    sceneWindow->SetScene(levels, Ptr<Kiv::AppearanceSceneTransition>(new Kiv::AppearanceSceneTransition()));
    const double barHeight = levels->GetNavigationBar()->GetHeight();
    EXPECT_EQ(levels->GetNavigationBar()->GetTop(), -barHeight);
    Run(0.3 * DURATION);
    EXPECT_NEAR(levels->GetNavigationBar()->GetTop(), 0, 1e-9);
    // Two rows: the list arrives within 85 % and the rows follow in the last 15 %.
    EXPECT_DOUBLE_EQ(levels->Row(1)->GetTop(), ROW_HEIGHT + 1.5 * Indent());
    Run(0.55 * DURATION);
    EXPECT_EQ(levels->scroller->GetLeft(), 0);
    Run(0.15 * DURATION);
    EXPECT_DOUBLE_EQ(levels->Row(1)->GetTop(), ROW_HEIGHT);
}

TEST_F(NavigationSceneTest, AHistoryAlongAPathShowsItsLastScreenAndBackWalksThePathBackwards) {
    Ptr<Kiv::Array<ClassFactory*>> path = new Kiv::Array<ClassFactory*>();
    path->Add(Ptr<ClassFactory>(new LayerClassFactory<Home>()));
    path->Add(Ptr<ClassFactory>(new LayerClassFactory<Packs>()));
    path->Add(Ptr<ClassFactory>(new LayerClassFactory<Levels>()));
    // Replaces the history of the running Home with three entries, of which the last is opened.
    Shown()->InitializeNavigation(path);
    Settle();
    EXPECT_NE(dynamic_cast<Levels*>(Shown()), nullptr);
    Shown()->Back();
    Settle();
    EXPECT_NE(dynamic_cast<Packs*>(Shown()), nullptr);
    EXPECT_EQ(Shown()->scroller->GetScrollPosY(), 0) << "no view state was kept for it";
}

}  // namespace
}  // namespace KivTest
