// The game's look: the button factories' indents follow the button font's line height, the icon button is
// a square as high as a large button, and a screen of the game's bar, buttons, progress bar, rating button
// message box and menu, drawn with the shipped art at two shapes, compared with golden pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "GoldenPicture.h"
#include "KIV_AppConst.h"
#include "KIV_AppMenu.h"
#include "KIV_AppMessageBox.h"
#include "KIV_AppUtils.h"
#include "KIV_GameTexts.h"
#include "KIV_HorzSplittedSprite.h"
#include "KIV_SkinManager.h"
#include "KIV_VertLayout.h"
#include "MainWindowFixture.h"

namespace {

using Kiv::Button;
using Kiv::Ptr;
using Kiv::Str;
using Tintwell::AppConst;
using Tintwell::SkinManager;

Str* S(const char* text) {
    return Str::Create(text);
}

// The game's bar with a back button over a column of every kind of button and a progress bar.
class SkinScreen : public Tintwell::AppNavigationScene {
public:
    // The bar is made here in the constructor, while the column and progress bar wait for
    // OnSceneInit.
    explicit SkinScreen(Kiv::Visual* parent) : AppNavigationScene(parent) {
        CreateNavigationBar(S("Options"), OnGetBackButtonTitle());
    }
    void OnSceneInit() override {
        column = new Kiv::VertLayout(this);
        int z = 0;
        // Each control gets a margin on its top side only, one default indent, which spaces the
        // column. The counter z gives every layer its own rising order, and the progress bar added
        // after the loop takes the next value, 5.
        for (Button* button :
             {SkinManager::CreateButtonLarge(this, S("New Game")),
              SkinManager::CreateButtonMedium(this, S("Continue")),
              SkinManager::CreateButtonSmall(this, S("Small")), Tintwell::AppUtils::CreateRateButton(this),
              SkinManager::CreateIconButton(this, AppConst::IMAGE_BUTTON_HELP)}) {
            button->SetMargin(0, GetDefIndent(), 0, 0);
            button->SetHorizontalParentAlignment(Kiv::Layer::ALIGN_CENTER);
            column->AddLayer(button, z++);
        }
        progress = SkinManager::CreateProgress(this);
        progress->SetPosition(0.6);
        progress->SetMargin(0, GetDefIndent(), 0, 0);
        progress->SetHorizontalParentAlignment(Kiv::Layer::ALIGN_CENTER);
        column->AddLayer(progress, z++);
        AddLayer(column, 0);
    }
    void OnSceneUpdateLayout() override {
        Ptr<Kiv::Rect> client = GetClientBounds();
        // The progress bar is sized before the column is measured, because the column's height
        // depends on it. A client area 640 wide gives a bar 384 wide.
        progress->SetSize(client->GetWidth() * 0.6, GetScreenBase() / 16);
        column->SetOptimalSize(client->GetWidth());
        // Rounding keeps the column on a whole pixel when the leftover width is odd: 101 spare
        // pixels would otherwise put it at 50.5 and blur the picture.
        column->SetLocation(std::round((client->GetWidth() - column->GetWidth()) / 2), client->GetY());
    }

