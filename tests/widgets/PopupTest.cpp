// Popups, menus and message boxes on the fake window: the default slide-up of a menu and the drop of a
// centred box, a popup replacing another, the modal capture of touches, one click per showing, the cancel
// delegator, a size change while appearing, the box's fitting loop and a menu taller than its window.
#include "KIV_Menu.h"
#include "KIV_MessageBox.h"
#include "WidgetTestSupport.h"

namespace KivTest {
namespace {

using Kiv::Button;
using Kiv::Image;
using Kiv::Menu;
using Kiv::MessageBox;
using Kiv::Ptr;
using Kiv::Str;
using Lines = std::vector<std::string>;

// Takes menus and message boxes from Show through appearing, a tap and the hide, checking panel
// positions at chosen moments and the order in which delegators run. The recorder logs each click
// and cancel under a name, and TakeNames reads that log without its times. MakeMenu and MakeBox
// overwrite the fixture's menu and box, so a test that needs the earlier popup keeps its own Ptr.
// Buttons come from MakeButton, which sizes them to their text and then sets the given width if it
// is above 0.
Button* MakeButton(Kiv::Visual* owner, Str* text, double width) {
    auto* button = new Button(owner);
    button->SetText(text);
    button->SetOptimalSize();
    if (width > 0) button->SetWidth(width);
    return button;
}

class TestMenu : public Menu {
public:
    using Menu::Menu;
    // Width 0 keeps the size that fits the text.
    Button* CreateButton(int, Image*, Str* text, Image*) override { return MakeButton(this, text, 0); }
};

// Buttons as wide as widths[index] when given.
class TestBox : public MessageBox {
public:
    using MessageBox::MessageBox;
    // An index beyond the list falls back to 0, the text's own width, so a test that sets no
    // widths gets natural buttons.
    Button* CreateButton(int index, Image*, Str* text) override {
        double width = index < static_cast<int>(widths.size()) ? widths[index] : 0;
        return MakeButton(this, text, width);
    }
    // Takes effect when set after AddButton but before Show, since the buttons are not created
    // earlier than that.
    std::vector<double> widths;
};

class PopupTest : public WidgetTest {
protected:
    TestMenu* MakeMenu(int items) {
        menu = new TestMenu(window);
        for (int i = 0; i < items; ++i)
            menu->AddItem(S(("Item " + std::to_string(i)).c_str()));
        menu->SetClickDelegator(recorder->Delegate("menu click"));
        menu->SetCancelDelegator(recorder->Delegate("menu cancel"));
        return menu;
    }
    // Every button after the first reads "No"; the log tells them apart as "button 1", "button 2"
    // and so on.
    TestBox* MakeBox(const char* message, int buttons) {
        box = new TestBox(window);
        box->SetMessage(S(message), nullptr, nullptr, 2);
        for (int i = 0; i < buttons; ++i)
            box->AddButton(S(i == 0 ? "Yes" : "No"), recorder->Delegate("button " + std::to_string(i)));
        box->SetCancelDelegator(recorder->Delegate("box cancel"));
        return box;
    }
    // The window position of a layer's centre.
    static std::pair<double, double> CenterOf(Kiv::Layer* layer) {
        Ptr<Kiv::Point> at = layer->GetOffsetFromParent(nullptr);
        return {at->GetX() + layer->GetWidth() / 2, at->GetY() + layer->GetHeight() / 2};
    }
    // The log without its times (the hide's last step runs in the frame after the animation's end), and of
    // the probe beneath only the begins: preview moves and ends pass a popup by the window's design.
    Lines TakeNames() {
        Lines names;
        for (const std::string& line : TakeLog()) {
            if (line.rfind("beneath", 0) == 0) {
                if (line.find("begin") != std::string::npos) names.push_back(line);
                continue;
            }
            // Cuts "sound @1" to "sound"; a line without a time stays whole.
            names.push_back(line.substr(0, line.find(" @")));
        }
        return names;
    }
    // Uses the centre as it is at this moment, so a popup should have finished appearing before it
    // is tapped.
    void TapOn(Kiv::Layer* layer) {
        auto [x, y] = CenterOf(layer);
        Tap(x, y);
    }

