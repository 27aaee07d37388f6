// The navigation bar's layout (buttons at the wider width, the title kept clear of them, path line and
// delimiter) and the option rows: text placement around a taller control, the control's share of the width,
// state texts that follow their control after the change delegator ran, and the selection row.
#include "KIV_CheckBoxOption.h"
#include "KIV_LabelOption.h"
#include "KIV_NavigationBar.h"
#include "KIV_SelectionOption.h"
#include "KIV_SliderOption.h"
#include "KIV_Solid.h"
#include "KIV_SwitcherOption.h"
#include "WidgetTestSupport.h"

namespace KivTest {
namespace {

using Kiv::Button;
using Kiv::NavigationBar;
using Kiv::Ptr;
using Kiv::Solid;
using Lines = std::vector<std::string>;

// The screen base is 800: the minimum indent m is 13.33, half of it 6.67.
constexpr double M = 800.0 / 60;

class BarAndRowTest : public WidgetTest {
protected:
    // Returns a bare pointer; the tests put it in a Ptr to hold it while the bar uses it.
    Button* MakeButton(double width, double height) {
        auto* button = new Button(window);
        button->SetSize(width, height);
        return button;
    }
    // The size defaults to nothing, for solids whose bounds are set later by the bar or row they
    // are given to.
    Solid* MakeSolid(double w = 0, double h = 0) {
        Solid* solid = Solid::Create(window, Ptr<Kiv::Color>(new Kiv::Color(1, 2, 3)));
        solid->SetSize(w, h);
        return solid;
    }
    NavigationBar* MakeBar(const char* title) {
        // Starts with no size at all, so the height a test reads later comes from the bar's own
        // SetOptimalSize.
        NavigationBar* bar = Put(holder.Get(), new NavigationBar(window), 0, 0, 0, 0);
        bar->SetTitle(S(title));
        return bar;
    }
};

TEST_F(BarAndRowTest, BothButtonsTakeTheWiderWidthAtTheBarsSides) {
    NavigationBar* bar = MakeBar("Options");
    Ptr<Button> left = MakeButton(40, 30);
    Ptr<Button> right = MakeButton(80, 50);
    bar->SetLeftButton(left);
    bar->SetRightButton(right);
    // The layout is computed here, so the buttons and the title have to be set before it and
    // positions can be read only after it.
    bar->SetOptimalSize(640);
    EXPECT_EQ(left->GetWidth(), 80);
    EXPECT_EQ(right->GetWidth(), 80);
    EXPECT_DOUBLE_EQ(left->GetLeft(), M / 2);
    EXPECT_DOUBLE_EQ(right->GetRight(), 640 - M / 2);
    // 50 + 2 × 6.67 = 63.33. The left button keeps its height of 30 and is centred on the middle
    // of the bar at 31.67.
    EXPECT_DOUBLE_EQ(bar->GetHeight(), 50 + M) << "the taller button and its indents";
    EXPECT_DOUBLE_EQ(left->GetCenterY(), bar->GetHeight() / 2);
    EXPECT_DOUBLE_EQ(bar->GetTitleLabel()->GetCenterX(), 320) << "a short title stays centred on the bar";
}

TEST_F(BarAndRowTest, ALongTitleIsCentredInTheRoomBesideTheButtonInstead) {
    NavigationBar* bar = MakeBar("A rather long title for the bar");  // 310 wide
    Ptr<Button> left = MakeButton(150, 30);
    bar->SetLeftButton(left);
    bar->SetOptimalSize(640);
    Kiv::MultiLabel* title = bar->GetTitleLabel();
    // The room starts at 163.33: half an indent, the button's 150 and another half indent. There
    // is no right button, so it reaches to the bar's edge at 640.
    const double from = 150 + M / 2 + M / 2;
    // Guards the test's own premise: if the title fitted when centred on the bar, the checks below
    // would not show that it had been moved.
    ASSERT_LT((640 - title->GetWidth()) / 2, left->GetRight() + M / 2)
        << "centred on the bar it would crowd the button";
    EXPECT_DOUBLE_EQ(title->GetLeft(), from + (640 - from - title->GetWidth()) / 2);
    EXPECT_GE(title->GetLeft(), left->GetRight() + M / 2);
}

TEST_F(BarAndRowTest, AnEqualTitleChangesNothingAndThePathAndDelimiterAddTheirHeights) {
    NavigationBar* bar = MakeBar("Home");
    // Kept to compare objects, not characters: the bar still holds the first one after an equal
    // title is set.
    Kiv::Str* first = bar->GetTitle();
    bar->SetTitle(S("Home"));
    EXPECT_EQ(bar->GetTitle(), first) << "a different object with the same characters";
    bar->SetOptimalSize(640);
    // The height without path and delimiter, 20 + 13.33 = 33.33, serves as the base for the second
    // layout.
    const double plain = bar->GetHeight();
    EXPECT_DOUBLE_EQ(plain, 20 + M) << "the title and half an indent above and below";
    bar->SetPathVisible(true);
    bar->SetPathText(S("Packs / Lula"));
    bar->SetDelimSize(2);
    Ptr<Solid> background = MakeSolid();
    bar->SetBackground(background);
    bar->SetOptimalSize(640);
    const double pathH = 20 + 2 * 2 * 2;  // the text and 2 × the DPI scale (2 at 320 dpi) above and below
    // 28 for the path line, 33.33 for the bar and 2 for the delimiter make 63.33. The background
    // covers just the middle part of these.
    EXPECT_DOUBLE_EQ(bar->GetHeight(), pathH + plain + 2);
    EXPECT_DOUBLE_EQ(background->GetTop(), pathH) << "the bar's background lies under the path line";
    EXPECT_DOUBLE_EQ(background->GetHeight(), plain);
}

// --- Option rows ---

TEST_F(BarAndRowTest, TitleAndStateShareTheSpareHeightOfATallerControlInThreeEqualParts) {
    Ptr<Kiv::Label> label = new Kiv::Label(window);
    // At 100 the control is taller than the two lines of text, 20 each, and so sets the height of
    // the row.
    label->SetSize(60, 100);
    Kiv::LabelOption* row = Put(holder.Get(), new Kiv::LabelOption(window, label), 0, 0, 0, 0);
    row->SetTitle(S("Sound"));
    row->SetState(S("50%"));
    EXPECT_DOUBLE_EQ(row->GetOptimalHeight(640), 100 + 2 * M);
    row->SetSize(640, row->GetOptimalHeight(640));
    Kiv::Layer* title = row->GetTitleText();
    Kiv::Layer* state = row->GetStateText();
    // The spare 60 gives three gaps of 20: the title starts at 33.33, the state at 73.33 and ends
    // at 93.33, which leaves 20 down to the control's bottom at 113.33.
    const double gap = (100 - 20 - 20) / 3.0;
    EXPECT_DOUBLE_EQ(title->GetTop(), M + gap);
    EXPECT_DOUBLE_EQ(state->GetTop(), title->GetBottom() + gap);
    EXPECT_DOUBLE_EQ(state->GetLeft(), 2 * M) << "one indent further right";
    EXPECT_DOUBLE_EQ(label->GetRight(), 640 - M);
    row->SetDescr(S("How loud the effects are"));
    // The description needs a third indent and its own line of text; the bound of 19 stays just
    // under the line height of 20.
    EXPECT_GT(row->GetOptimalHeight(640), 100 + 3 * M + 19);
}

TEST_F(BarAndRowTest, AUserChangeCallsTheDelegatorBeforeTheStateTextFollows) {
    Ptr<Kiv::Slider> slider = new Kiv::Slider(window);
    slider->SetSize(200, 40);
    slider->SetThumbLayer(Ptr<Solid>(MakeSolid()), 0.5);
    Kiv::SliderOption* row = Put(holder.Get(), new Kiv::SliderOption(window, slider), 0, 0, 0, 0);
    row->SetTitle(S("Music volume"));
    // Three positions, 0 to 2, one for each of the state strings below.
    row->SetRange(3);
    Ptr<Kiv::Array<Kiv::Str*>> states = new Kiv::Array<Kiv::Str*>();
    for (const char* s : {"Off", "Half", "Everything"})
        states->Add(S(s));
    row->SetStateStrings(states);
    row->SetId(4);
    // The extra text is read from the row at the moment of the call. The log thus shows what the
    // state text was when the delegator ran, which reveals the order of the two steps.
    row->SetChangeDelegator(recorder->Delegate("changed", [row] { return row->GetState()->GetString(); }));
    EXPECT_EQ(row->GetMaxStateWidth(), 10 * 12) << "the widest text as the window measures it";
    row->SetControlWidthFactor(0.5);
    row->SetBounds(0, 0, 640, row->GetOptimalHeight(640));
    // The factor applies to the width between the row's indents: (640 - 26.67) × 0.5 = 306.67, in
    // place of the 200 set at first.
    EXPECT_DOUBLE_EQ(slider->GetWidth(), (640 - 2 * M) * 0.5);
    row->SetPosition(2);
    EXPECT_EQ(row->GetState()->GetString(), "Everything");
    // A touch on the row's left end reaches the thumb through the row: the thumb lies at the slider's right.
    const double thumbX = slider->GetLeft() + slider->GetWidth() - 10;
    Down(thumbX, slider->GetTop() + 20);
    EXPECT_TRUE(row->IsPressed());
    // The drag stops in the middle so that position 1 is reported on the way from 2 to 0.
    MoveTo(slider->GetLeft() + slider->GetWidth() / 2, slider->GetTop() + 20);
    MoveTo(slider->GetLeft() + 10, slider->GetTop() + 20);
    Up();
    EXPECT_EQ(row->GetPosition(), 0);
    // The moves to 1 and 0 log the texts of 2 and 1. The third report already finds "Off", so the
    // text had caught up by then.
    EXPECT_EQ(TakeLog(), (Lines{"changed 4 Everything @0", "changed 4 Half @0", "changed 4 Off @0"}))
        << "each report still shows the text of the value before it; SetPosition reported nothing";
    EXPECT_EQ(row->GetState()->GetString(), "Off");
}

TEST_F(BarAndRowTest, SwitcherAndCheckBoxRowsTakeTheirStateTextsInTheirOrder) {
    Ptr<Kiv::Slider> slider = new Kiv::Slider(window);
    slider->SetSize(80, 40);
    slider->SetThumbLayer(Ptr<Solid>(MakeSolid()), 1.0);
    Kiv::SwitcherOption* switcher = Put(holder.Get(), new Kiv::SwitcherOption(window, slider), 0, 0, 640, 70);
    // The test sets no range itself: the row gives its slider the two positions of a switch.
    EXPECT_EQ(slider->GetRange(), 2);
    switcher->SetStateStrings(S("Off"), S("On"));
    EXPECT_EQ(switcher->GetState()->GetString(), "Off") << "position 0 first";
    switcher->SetPosition(1);
    EXPECT_EQ(switcher->GetState()->GetString(), "On");

    Ptr<Kiv::CheckBox> box = new Kiv::CheckBox(window);
    box->SetSize(40, 40);
    Kiv::CheckBoxOption* row = Put(holder.Get(), new Kiv::CheckBoxOption(window, box), 0, 100, 640, 70);
    row->SetTitle(S("Hints"));
    // The order is the reverse of the switcher's: here the first text belongs to the checked
    // state, there to position 0. Swapping them would compile and show the wrong text.
    row->SetStateStrings(S("Shown"), S("Hidden"));
    // Set before SetChecked, so that the empty log below proves its silence.
    row->SetChangeDelegator(recorder->Delegate("changed"));
    EXPECT_EQ(row->GetState()->GetString(), "Hidden") << "the checked text comes first";
    row->SetChecked(true);
    EXPECT_EQ(row->GetState()->GetString(), "Shown");
    EXPECT_EQ(TakeLog(), Lines{}) << "SetChecked and SetPosition call no delegator";
    // The box is placed by its row, so its position is asked for rather than assumed; adding 20
    // hits the middle of its 40 by 40.
    Ptr<Kiv::Point> at = box->GetOffsetFromParent(nullptr);
    Tap(at->GetX() + 20, at->GetY() + 20);
    EXPECT_EQ(TakeLog(), Lines{"changed @0"});
    EXPECT_EQ(row->GetState()->GetString(), "Hidden");
}

TEST_F(BarAndRowTest, ASelectionRowShowsItsSelectedBackgroundWhilePressedAndReportsAClick) {
    Ptr<Solid> selected = MakeSolid();
    Ptr<Kiv::Label> arrow = new Kiv::Label(window);
    arrow->SetSize(20, 20);
    Kiv::SelectionOption* row =
        Put(holder.Get(), new Kiv::SelectionOption(window, selected, arrow), 0, 0, 0, 0);
    row->SetTitle(S("About"));
    // The row covers y from 200 to 260, so a touch at (300, 230) lands in its middle, away from
    // both ends.
    row->SetBounds(0, 200, 640, 60);
    row->SetChangeDelegator(recorder->Delegate("changed"));
    Down(300, 230);
    // The selected background is swapped in for the time of the press and stretched from no width
    // to the row's 640. On release the row goes back to having none.
    EXPECT_EQ(row->GetBackground(), selected.Get());
    EXPECT_EQ(selected->GetWidth(), 640);
    Up();
    EXPECT_EQ(row->GetBackground(), nullptr);
    EXPECT_EQ(TakeLog(), Lines{"changed @0"});
}

}  // namespace
}  // namespace KivTest
