// Buttons, check boxes and sliders on the fake window: a button's optimal size and automatic indents, its
// pressed looks (backgrounds, offsets, scaled content) and click sound; a check box toggling per click with
// its marks shown by state; sliders continuous and stepped, the finger straying from the track, the
// thumb's widened hit span and a track no wider than the thumb.
#include "ActionTestSupport.h"
#include "KIV_Audio.h"
#include "KIV_Button.h"
#include "KIV_CheckBox.h"
#include "KIV_KeyCodes.h"
#include "KIV_Slider.h"
#include "KIV_Solid.h"
#include "WidgetTestSupport.h"

namespace KivTest {
namespace {

using Kiv::Button;
using Kiv::CheckBox;
using Kiv::Ptr;
using Kiv::Slider;
using Kiv::Solid;
using Lines = std::vector<std::string>;

// Adds to the widget fixture a sound player that records what it is asked to play. The player and
// the widgets' class defaults are static state that outlives a single test, so TearDown has to
// undo them.
class ControlTest : public WidgetTest {
protected:
    void SetUp() override {
        // The base fixture goes up first and comes down last, so the window exists for as long as
        // this class's own state does.
        WidgetTest::SetUp();
        player = new EffectLog();
        Kiv::Audio::SetPlayer(player);
        Kiv::Device::SetAudioEnabled(true);
    }
    void TearDown() override {
        // The library is told to forget the player before the fixture's own reference to it is
        // dropped.
        Kiv::Audio::SetPlayer(nullptr);
        // Running the class initialisers again puts static defaults back, such as the default
        // click sound one test sets, so that they do not reach the next test.
        Kiv::Button::_KivInitClass();
        Kiv::Slider::_KivInitClass();
        Kiv::CheckBox::_KivInitClass();
        player = nullptr;
        WidgetTest::TearDown();
    }
    // The colour is arbitrary, as the tests look only at visibility and bounds. The result is a
    // raw pointer to a new object, which callers put into a Ptr at once.
    Solid* MakeSolid() { return Solid::Create(window, Ptr<Kiv::Color>(new Kiv::Color(1, 2, 3))); }

