// The widgets drawn by the real backends with the shipped art, in the headless renderer at two resolution
// classes: a navigation bar with both buttons and a long title, a list of option rows of every kind, a menu
// and a message box with two buttons, each compared with a golden picture within a tolerance and written
// to <build>/screenshots/ for looking at.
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
#include "KIV_CheckBoxOption.h"
#include "KIV_DemoController.h"
#include "KIV_Device.h"
#include "KIV_HorzSplittedSprite.h"
#include "KIV_ImageBase.h"
#include "KIV_KernelApp.h"
#include "KIV_LabelOption.h"
#include "KIV_Menu.h"
#include "KIV_MessageBox.h"
#include "KIV_NavigationBar.h"
#include "KIV_SelectionOption.h"
#include "KIV_SliderOption.h"
#include "KIV_SplittedSprite.h"
#include "KIV_Sprite.h"
#include "KIV_SwitcherOption.h"
#include "KIV_Window.h"
#include "vorra/Bitmap.h"
#include "vorra/Engine.h"
#include "vorra/ResourceLoader.h"

namespace KivTest {
namespace {

namespace fs = std::filesystem;
using namespace Kiv;

// The returned Ptr keeps the string alive to the end of the full expression that calls S, long
// enough for a call that takes it as an argument.
Ptr<Str> S(const char* text) {
    return Str::Create(text);
}

// The game's look, built from the shipped art the way its skin does: rectangular and navigation buttons on
// three-part bars, white text with a soft dark rim, the message panel and the white option panel.
class Skin {
public:
    // Sizes derive from the screen base, so the look scales with the resolution class: a base of
    // 800 gives fonts of 25 and about 30.8. The base must be read before the fonts are made.
    explicit Skin(Window* w) : window(w) {
        base = window->GetScreen()->GetScreenBase();
        font = new Font(S("Ubuntu-Medium"), base / 32);
        bold = new Font(S("Ubuntu-Medium"), base / 26);
        text = TextStyle::CreateContrast(Color::White, Ptr<Color>(new Color(0, 0, 0, 96)));
        title = TextStyle::CreateTwo(Color::White, 1, 1, Ptr<Color>(new Color(12, 73, 150)), 0, 0);
        dark = TextStyle::Create(Ptr<Color>(new Color(40, 40, 40)));
        grey = TextStyle::Create(Ptr<Color>(new Color(112, 112, 112)));
    }

    // Font, style, text, indents and backgrounds are set before the optimal size is asked for,
    // since the size is fixed at the end. The indents follow the height of a "W": with s = 0.6 and
    // a height of 30 they are 36 across and 18 down. The button comes back as a bare pointer for
    // the caller to hold.
    Button* MakeButton(Visual* owner, Str* label, const char* normal, const char* pressed, double caps,
                       double s) {
        auto* button = new Button(owner);
        button->SetFont(font);
        button->SetStyle(text);
        button->SetText(label);
        // The Ptr takes the measured Size and releases it at the end of the statement.
        double h = Ptr<Size>(window->MeasureText(S("W"), font))->GetHeight();
        button->SetContentIndent(2 * s * h, s * h);
        button->SetBackground(
            Ptr<HorzSplittedSprite>(HorzSplittedSprite::Create(owner, S(normal), caps, caps)),
            Ptr<HorzSplittedSprite>(HorzSplittedSprite::Create(owner, S(pressed), caps, caps)));
        // Whole pixels: a three-part bar of a fractional width leaves a seam before its right end.
        button->SetSize(std::ceil(button->GetOptimalWidth(0)), std::ceil(button->GetOptimalHeight(0)));
        return button;
    }
    Button* MediumButton(Visual* owner, Str* label) {
        return MakeButton(owner, label, "button_rect_normal", "button_rect_pressed", 0.045, 0.6);
    }
    // Half the text indents of the medium button, but much wider end caps: 0.22 against 0.045.
    Button* NavigationButton(Visual* owner, Str* label) {
        return MakeButton(owner, label, "button_nav_normal", "button_nav_pressed", 0.22, 0.3);
    }