    Ptr<Kiv::VertLayout> column;
    Ptr<Kiv::Progress> progress;
};

class SkinManagerTest : public KivTest::MainWindowFixture {};

TEST_F(SkinManagerTest, ButtonIndentsFollowTheButtonFontAndTheIconButtonIsAsHighAsALargeOne) {
    if (!Start(640, 960)) GTEST_SKIP() << "the resource folder is not assembled here";
    SkinScreen* screen = Show<SkinScreen>();
    // The expected indents are worked out from the line height measured on this screen, so the
    // test holds no fixed pixel sizes.
    const double h = screen->MeasureHeight(SkinManager::fontButton);
    // Here s is the indent above and below the text as a share of the line height; the sides get
    // twice that. With a line height of 40, the large button has 32 above and below and 64 left
    // and right. The checks after the loop use the order of these rows.
    const struct {
        const char* what;
        Ptr<Button> button;
        double s;
    } cases[] = {
        {"large", SkinManager::CreateButtonLarge(screen, S("A")), 0.8},
        {"medium", SkinManager::CreateButtonMedium(screen, S("A")), 0.6},
        {"small", SkinManager::CreateButtonSmall(screen, S("A")), 0.3},
        {"navigation", SkinManager::CreateNavigationButton(screen, S("A")), 0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.button->GetLeftContentIndent(), 2 * c.s * h);
        EXPECT_DOUBLE_EQ(c.button->GetRightContentIndent(), 2 * c.s * h);
        EXPECT_DOUBLE_EQ(c.button->GetTopContentIndent(), c.s * h);
        EXPECT_DOUBLE_EQ(c.button->GetBottomContentIndent(), c.s * h);
        EXPECT_EQ(c.button->GetFont(), SkinManager::fontButton.Get());
        // The cast gives null for a background of another class, so this checks the kind of sprite
        // and not only that one is set.
        EXPECT_NE(dynamic_cast<Kiv::HorzSplittedSprite*>(c.button->GetNormalBackground()), nullptr);
        EXPECT_GT(c.button->GetWidth(), 0);
    }
    // All the buttons show the same text in the same font, so their heights differ through the
    // indents alone: 0.8, 0.6, then 0.3.
    EXPECT_GT(cases[0].button->GetHeight(), cases[1].button->GetHeight());
    EXPECT_GT(cases[1].button->GetHeight(), cases[2].button->GetHeight());

    Ptr<Button> icon = SkinManager::CreateIconButton(screen, AppConst::IMAGE_BUTTON_UNDO);
    Ptr<Button> large = SkinManager::CreateButtonLarge(screen, S("Measure"));
    EXPECT_EQ(icon->GetWidth(), icon->GetHeight());
    EXPECT_EQ(icon->GetHeight(), large->GetHeight());
    EXPECT_DOUBLE_EQ(icon->GetImageScale(), SkinManager::ICON_SCALE);

    ASSERT_NE(screen->GetNavigationBar(), nullptr);
    Button* back = screen->GetNavigationBar()->GetLeftButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetText()->GetString(), "Back");
    // The expected height is rounded up to a whole pixel: a title line of 30.5 gives 48.8, so 49.
    EXPECT_EQ(back->GetHeight(), std::ceil(1.6 * screen->MeasureHeight(SkinManager::fontTitle)));
}

// The fixture is already a gtest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base. The pair holds width, then height.
class SkinScreenshotTest : public KivTest::MainWindowFixture,
                           public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The shape is part of the name, so each run has its own picture, such as
    // SkinManager_menu-640x960.png.
    std::string Name(const char* what) const {
        return std::string("SkinManager_") + what + "-" + std::to_string(GetParam().first) + "x" +
               std::to_string(GetParam().second) + ".png";
    }
    void ExpectGolden(const char* what) {
        const std::string name = Name(what);
        KivTest::ExpectGolden(KivTest::Screenshot(name), "tests/screens/golden", name, {3, 5});
    }
};

// One screen passes through three states, and each picture depends on the steps before it. The
// host's clock is moved on a second after each change, before the next step.
TEST_P(SkinScreenshotTest, TheGamesBarButtonsProgressAndMessageBoxMatchTheirGoldens) {
    if (!Start(GetParam().first, GetParam().second))
        GTEST_SKIP() << "the resource folder is not assembled here";
    SkinScreen* screen = Show<SkinScreen>();
    ExpectGolden("controls");
    Ptr<Tintwell::AppMessageBox> box = Tintwell::AppMessageBox::Show(
        screen, Tintwell::_STR_MINIMUM_STEPS_HINT->Load(), AppConst::TEXT_OK->Load());
    host->Advance(1.0);
    ExpectGolden("message");
    // Answers the box through its first button, the only one it was given. The box has to be gone
    // before the menu opens, or it would be in the menu's picture too.
    box->Clicked(0);
    host->Advance(1.0);

    Ptr<Tintwell::AppMenu> menu = new Tintwell::AppMenu(screen);
    menu->AddItem(Tintwell::_STR_RESTART->Load());
    menu->AddItem(Tintwell::_STR_SELECT_LEVEL->Load());
    menu->AddItem(Tintwell::_STR_MAIN_MENU->Load());
    menu->AddItem(Tintwell::_STR_CONTINUE->Load());
    // Stops here if the menu does not open, since comparing a picture without it would only hide
    // the real cause.
    ASSERT_TRUE(menu->Show());
    host->Advance(1.0);
    ExpectGolden("menu");
}

INSTANTIATE_TEST_SUITE_P(BothShapes, SkinScreenshotTest,
                         ::testing::Values(std::make_pair(640, 960), std::make_pair(960, 640)),
                         [](const auto& info) {
                             // Names each run by its shape, such as 640x960. gtest accepts only
                             // letters, digits and underscores here, and the names must differ.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