    Ptr<EffectLog> player;
};

// --- Button ---

TEST_F(ControlTest, ButtonOptimalSizeAddsAutomaticIndentsFromTheBaseHeight) {
    Button* button = Put(holder.Get(), new Button(window), 0, 0, 10, 10);
    button->SetText(S("Play"));
    // Four bytes give the width of 40. This is an ASSERT because the sums below are meaningless if
    // the label measures differently.
    ASSERT_EQ(button->GetLabel()->GetWidth(), 40) << "the fake measures 10 pixels a byte";
    ASSERT_EQ(button->GetLabel()->GetHeight(), 20);
    // The window's "W" is 18 high: sides 18, top and bottom 9, image to text 4.5.
    EXPECT_EQ(button->GetOptimalWidth(0), 40 + 36);
    // The height is the label's 20 plus 9 above and 9 below.
    EXPECT_EQ(button->GetOptimalHeight(0), 20 + 18);
    // The given 30 × 50 counts for the layout, not the image's own 64 × 64. Side by side the
    // widths and the gap add up to 110.5 with the indents, and the height becomes 68.
    button->SetImage(Ptr<Kiv::Image>(Loaded(64, 64)), 30.0, 50.0);
    EXPECT_EQ(button->GetOptimalWidth(0), 30 + 4.5 + 40 + 36);
    EXPECT_EQ(button->GetOptimalHeight(0), 50 + 18) << "the taller of image and text";
    // Stacked, the roles swap: the width follows the wider part, the text, giving 76, and the gap
    // now counts in the height, 50 + 4.5 + 20 + 18 = 92.5.
    button->SetContentDirection(Button::CONTENT_IMAGE_ABOVE);
    EXPECT_EQ(button->GetOptimalWidth(0), 40 + 36);
    EXPECT_EQ(button->GetOptimalHeight(0), 50 + 4.5 + 20 + 18);
    button->SetContentDirection(Button::CONTENT_SIDE_BY_SIDE);
    // With a scale the image's fixed height of 50 drops out of the sum, so the text alone decides
    // and the height is 38 instead of 68.
    button->SetImageScale(0.5);
    button->SetOptimalSize();
    EXPECT_EQ(button->GetHeight(), 20 + 18) << "a scaled image fits whatever the height";
}

TEST_F(ControlTest, ButtonPlacesImageAndTextSideBySideCentredAndLeftAligned) {
    Button* button = Put(holder.Get(), new Button(window), 0, 0, 200, 60);
    button->SetText(S("Play"));
    button->SetImage(Ptr<Kiv::Image>(Loaded(64, 64)), 30.0, 50.0);
    // Content 30 + 4.5 + 40 = 74.5 wide, centred in 200.
    EXPECT_EQ(button->GetImageSprite()->GetLeft(), (200 - 74.5) / 2);
    // Image and text are centred separately in the height of 60: (60 - 50) / 2 = 5 for the image
    // and (60 - 20) / 2 = 20 for the text.
    EXPECT_EQ(button->GetImageSprite()->GetTop(), 5);
    EXPECT_EQ(button->GetLabel()->GetRight(), (200 + 74.5) / 2);
    EXPECT_EQ(button->GetLabel()->GetTop(), 20);
    // Only the order inside the block changes; the block itself still spans 62.75 to 137.25.
    button->SetImageOnLeft(false);
    EXPECT_EQ(button->GetLabel()->GetLeft(), (200 - 74.5) / 2);
    EXPECT_EQ(button->GetImageSprite()->GetRight(), (200 + 74.5) / 2);
    button->SetHorizontalAlignment(Button::ALIGN_FROM_LEFT);
    EXPECT_EQ(button->GetLabel()->GetLeft(), 18) << "from the automatic left indent";
    // The indents are left, top, right, bottom. The content is as high as the image, 50, which
    // leaves 10 of the 60; shared 0 : 30, all of it goes below. The block therefore starts at 0
    // and the text, centred in it, at (50 - 20) / 2 = 15.
    button->SetContentIndent(10, 0, 10, 30);
    EXPECT_EQ(button->GetLabel()->GetTop() + 10, 0 + 25) << "set top and bottom share the free height 0 : 30";
}

TEST_F(ControlTest, ButtonShowsItsPressedLookAndPlaysItsSoundWhenAFingerGoesDown) {
    Button* button = Put(holder.Get(), new Button(window), 100, 100, 200, 80);
    button->SetText(S("Go"));
    Ptr<Solid> normal = MakeSolid();
    Ptr<Solid> pressed = MakeSolid();
    button->SetBackground(normal, pressed);
    // These factors relate to the button's 200 × 80. The offset is 0.1 × 80 = 8, and halving to
    // 100 × 40 about the centre moves the top down by another 20, so the pressed background starts
    // at 28.
    button->SetPressBkOffsetY(0.1);
    button->SetBkPressScale(0.5);
    button->SetContentPressScale(0.9);
    button->SetClickDelegator(recorder->Delegate("click"));
    button->SetPressDelegator(
        recorder->Delegate("press", [button] { return button->IsPressed() ? "on" : "off"; }));
    // The default is set after the button was made and still applies to it, so it is looked up at
    // the press and not copied at construction.
    Button::SetDefaultClickSound(S("button"));
    EXPECT_TRUE(normal->GetVisibleFlag());
    EXPECT_FALSE(pressed->GetVisibleFlag());
    // Read before the press, because the label shows a scaled font while the button is pressed.
    const double fontSize = button->GetFont()->GetSize();
    Down(150, 150);
    EXPECT_FALSE(normal->GetVisibleFlag());
    EXPECT_TRUE(pressed->GetVisibleFlag());
    EXPECT_EQ(pressed->GetBounds()->GetY(), 8 + 20)
        << "offset by 0.1 of the height, then halved about its centre";
    EXPECT_EQ(pressed->GetWidth(), 100);
    EXPECT_DOUBLE_EQ(button->GetLabel()->GetFont()->GetSize(), fontSize * 0.9) << "the text 10 % smaller";
    EXPECT_DOUBLE_EQ(button->GetLabel()->GetCenterX(), 100) << "and still centred";
    // Checked before the release: the sound belongs to the finger going down, not to the click.
    EXPECT_EQ(player->played, (std::vector<std::string>{"button"}));
    Up();
    EXPECT_EQ(TakeLog(), (Lines{"press on @0", "press off @0", "click @0"}));
    // After the release the label is back on the button's own font object, not on a copy scaled
    // back to the same size.
    EXPECT_EQ(button->GetLabel()->GetFont(), button->GetFont());
    button->SetClickSound(S("own"));
    Down(150, 150);
    Up();
    EXPECT_EQ(player->played.back(), "own") << "the button's own sound before the default";
    EXPECT_EQ(player->played.size(), 2u) << "only a finger going down plays it";
}

TEST_F(ControlTest, ButtonAdjustsItsSizeToItsBackgroundImage) {
    Button* button = Put(holder.Get(), new Button(window), 0, 0, 10, 10);
    button->SetBackground(Ptr<Kiv::Sprite>(Kiv::Sprite::Create(window, Ptr<Kiv::Image>(Loaded(200, 50)))));
    // The image is 4 : 1, so a width of 100 gives a height of 25, and a height of 40 gives a width
    // of 160.
    button->AdjustSizeForWidth(100);
    EXPECT_EQ(button->GetHeight(), 25);
    button->AdjustSizeForHeight(40);
    EXPECT_EQ(button->GetWidth(), 160);
}

// --- Check box ---

TEST_F(ControlTest, CheckBoxTogglesOnEachClickAndShowsTheMarkOfItsState) {
    CheckBox* box = Put(holder.Get(), new CheckBox(window), 100, 100, 80, 80);
    Ptr<Solid> mark = MakeSolid();
    Ptr<Solid> markPressed = MakeSolid();
    Ptr<Solid> empty = MakeSolid();
    // The factors are shares of the box's 80: the checked marks become 40 wide and the unchecked
    // one 20.
    box->SetCheckedLayer(mark, markPressed, 0.5);
    box->SetUncheckedLayer(empty, 0.25);
    // The anchor places the mark's centre at (0.25 × 80, 0.75 × 80) = (20, 60), so a 40 wide mark
    // starts at 0, 40. The unchecked mark has no anchor set and stays centred, at (80 - 20) / 2 =
    // 30.
    box->SetCheckedAnchor(0.25, 0.75);
    box->SetChangeDelegator(
        recorder->Delegate("change", [box] { return box->IsChecked() ? "checked" : "clear"; }));
    EXPECT_EQ(Num(mark->GetLeft()) + "," + Num(mark->GetTop()) + " " + Num(mark->GetWidth()), "0,40 40");
    EXPECT_EQ(Num(empty->GetLeft()) + " " + Num(empty->GetWidth()), "30 20");
    EXPECT_FALSE(mark->GetVisibleFlag());
    EXPECT_TRUE(empty->GetVisibleFlag());
    // Pressing alone changes no state; the box toggles when the release completes the click.
    Down(140, 140);
    EXPECT_TRUE(empty->GetVisibleFlag()) << "one layer for both looks stays shown while pressed";
    Up();
    EXPECT_TRUE(mark->GetVisibleFlag());
    EXPECT_FALSE(markPressed->GetVisibleFlag());
    EXPECT_FALSE(empty->GetVisibleFlag());
    Down(140, 140);
    EXPECT_FALSE(mark->GetVisibleFlag());
    EXPECT_TRUE(markPressed->GetVisibleFlag()) << "checked and pressed";
    Up();
    // Two clicks have left the box clear, so this is a real change of state, and the log must
    // still hold only the two clicks.
    box->SetChecked(true);
    EXPECT_EQ(TakeLog(), (Lines{"change checked @0", "change clear @0"})) << "SetChecked calls no delegator";
}

// --- Slider ---

class SliderTest : public ControlTest {
protected:
    // 400 × 40 at (100, 100); the thumb 20 wide (0.5 of the height), the track a third of the height.
    Slider* MakeSlider(double width = 400) {
        // The thumb's left edge travels over the width less the thumb's 20, here 380. Position p
        // therefore puts the thumb's centre at 110 + p × 380, which the finger positions in the
        // tests are built from.
        Slider* slider = Put(holder.Get(), new Slider(window), 100, 100, width, 40);
        // The fixture keeps only the latest pair of thumbs, so after a second call these members
        // belong to the new slider.
        thumb = MakeSolid();
        thumbPressed = MakeSolid();
        slider->SetThumbLayer(thumb, thumbPressed, 0.5);
        slider->SetBackground(Ptr<Solid>(MakeSolid()), 1.0 / 3);
        slider->SetChangeDelegator(
            recorder->Delegate("change", [slider] { return Num(slider->GetPosition()); }));
        return slider;
    }
    Ptr<Solid> thumb;
    Ptr<Solid> thumbPressed;
};

TEST_F(SliderTest, SteppedSliderReportsStepsWhileDraggedAndSnapsOnRelease) {
    Slider* slider = MakeSlider();
    // Five steps lie at 0, 0.25, 0.5, 0.75 and 1.
    slider->SetRange(5);
    Down(110, 120);  // on the thumb's centre
    EXPECT_TRUE(slider->IsPressed());
    EXPECT_TRUE(thumbPressed->GetVisibleFlag());
    // While dragged the thumb follows the finger freely and only the integer position is rounded:
    // 0.6 × 4 = 2.4 gives step 2.
    MoveTo(110 + 0.6 * 380, 120);
    EXPECT_DOUBLE_EQ(slider->GetPosition(), 0.6);
    EXPECT_EQ(slider->GetIntegerPosition(), 2);
    // 0.62 × 4 = 2.48 is still step 2, so this move is silent. The release then puts the thumb on
    // 2 / 4 = 0.5.
    MoveTo(110 + 0.62 * 380, 120);
    Up();
    EXPECT_EQ(slider->GetPosition(), 0.5);
    EXPECT_FALSE(thumbPressed->GetVisibleFlag());
    EXPECT_EQ(TakeLog(), (Lines{"change 0.6 @0", "change 0.5 @0"}))
        << "a move within the same step calls nothing; the release reports the snapped step";
}

TEST_F(SliderTest, ContinuousSliderFollowsTheFingerAndStrayingFarFromTheTrackPutsItBack) {
    Slider* slider = MakeSlider();
    // Setting the position from code calls no delegator, which is why the log at the end starts
    // with 0.35.
    slider->SetPosition(0.25);
    const double thumbCenter = 100 + 0.25 * 380 + 10;
    Down(thumbCenter + 5, 130);  // grabbed 5 right of the centre
    // The 5 between finger and centre is kept during the drag, so moving by 38, a tenth of 380,
    // adds exactly 0.1.
    MoveTo(thumbCenter + 5 + 38, 130 + 80);
    EXPECT_DOUBLE_EQ(slider->GetPosition(), 0.35) << "within one comfort size (80) below the track";
    // The limit counts from the slider's lower edge at 140: y 210 above was within 80 of it, 221
    // is just past 220. The x alone would have given 0.45.
    MoveTo(thumbCenter + 5 + 76, 140 + 81);
    EXPECT_EQ(slider->GetPosition(), 0.25) << "beyond it the thumb returns to where the drag began";
    EXPECT_FALSE(slider->IsPressed());
    // The finger is still down, so coming back near the track takes the thumb up again; x 630 is
    // far past the right end.
    MoveTo(630, 120);
    EXPECT_EQ(slider->GetPosition(), 1.0) << "clamped";
    // A cancel goes back to 0.25, where the drag began, and not to the last reported position.
    window->HandleSingleTouchCancel();
    EXPECT_EQ(slider->GetPosition(), 0.25) << "a cancel restores the start";
    EXPECT_EQ(TakeLog(), (Lines{"change 0.35 @0", "change 0.25 @0", "change 1 @0", "change 0.25 @0"}));
}

TEST_F(SliderTest, OnlyTheThumbWidenedToTheComfortSizeTakesATouch) {
    Slider* slider = MakeSlider();
    // The thumb spans 100 ... 120; the comfort size 80 widens it to 70 ... 150 around its centre.
    struct Probe {
        double x, y;
        bool taken;
    };
    // The span is widened only across x. The slider covers y 100 to 140, so 99 misses although it
    // is as close to the thumb as a finger can get, and 139 hits.
    for (Probe p :
         {Probe{149, 120, true}, Probe{151, 120, false}, Probe{110, 99, false}, Probe{110, 139, true}}) {
        SCOPED_TRACE(Num(p.x) + "," + Num(p.y));
        Down(p.x, p.y);
        EXPECT_EQ(slider->IsDragging(), p.taken);
        // Ends the touch before the next probe. A touch that does not move leaves the thumb where
        // it is, so the probes do not influence one another.
        Up();
    }
}

TEST_F(SliderTest, ATrackNoWiderThanTheThumbLeavesThePositionAlone) {
    // As wide as the thumb, the slider leaves a travel of 20 - 20 = 0, and no finger position can
    // be turned into a slider position.
    Slider* slider = MakeSlider(20);
    slider->SetPosition(0.5);
    Down(110, 120);
    MoveTo(300, 120);
    EXPECT_EQ(slider->GetPosition(), 0.5) << "no division of 0 by 0";
    Up();
    EXPECT_EQ(slider->GetPosition(), 0.5);
}

TEST_F(SliderTest, LeftAndRightMoveOneStepWithinTheRangeAndTellItAsADrag) {
    using Kiv::KeyCodes;
    struct Case {
        int range;  // Slider::CONTINUOUS or the steps
        double from;
        int key;
        double to;
        const char* why;
    } cases[] = {
        {5, 0.5, KeyCodes::RIGHT, 0.75, "one step up"},
        {5, 0.5, KeyCodes::LEFT, 0.25, "one step down"},
        {5, 1.0, KeyCodes::RIGHT, 1.0, "clamped at the top, still taken"},
        {5, 0.0, KeyCodes::LEFT, 0.0, "clamped at the bottom, still taken"},
        {Slider::CONTINUOUS, 0.25, KeyCodes::RIGHT, 0.35, "a tenth of a continuous slider"},
        {Slider::CONTINUOUS, 0.05, KeyCodes::LEFT, 0.0, "a continuous slider clamped"},
        {2, 0.0, KeyCodes::ENTER, 1.0, "Enter flips a switch on"},
        {2, 1.0, KeyCodes::SPACE, 0.0, "Space flips it off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Slider* slider = MakeSlider();
        // A new slider is continuous already, so only the stepped cases set a range.
        if (c.range != Slider::CONTINUOUS) slider->SetRange(c.range);
        slider->SetPosition(c.from);
        slider->SetPressDelegator(
            recorder->Delegate("press", [slider] { return slider->IsPressed() ? "down" : "up"; }));
        EXPECT_TRUE(slider->IsKeyFocusable());
        // The key counts as taken even when the thumb is at the end and cannot move.
        EXPECT_TRUE(slider->OnFocusKey(c.key));
        EXPECT_DOUBLE_EQ(slider->GetPosition(), c.to);
        EXPECT_FALSE(slider->IsPressed());
        Lines expected{"press down @0"};
        // Both values are literals from the table, so comparing them exactly is sound. A clamped
        // key reports the press and release but no change.
        if (c.to != c.from) expected.push_back("change " + Num(slider->GetPosition()) + " @0");
        expected.push_back("press up @0");
        EXPECT_EQ(TakeLog(), expected) << "pressed, moved and released, as a short drag";
        // Has to come last, because the tree may hold the only reference to the slider. It also
        // clears the place for the next case's slider.
        slider->RemoveFromParent();
    }
}

TEST_F(SliderTest, KeysItDoesNotTakeAndSlidersTheFocusPassesBy) {
    using Kiv::KeyCodes;
    Slider* slider = MakeSlider();
    // Enter and Space flip only a slider of two steps, so with five they are left to others, like
    // the vertical arrows and Tab.
    slider->SetRange(5);
    for (int key : {KeyCodes::ENTER, KeyCodes::SPACE, KeyCodes::UP, KeyCodes::DOWN, KeyCodes::TAB})
        EXPECT_FALSE(slider->OnFocusKey(key)) << key;
    EXPECT_EQ(TakeLog(), Lines{});

    Down(110, 120);
    // The key is reported as taken so that it does not act elsewhere, yet the position must not
    // jump under the finger.
    EXPECT_TRUE(slider->OnFocusKey(KeyCodes::RIGHT)) << "taken while the finger drags";
    EXPECT_EQ(slider->GetPosition(), 0.0) << "but the finger keeps the thumb";
    Up();
    TakeLog();

    slider->SetEnabledFlag(false);
    EXPECT_FALSE(slider->IsKeyFocusable()) << "disabled";
    // Restored before the next check, so that each refusal has a single cause.
    slider->SetEnabledFlag(true);
    slider->SetVisibleFlag(false);
    EXPECT_FALSE(slider->IsKeyFocusable()) << "hidden";
    Slider* bare = Put(holder.Get(), new Slider(window), 100, 200, 400, 40);
    EXPECT_FALSE(bare->IsKeyFocusable()) << "no thumb to show";
}

TEST_F(SliderTest, StepsAndPositionsOutsideTheirRangesAreProgrammingErrors) {
    Slider* slider = MakeSlider();
    // Step i of n lies at i / (n - 1), so a range needs at least two steps.
    EXPECT_DEATH(slider->SetRange(1), "Runtime error KIV_Slider.cpp");
    EXPECT_DEATH(slider->SetPosition(1.5), "Runtime error KIV_Slider.cpp");
    EXPECT_DEATH(slider->GetIntegerPosition(), "Runtime error KIV_Slider.cpp")
        << "a continuous slider has no steps";
    // The death tests above ran in child processes, so the slider is still continuous up to here.
    // With three steps the highest index is 2, and index 1 lies at 1 / 2.
    slider->SetRange(3);
    EXPECT_DEATH(slider->SetIntegerPosition(3), "Runtime error KIV_Slider.cpp");
    slider->SetIntegerPosition(1);
    EXPECT_EQ(slider->GetPosition(), 0.5);
}

}  // namespace
}  // namespace KivTest