    Ptr<TestMenu> menu;
    Ptr<TestBox> box;
};

TEST_F(PopupTest, TheDefaultMenuSlidesUpFromTheBottomOverTheWholeWidthWithASlowDown) {
    MakeMenu(3);
    ASSERT_TRUE(menu->Show());
    Kiv::Layer* panel = menu->GetPanel();
    const double shownTop = 960 - panel->GetHeight();
    EXPECT_EQ(panel->GetWidth(), 640);
    EXPECT_EQ(panel->GetTop(), 960) << "starts below the bottom edge";
    // Half of the 0.7 s the menu takes. An even movement would be only halfway here, which is how
    // the check recognises the slow-down.
    Advance(0.35);
    EXPECT_LT(panel->GetTop(), 960 - 0.9 * panel->GetHeight())
        << "more than nine tenths of the way at half time";
    EXPECT_GT(panel->GetTop(), shownTop);
    // Brings the total to 0.71 s, just past the end.
    Advance(0.36);
    EXPECT_EQ(panel->GetTop(), shownTop);
    EXPECT_EQ(menu->GetBackground()->GetTransparency(), 255);
}

TEST_F(PopupTest, ACentredBoxDropsInFromAboveOvershootingOnceInADifferentDurationAndFadesOut) {
    MakeBox("Hello", 1);
    // Far longer than the drop, which must still finish in 0.2 s: a centred box does not follow
    // this duration.
    box->SetAppearDuration(3);
    ASSERT_TRUE(box->Show());
    Kiv::Layer* panel = box->GetPanel();
    const Kiv::Rect* shown = box->GetShownRect();
    EXPECT_EQ(panel->GetTop(), -panel->GetHeight()) << "from above the top edge";
    EXPECT_EQ(shown->GetX(), (640 - panel->GetWidth()) / 2);
    double deepest = -1e9;
    // Twelve frames make the 0.2 s of the drop. The lowest point is sampled frame by frame and may
    // fall between two frames, hence the tolerance of 3 around 53.3.
    for (int i = 0; i < 12; ++i) {
        Advance(1.0 / 60);
        deepest = std::max(deepest, panel->GetTop());
    }
    EXPECT_NEAR(deepest - shown->GetY(), 2 * 800.0 / 30, 3) << "overshoots by twice the default indent";
    EXPECT_DOUBLE_EQ(panel->GetTop(), shown->GetY()) << "in place after 0.2 s";
    box->OnHideAnimated(nullptr);
    Advance(0.1);
    EXPECT_LT(panel->GetTransparency(), 255);
    EXPECT_DOUBLE_EQ(panel->GetTop(), shown->GetY()) << "a centred box fades out where it is";
    // 0.21 s after the hide began, just past its 0.2 s, the content has been released.
    Advance(0.11);
    EXPECT_FALSE(window->IsPopupActive());
    EXPECT_EQ(box->GetContent(), nullptr);
}

TEST_F(PopupTest, AReplacingPopupComesInWithinHalfItsTimeAfterTheReplacedOneLeaves) {
    MakeMenu(2);
    menu->Show();
    Advance(1);
    // MakeMenu below overwrites the member, and the first menu is still to be examined while it
    // leaves.
    Ptr<TestMenu> first = menu;
    MakeMenu(4);
    menu->Show();
    EXPECT_TRUE(first->IsLeaving());
    EXPECT_EQ(window->GetPopup(), menu.Get());
    Kiv::Layer* panel = menu->GetPanel();
    Advance(0.19);
    EXPECT_EQ(panel->GetTop(), 960) << "waits while the replaced one leaves";
    Advance(0.03);
    EXPECT_EQ(first->GetContent(), nullptr) << "the replaced one has gone";
    EXPECT_EQ(TakeNames(), Lines{"menu cancel"}) << "the replaced menu was closed without a click";
    // 0.19 + 0.03 + 0.33 = 0.55 s, which is 0.2 s for the old menu to leave plus half of the usual
    // 0.7 s.
    Advance(0.33);
    EXPECT_EQ(panel->GetTop(), 960 - panel->GetHeight()) << "moved in over half the appear duration";
}

TEST_F(PopupTest, NothingBeneathAPopupReceivesATouch) {
    Probe* beneath = AddProbe("beneath", holder, 0, 0, 640, 960, 1);
    // The probe fills the window and would accept the touch, so its silence shows that the popup
    // kept the touch away.
    beneath->answers.begin = true;
    MakeBox("Hello", 1);
    box->Show();
    Advance(1);
    Tap(5, 5);
    EXPECT_TRUE(window->IsPopupActive()) << "a touch beside a message box does nothing";
    MakeMenu(2);
    menu->Show();
    Advance(1);
    // Discards what was logged while the menu replaced the box, so the next check sees only the
    // effects of the tap.
    TakeLog();
    Tap(5, 5);
    EXPECT_TRUE(menu->IsLeaving()) << "a touch beside a menu hides it";
    EXPECT_EQ(TakeNames(), Lines{}) << "nothing beneath got a touch, and the cancel waits for the hide";
    Tap(5, 5);
    Advance(0.21);
    EXPECT_EQ(TakeNames(), Lines{"menu cancel"}) << "a second touch while leaving starts no second hide";
}

TEST_F(PopupTest, AMessageBoxTakesOneClickAndRunsItAfterItHasGone) {
    MakeBox("Save the game?", 2);
    box->Show();
    Advance(1);
    Button* yes = box->GetItem(0)->button;
    Button* no = box->GetItem(1)->button;
    TapOn(yes);
    EXPECT_TRUE(box->IsLeaving());
    TapOn(no);
    // The click is remembered but not yet run; its delegator waits until the box has gone.
    EXPECT_EQ(TakeLog(), Lines{});
    Advance(0.21);
    EXPECT_EQ(TakeNames(), Lines{"button 0"}) << "once, after the box has gone";
    // Back to "none" after the hide, so the next showing cannot repeat the old click and ends in a
    // cancel.
    EXPECT_EQ(box->GetClickedIndex(), -1);
    // Off by default, as the test of touches beneath a popup relies on.
    box->SetCancelByClickOutside(true);
    box->Show();
    Advance(1);
    Tap(5, 5);
    Advance(0.21);
    EXPECT_EQ(TakeNames(), Lines{"box cancel"}) << "a showing without a click cancels";
}

TEST_F(PopupTest, AMessageBoxWithoutButtonsClosesOnATapOnItself) {
    MakeBox("Level complete", 0);
    box->Show();
    Advance(1);
    Tap(5, 5);
    EXPECT_FALSE(box->IsLeaving()) << "beside it: nothing";
    TapOn(box->GetPanel());
    EXPECT_TRUE(box->IsLeaving());
}

TEST_F(PopupTest, MenuItemsWithIconsActAtOnceAndTheHideThenCancels) {
    MakeMenu(0);
    menu->AddItem(nullptr, S("Sound"), Ptr<Image>(Loaded(10, 10)), recorder->Delegate("sound"));
    menu->AddItem(S("Quit"), recorder->Delegate("quit"));
    menu->Show();
    Advance(1);
    TapOn(menu->GetItem(0)->button);
    // Read with its time: the item ran at 1 s, within the tap, and did not wait for the hide.
    EXPECT_EQ(TakeLog(), Lines{"sound @1"});
    TapOn(menu->GetItem(1)->button);
    Advance(0.21);
    // The icon item's action does not count as this showing's click, so the cancel still comes;
    // the tap on Quit during the hide is dropped.
    EXPECT_EQ(TakeNames(), Lines{"menu cancel"}) << "no second click while leaving";
    menu->Show();
    Advance(1);
    TapOn(menu->GetItem(1)->button);
    Advance(0.21);
    // A text item with its own delegator runs after the hide, in place of both the menu's click
    // and its cancel.
    EXPECT_EQ(TakeNames(), Lines{"quit"});
}

TEST_F(PopupTest, ASizeChangeWhileAppearingPutsThePanelAtItsNewPlaceAtOnce) {
    MakeMenu(3);
    menu->Show();
    Advance(0.1);
    backend->width = 480;
    backend->height = 800;
    // Makes the window read the backend's new size. No time passes before the checks, so the panel
    // must jump to its place and not finish its slide.
    window->UpdateWindowBounds();
    Kiv::Layer* panel = menu->GetPanel();
    EXPECT_EQ(panel->GetWidth(), 480);
    EXPECT_EQ(panel->GetTop(), 800 - panel->GetHeight());
    EXPECT_EQ(menu->GetBackground()->GetWidth(), 480);
}

TEST_F(PopupTest, AMessageBoxWidensInTenthsUntilItIsWiderThanTallOrAtNineTenths) {
    struct Case {
        const char* why;
        std::string message;
        double expectWidth;
    };
    std::string longText;
    for (int i = 0; i < 300; ++i)
        longText += "word ";
    // Half of 640 is 320 and nine tenths are 576, the two ends of the widening.
    for (const Case& c : {Case{"a short message keeps half the width", "Hello", 320},
                          Case{"a long one reaches nine tenths", longText, 576}}) {
        SCOPED_TRACE(c.why);
        MakeBox(c.message.c_str(), 1);
        box->Show();
        EXPECT_DOUBLE_EQ(box->GetContent()->GetWidth(), c.expectWidth);
        // Clears the window, so the next box is not treated as replacing this one.
        window->CancelPopup();
    }
    // Twenty words, a length that should stop the widening between both ends.
    MakeBox((longText.substr(0, 100)).c_str(), 1);
    box->Show();
    const double w = box->GetContent()->GetWidth();
    const double h = box->GetContent()->GetHeight();
    EXPECT_GT(w, 320);
    EXPECT_GT(w, 1.5 * h) << "stops at the first tenth that is wide enough";
    // A tenth of the window is 64, so only widths such as 384 or 448 pass.
    EXPECT_NEAR(std::fmod(w, 64), 0, 1e-9);
}

TEST_F(PopupTest, ButtonsWrappedOntoTwoRowsAllTakeTheWidestWidth) {
    MakeBox("Choose", 3);
    box->AddButton(S("Third"));
    // The widest is the first, 250, and the other three must grow to it.
    box->widths = {250, 150, 200, 180};
    box->SetMaxWidthFactor(0.5);
    box->Show();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(box->GetItem(i)->button->GetWidth(), 250) << i;
    EXPECT_NE(box->GetItem(0)->button->GetTop(), box->GetItem(3)->button->GetTop());
}

TEST_F(PopupTest, AMenuTallerThanItsWindowOverflowsWithoutNegativeSpacing) {
    MakeMenu(60);
    menu->Show();
    double previousBottom = 0;
    for (int i = 0; i < 60; ++i) {
        Button* button = menu->GetItem(i)->button;
        // Each button starts no higher than the previous one ended; spacing squeezed below zero
        // would make them overlap and fail here.
        EXPECT_GE(button->GetTop(), previousBottom) << i;
        EXPECT_GT(button->GetHeight(), 0) << i;
        previousBottom = button->GetBottom();
    }
    EXPECT_GT(menu->GetContent()->GetHeight(), 960);
}

TEST_F(PopupTest, NothingToShowIsNotShown) {
    MakeMenu(0);
    EXPECT_FALSE(menu->Show());
    // Built directly, because MakeBox sets a message, and a box with a message but no buttons does
    // show.
    box = new TestBox(window);
    EXPECT_FALSE(box->Show());
    EXPECT_FALSE(window->IsPopupActive());
}

}  // namespace
}  // namespace KivTest