    // A plain pointer that does not keep the window alive; the fixture drops the skin before its
    // own reference to the window.
    Window* window;
    double base;
    Ptr<Font> font;
    Ptr<Font> bold;
    Ptr<TextStyle> text;
    Ptr<TextStyle> title;
    Ptr<TextStyle> dark;
    Ptr<TextStyle> grey;
};

// Supplies the menu's buttons through the CreateButton override, with the menu itself as their
// owner. The number and the two images are ignored, so a button shows its text alone.
class SkinMenu : public Menu {
public:
    SkinMenu(Visual* owner, Skin* skin) : Menu(owner), skin(skin) {}
    Button* CreateButton(int, Image*, Str* text, Image*) override { return skin->MediumButton(this, text); }
    // Borrowed from the fixture, which must keep the skin for as long as the menu can create
    // buttons.
    Skin* skin;
};

// Does for the message box what SkinMenu does for the menu, and also gives it a panel. The panel
// is made in the constructor body because it needs the finished MessageBox as its owner.
class SkinBox : public MessageBox {
public:
    SkinBox(Visual* owner, Skin* skin) : MessageBox(owner), skin(skin) {
        SetPanel(Ptr<SplittedSprite>(SplittedSprite::Create(this, S("msgbox"))));
    }
    Button* CreateButton(int, Image*, Str* text) override { return skin->MediumButton(this, text); }
    Skin* skin;
};

// The parameter is the width and height of the headless screen. Each test builds its widgets in an
// emptied window, over a backdrop made in SetUp, and ends in ExpectGolden, which draws and
// compares.
class WidgetScreenshotTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        if (!fs::exists(KivTest::ShippedAssets() / "640x960.imglist"))
            GTEST_SKIP() << "the resource folder is not assembled here";
        data = KivTest::FreshDataFolder("kiv-widgets");
        host = std::make_unique<Tintwell::HeadlessHost>();
        // A failed launch leaves SetUp here, and the test body is then not run.
        ASSERT_TRUE(KivTest::LaunchKernel(*host, KivTest::HeadlessOptions(GetParam().first, GetParam().second,
                                                                          KivTest::ShippedAssets(), data)));
        window = KivTest::EmptiedWindow();
        // The skin reads the screen base and measures text through the window, so it can only be
        // made after the launch.
        skin = std::make_unique<Skin>(window);
        backdrop = Sprite::Create(window, S("bk"));
        window->AddLayer(backdrop, 0);
    }
    // Runs after a skipped or failed SetUp too, hence the checks for null. The popup and the
    // references to layers and window go first, while the kernel is still running; then the host
    // quits, and the data folder is removed last.
    void TearDown() override {
        if (window) window->CancelPopup();
        backdrop = nullptr;
        skin.reset();
        window = nullptr;
        if (host) host->Quit();
        host.reset();
        fs::remove_all(data);
    }

    double W() const { return window->GetWidth(); }
    double H() const { return window->GetHeight(); }
    // The same name serves the drawn picture and its golden, for example menu-640x960.png, so each
    // resolution class has a golden of its own.
    std::string Name(const char* what) const {
        return std::string(what) + "-" + std::to_string(GetParam().first) + "x" +
               std::to_string(GetParam().second) + ".png";
    }

    void ExpectGolden(const char* what) {
        // Lets a second pass before drawing, so that a widget that needs frames to appear has had
        // them.
        host->Advance(1.0);
        const std::string name = Name(what);
        KivTest::ExpectGolden(KivTest::Screenshot(name), "tests/widgets/golden", name, {3, 5});
    }

