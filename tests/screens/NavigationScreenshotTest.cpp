// A change of screen in the game's main window with the shipped art: two navigable screens, each with a
// navigation bar and a list of rows, drawn in the middle of the slide forward (the new bar already in
// place, the old list half gone to the left, the new one coming in from the right with its rows still set
// off in cascade) at two resolution classes, compared with golden pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GoldenPicture.h"
#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_AppController.h"
#include "KIV_AppearanceSceneTransition.h"
#include "KIV_Device.h"
#include "KIV_HomeScene.h"
#include "KIV_HorzSplittedSprite.h"
#include "KIV_KernelApp.h"
#include "KIV_Label.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_NavigationScene.h"
#include "KIV_Scroller.h"
#include "KIV_Sprite.h"
#include "KIV_VertLayout.h"
#include "vorra/Bitmap.h"
#include "vorra/Engine.h"
#include "vorra/ResourceLoader.h"

namespace {

namespace fs = std::filesystem;
using namespace Kiv;

Str* S(const char* text) {
    return Str::Create(text);
}

// A screen drawn the way the game's list screens are: the bar's picture with a white title on a blue rim,
// a back button on the shipped three-part bar, and the blue three-part bars as rows, each with its title.
class ListScreen : public NavigationScene {
public:
    // The prefix and the row count are only stored here, because the rows are built later in
    // OnSceneInit. Both fonts must exist before CreateNavigationBar, since the bar and button
    // hooks below read them. Font sizes follow the screen base: a base of 640 would give 20 for
    // rows and buttons and about 24.6 for the title. A screen without a way back passes a null
    // text instead of "Back".
    ListScreen(Visual* parent, const char* title, const char* rowPrefix, int rows, bool withBack)
        : NavigationScene(parent), rowPrefix(rowPrefix), rows(rows) {
        const double base = GetScreenBase();
        font = new Font(S("Ubuntu-Medium"), base / 32);
        bold = new Font(S("Ubuntu-Medium"), base / 26);
        CreateNavigationBar(S(title), withBack ? S("Back") : nullptr);
    }
    NavigationBar* OnCreateNavigationBar() override {
        auto* bar = new NavigationBar(this);
        bar->SetBackground(Ptr<Sprite>(Sprite::Create(this, S("navbar"))));
        bar->SetTitleFont(bold);
        bar->SetTitleStyle(Ptr<TextStyle>(
            TextStyle::CreateTwo(Color::White, 1, 1, Ptr<Color>(new Color(12, 73, 150)), 0, 0)));
        bar->SetButtonIndent(0.5 * GetMinIndent());
        return bar;
    }
    // The unnamed flag is ignored, so a button looks the same whatever its value.
    Button* OnCreateNavigationButton(bool, Str* text) override {
        auto* button = new Button(this);
        button->SetFont(font);
        button->SetStyle(
            Ptr<TextStyle>(TextStyle::CreateContrast(Color::White, Ptr<Color>(new Color(0, 0, 0, 96)))));
        button->SetText(text);
        // Padding is counted in font heights, so it grows with the font from one resolution class
        // to the next. The size is taken last, once font, text, padding and pictures are set, and
        // is rounded up so that it never falls below the optimal size.
        double h = MeasureHeight(font);
        button->SetContentIndent(0.6 * h, 0.3 * h);
        button->SetBackground(
            Ptr<HorzSplittedSprite>(HorzSplittedSprite::Create(this, S("button_nav_normal"), 0.22, 0.22)),
            Ptr<HorzSplittedSprite>(HorzSplittedSprite::Create(this, S("button_nav_pressed"), 0.22, 0.22)));
        button->SetSize(std::ceil(button->GetOptimalWidth(0)), std::ceil(button->GetOptimalHeight(0)));
        return button;
    }
    // The factory builds the next screen with this window as its parent, and each change gets a
    // transition object of its own. The new screen becomes the window's scene while both are still
    // moving, which is why the test can fetch it right after Next.
    void OnSetScene(ClassFactory* factory) override {
        Ptr<Scene> next = ObjectCast<Scene>(factory->Create(GetSceneWindow()));
        GetSceneWindow()->SetScene(next, Ptr<AppearanceSceneTransition>(new AppearanceSceneTransition()));
    }
    // Builds the rows and the scroller but leaves the list's width open; that waits for
    // OnSceneUpdateLayout, where the client bounds are read.
    void OnSceneInit() override {
        const double m = GetMinIndent();
        list = new VertLayout(this);
        for (int i = 0; i < rows; i++) {
            Ptr<HorzSplittedSprite> row =
                HorzSplittedSprite::Create(this, S("button_rect_normal"), 0.045, 0.045);
            row->SetHeight(std::ceil(2.5 * MeasureHeight(font)));
            row->SetHorizontalParentAlignment(Layer::ALIGN_STRETCH);
            // Only one of the two vertical margins is set, so neighbouring rows stand one indent
            // apart and not two.
            row->SetMargin(2 * m, m, 2 * m, 0);
            Ptr<Label> label = new Label(this);
            label->SetFont(font);
            label->SetStyle(
                Ptr<TextStyle>(TextStyle::CreateContrast(Color::White, Ptr<Color>(new Color(0, 0, 0, 96)))));
            // Titles count from 1 while the index counts from 0: eight rows with the prefix "Pack
            // " run from "Pack 1" to "Pack 8".
            label->SetText(S((rowPrefix + std::to_string(i + 1)).c_str()));
            label->SetOptimalSize();
            row->AddLayer(label, 1);
            label->SetLeftMargin(3 * m);
            label->SetHorizontalParentAlignment(Layer::ALIGN_NEAR);
            label->SetVerticalParentAlignment(Layer::ALIGN_CENTER);
            list->AddLayer(row, i);
        }
        scroller = new Scroller(this);
        AddLayer(scroller, 0);
    }
    void OnSceneUpdateLayout() override {
        Ptr<Rect> client = GetClientBounds();
        scroller->SetBounds(client);
        // The list is sized to the client's width before the scroller takes it as content, so the
        // scroller is not handed a list still without its size.
        list->SetOptimalSize(client->GetWidth());
        scroller->SetContent(list);
    }