    Slider* MakeSlider(double h) {
        auto* slider = new Slider(window);
        slider->SetSize(h, h);
        slider->SetBackground(
            Ptr<HorzSplittedSprite>(HorzSplittedSprite::Create(window, S("slider"), 0.3, 0.3)), 0.25);
        slider->SetThumbLayer(Ptr<Sprite>(Sprite::Create(window, S("slider_thumb_normal"))),
                              Ptr<Sprite>(Sprite::Create(window, S("slider_thumb_pressed"))), 0.5);
        return slider;
    }
    // Returns the row with its own type, so a new row can be styled and stored in one expression.
    // T needs all six setters. Title, state and description share a font and differ only in
    // colour.
    template <class T>
    T* Styled(T* row) {
        row->SetTitleFont(skin->font);
        row->SetTitleStyle(skin->dark);
        row->SetStateFont(skin->font);
        row->SetStateStyle(skin->grey);
        row->SetDescrFont(skin->font);
        row->SetDescrStyle(skin->grey);
        return row;
    }

    fs::path data;
    std::unique_ptr<Tintwell::HeadlessHost> host;
    Ptr<Window> window;
    std::unique_ptr<Skin> skin;
    Ptr<Sprite> backdrop;
};

TEST_P(WidgetScreenshotTest, NavigationBarWithBothButtonsAndALongTitle) {
    Ptr<NavigationBar> bar = new NavigationBar(window);
    bar->SetBackground(Ptr<Sprite>(Sprite::Create(window, S("navbar"))));
    bar->SetTitleFont(skin->bold);
    bar->SetTitleStyle(skin->title);
    bar->SetTitle(S("Statistics of every level pack"));
    // The labels differ in length on purpose: the check below expects both buttons to have the
    // same width all the same.
    bar->SetLeftButton(Ptr<Button>(skin->NavigationButton(window, S("Back"))));
    bar->SetRightButton(Ptr<Button>(skin->NavigationButton(window, S("OK"))));
    // Half of a sixtieth of the screen base: 6.67 for a base of 800.
    bar->SetButtonIndent(0.5 * window->GetScreen()->GetScreenBase() / 60);
    bar->SetDelimSize(window->GetScaleDPI());
    bar->SetDelimColor(Color::Black);
    backdrop->AddLayer(bar, 1);
    // Comes after the title, buttons and indents, because the positions checked next result from
    // this layout.
    bar->SetOptimalSize(W());
    // The long title must not run under the left button.
    EXPECT_GE(bar->GetTitleLabel()->GetLeft(), bar->GetLeftButton()->GetRight());
    EXPECT_EQ(bar->GetLeftButton()->GetWidth(), bar->GetRightButton()->GetWidth());
    ExpectGolden("navbar");
}