    std::string rowPrefix;
    int rows;
    Ptr<Font> font;
    Ptr<Font> bold;
    Ptr<VertLayout> list;
    Ptr<Scroller> scroller;
};

class PacksScreen : public ListScreen {
public:
    explicit PacksScreen(Visual* parent) : ListScreen(parent, "Level packs", "Pack ", 8, false) {
        // This screen sets up the navigation itself, with a factory that can build it again.
        // LevelsScreen does not, as it is reached from here through Next.
        InitializeNavigation(Ptr<ClassFactory>(new LayerClassFactory<PacksScreen>()));
    }
};

class LevelsScreen : public ListScreen {
public:
    explicit LevelsScreen(Visual* parent) : ListScreen(parent, "Pack 1", "Level ", 8, true) {}
};

// The parameter is the screen's width and height, in that order.
class NavigationScreenshotTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        // One list file stands for the whole folder, at both sizes. Skipping leaves SetUp before
        // the host is made, but TearDown still runs, hence its check for a null host.
        if (!fs::exists(KivTest::ShippedAssets() / "640x960.imglist"))
            GTEST_SKIP() << "the resource folder is not assembled here";
        data = KivTest::FreshDataFolder("kiv-navigation");
        host = std::make_unique<Tintwell::HeadlessHost>();
        ASSERT_TRUE(KivTest::LaunchKernel(*host, KivTest::HeadlessOptions(GetParam().first, GetParam().second,
                                                                          KivTest::ShippedAssets(), data)));
        // The loading screen takes the whole list in its first slice on the manual clock, then goes home.
        for (int frame = 0; frame < 60 && !dynamic_cast<Tintwell::HomeScene*>(Window()->GetScene()); frame++)
            host->Advance(1.0 / 60);
        // The loop ends at the home screen or after 60 frames, one second of game time. This check
        // tells the two apart and keeps the test body from running on the wrong screen.
        ASSERT_NE(dynamic_cast<Tintwell::HomeScene*>(Window()->GetScene()), nullptr);
    }
    void TearDown() override {
        // The game quits and the host goes before the data folder is deleted, so nothing is still
        // running on the files being removed.
        if (host) host->Quit();
        host.reset();
        fs::remove_all(data);
    }
    // Needs a launched kernel: the cast's result is used unchecked, so call it only after
    // LaunchKernel has succeeded.
    static SceneWindow* Window() {
        return dynamic_cast<Tintwell::AppController*>(kernelApp->GetController())->GetMainWindow();
    }
    std::string Name(const char* what) const {
        // For "navigation_forward" at 640 by 960 this gives "navigation_forward-640x960.png", so
        // each size has its own golden picture.
        return std::string(what) + "-" + std::to_string(GetParam().first) + "x" +
               std::to_string(GetParam().second) + ".png";
    }
    void ExpectGolden(const char* what) {
        const std::string name = Name(what);
        KivTest::ExpectGolden(KivTest::Screenshot(name), "tests/screens/golden", name, {3, 5});
    }

    fs::path data;
    std::unique_ptr<Tintwell::HeadlessHost> host;
};

TEST_P(NavigationScreenshotTest, TheMiddleOfAChangeForwardBetweenTwoListScreens) {
    // Holding the old screen in a Ptr keeps it alive after it is replaced, so its scroller and
    // state can still be read below.
    Ptr<PacksScreen> packs = new PacksScreen(Window());
    // No transition is passed, so the first screen is simply put in place; the second that follows
    // lets it come to rest before the slide starts.
    Window()->SetScene(packs, nullptr);
    host->Advance(1.0);
    packs->Next(Ptr<ClassFactory>(new LayerClassFactory<LevelsScreen>()));
    auto* levels = dynamic_cast<LevelsScreen*>(Window()->GetScene());
    ASSERT_NE(levels, nullptr);
    // A quarter of a second lands inside the slide. The two checks after it prove that before the
    // picture is compared: at a width of 640 the old list's right edge must be left of 320, and
    // the new list's left edge still right of 0.
    host->Advance(0.25);
    EXPECT_LT(packs->scroller->GetRight(), Window()->GetWidth() / 2) << "the old list half gone";
    EXPECT_GT(levels->scroller->GetLeft(), 0) << "the new list still coming in";
    ExpectGolden("navigation_forward");
    // With 0.75 seconds gone in all, the slide must be over: the new list rests exactly at 0 and
    // the old screen is no longer top level.
    host->Advance(0.5);
    EXPECT_EQ(levels->scroller->GetLeft(), 0);
    EXPECT_FALSE(packs->IsTopLevel());
}

INSTANTIATE_TEST_SUITE_P(TwoResolutionClasses, NavigationScreenshotTest,
                         ::testing::Values(std::make_pair(640, 960), std::make_pair(320, 480)),
                         [](const auto& info) {
                             // The name becomes part of the test's name, where GoogleTest takes
                             // only letters, digits and underscores, so an "x" joins the numbers,
                             // as in "640x960".
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