TEST_P(WidgetScreenshotTest, OptionRowsOfEveryKind) {
    const double m = window->GetScreen()->GetScreenBase() / 60;
    // A row's control is at least as high as a comfortable touch, and at least twice the height of
    // a line of text.
    const double h = std::max(window->GetComfortTouchSize(),
                              2 * Ptr<Size>(window->MeasureText(S("W"), skin->font))->GetHeight());
    Ptr<SplittedSprite> panel = SplittedSprite::Create(window, S("whitepanel_normal"));
    backdrop->AddLayer(panel, 1);
    std::vector<Ptr<OptionRow>> rows;

    Ptr<SliderOption> volume = Styled(new SliderOption(window, Ptr<Slider>(MakeSlider(h))));
    // Eleven positions, 0 to 10, one for each of the strings from "Off" to "100%". Position 7
    // therefore reads "70%", which is checked at the end.
    volume->SetRange(11);
    Ptr<Array<Str*>> percent = new Array<Str*>();
    for (const char* s : {"Off", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"})
        percent->Add(S(s));
    volume->SetTitle(S("Sound volume"));
    volume->SetStateStrings(percent);
    volume->SetPosition(7);
    volume->SetControlWidthFactor(0.4);
    rows.push_back(volume);

    Ptr<SwitcherOption> music = Styled(new SwitcherOption(window, Ptr<Slider>(MakeSlider(h))));
    music->SetTitle(S("Music"));
    music->SetStateStrings(S("Off"), S("On"));
    music->SetPosition(1);
    music->SetControlWidthFactor(0.2);
    rows.push_back(music);

    Ptr<CheckBox> box = new CheckBox(window);
    box->SetSize(h * 0.8, h * 0.8);
    box->SetBackground(Ptr<SplittedSprite>(SplittedSprite::Create(window, S("whitepanel_header"))),
                       Ptr<SplittedSprite>(SplittedSprite::Create(window, S("whitepanel_pressed"))));
    box->SetCheckedLayer(Ptr<Sprite>(Sprite::Create(window, S("green_mark"))), 0.8);
    box->SetChecked(true);
    Ptr<CheckBoxOption> hints = Styled(new CheckBoxOption(window, box));
    hints->SetTitle(S("Hints"));
    hints->SetStateStrings(S("Shown on every level"), S("Hidden"));
    // The only row with a description, so it alone shows the description font and colour set by
    // Styled.
    hints->SetDescr(S("A hint shows the next colour of the stored solution."));
    rows.push_back(hints);

    Ptr<Sprite> arrow = Sprite::Create(window, S("right_arrow"));
    arrow->AdjustSizeForHeight(h * 0.5);
    Ptr<SelectionOption> about = Styled(new SelectionOption(
        window, Ptr<SplittedSprite>(SplittedSprite::Create(window, S("whitepanel_pressed"))), arrow));
    about->SetTitle(S("About Tintwell"));
    rows.push_back(about);

    // Styled sets the title, state and description of a row; the label that carries the value is a
    // layer of its own and gets its font and style here.
    Ptr<Label> value = new Label(window);
    value->SetFont(skin->font);
    value->SetStyle(skin->grey);
    Ptr<LabelOption> solved = Styled(new LabelOption(window, value));
    solved->SetTitle(S("Levels solved"));
    solved->SetText(S("128 of 400"));
    rows.push_back(solved);

    // One indent on each side between window and panel, and one more on each side between panel
    // and row. With a width of 640 and an indent of 13.33 this leaves about 586.7.
    const double rowW = W() - 4 * m;
    // The panel's rim is about one minimum indent thick: the rows keep clear of it.
    double y = 2 * m;
    // Rows are stacked without gaps, each starting where the last one ended. The height is asked
    // for the final row width, because it may depend on how the text fits.
    for (const Ptr<OptionRow>& row : rows) {
        panel->AddLayer(row, 1);
        row->SetBounds(m, y, rowW, row->GetOptimalHeight(rowW));
        y += row->GetHeight();
    }
    // The panel's height is known only once the rows are placed. Here y is the bottom of the last
    // row, so adding two indents leaves the same space below the rows as above them.
    panel->SetBounds(m, 4 * m, W() - 2 * m, y + 2 * m);
    EXPECT_EQ(volume->GetState()->GetString(), "70%");
    ExpectGolden("options");
}

TEST_P(WidgetScreenshotTest, AMenu) {
    Ptr<SkinMenu> menu = new SkinMenu(window, skin.get());
    for (const char* item : {"Continue", "Restart level", "Options", "Main menu"})
        menu->AddItem(S(item));
    menu->SetMessage(S("Level 12 of the Lula pack"), skin->text, skin->font);
    // The message and items are in place before the menu is shown. It stays open while the picture
    // is taken, and TearDown closes it.
    ASSERT_TRUE(menu->Show());
    ExpectGolden("menu");
}

TEST_P(WidgetScreenshotTest, AMessageBoxWithTwoButtons) {
    Ptr<SkinBox> box = new SkinBox(window, skin.get());
    // A message too long for one line, so the picture also covers how the box breaks and places
    // its text.
    box->SetMessage(S("Start this level again? The steps you made so far will be lost."), skin->text,
                    skin->font, 2);
    box->AddButton(S("Restart"));
    box->AddButton(S("Cancel"));
    ASSERT_TRUE(box->Show());
    ExpectGolden("msgbox");
}

INSTANTIATE_TEST_SUITE_P(TwoResolutionClasses, WidgetScreenshotTest,
                         ::testing::Values(std::make_pair(640, 960), std::make_pair(320, 480)),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the sizes are joined by an "x"; the dash in the picture
                             // names would not be allowed here.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace KivTest
