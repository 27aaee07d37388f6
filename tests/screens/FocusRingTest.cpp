// The keyboard focus on the real kernel, keys sent as the host sends them: Tab, Shift+Tab and the arrows
// move it in reading order over the enabled, visible buttons, Enter and Space click the focused one, Enter in
// a message box clicks its first button and Escape closes it, a focused row of a list scrolls into view and
// the page keys scroll the list, and the ring is drawn only after a key, until a touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GoldenPicture.h"
#include "KIV_FocusRing.h"
#include "KIV_HomeScene.h"
#include "KIV_KeyCodes.h"
#include "KIV_LayerInspector.h"
#include "KIV_MessageBox.h"
#include "TestScreenSupport.h"
#include "vorra/Bitmap.h"
#include "vorra/Engine.h"

namespace {

using Kiv::KeyCodes;
using Kiv::Ptr;

// Ring() asks the current window anew on each call, so the helpers need a successful Launch first
// and hold nothing from an earlier one.
class FocusRingTest : public KivTest::TestScreenFixture {
protected:
    Kiv::FocusRing* Ring() { return Window()->GetFocusRing(); }
    // The text of the button the focus is on; empty without a focus.
    std::string Focused() {
        // The focus sits on a button's Clickable, whose parent is the Button that holds the text.
        // A focused Clickable under another kind of parent therefore also reads as "".
        Kiv::Clickable* focused = Ring()->GetFocused();
        auto* button = focused ? dynamic_cast<Kiv::Button*>(focused->GetParent()) : nullptr;
        return button ? button->GetText()->GetString() : "";
    }
    // The focus after each key.
    std::vector<std::string> Press(const std::vector<int>& keys) {
        std::vector<std::string> seen;
        for (int key : keys) {
            // One frame passes before the focus is read. After an Enter or Space that is too short
            // for the click to arrive, so callers advance further before they look at clicks.
            host->Key(key);
            host->Advance(1.0 / 60);
            seen.push_back(Focused());
        }
        return seen;
    }
    // The ring's colour at a window pixel.
    bool RingAt(int x, int y) {
        // The frame is drawn here so that the pixels read back show the ring's present state, not
        // that of an earlier draw. A failed read counts as no ring.
        vorra::Engine& engine = vorra::Engine::Get();
        engine.Draw();
        vorra::Bitmap frame;
        if (!engine.ReadPixels(&frame)) return false;
        const std::uint8_t* p = frame.Pixel(x, y);
        // The first byte must be above 200, the second between 151 and 229 and the third below
        // 120. White (255, 255, 255) fails on the second and third, black on the first.
        return p[0] > 200 && p[1] > 150 && p[1] < 230 && p[2] < 120;
    }
};

TEST_F(FocusRingTest, TabShiftTabAndTheArrowsMoveInReadingOrderOverTheEnabledVisibleButtons) {
    ASSERT_TRUE(Launch(640, 960));
    KivTest::TestScreen* shown = Show();
    // Made out of order; a button a little lower than its neighbour still reads on the same row.
    shown->AddButton("Second row right", 0.75, 0.41);
    // Following the order of creation, Tab would start at "Second row right". The two heights
    // within a row differ by 0.01, the rows themselves by about 0.2.
    shown->AddButton("First row left", 0.25, 0.2);
    shown->AddButton("Second row left", 0.25, 0.4);
    shown->AddButton("First row right", 0.75, 0.21);
    // By position this one would come third, between the rows, and the hidden one last, so either
    // would show up in the Tab sequence below if it were not skipped.
    shown->AddButton("Disabled", 0.5, 0.3)->SetEnabledFlag(false);
    shown->AddButton("Hidden", 0.5, 0.6)->SetVisibleFlag(false);
    host->Advance(0.1);
    EXPECT_EQ(Focused(), "");

    const int SHIFT_TAB = KeyCodes::SHIFT | KeyCodes::TAB;
    // Four buttons can take the focus, so the fifth Tab shows the wrap from the last to the first.
    EXPECT_EQ(Press({KeyCodes::TAB, KeyCodes::TAB, KeyCodes::TAB, KeyCodes::TAB, KeyCodes::TAB}),
              (std::vector<std::string>{"First row left", "First row right", "Second row left",
                                        "Second row right", "First row left"}));
    // Starting on "First row left", the first Shift+Tab wraps backwards to the last button. Down
    // and Right both mean next and Up and Left previous, whatever the geometry: Down from "Second
    // row left" goes to its neighbour on the right, and Right from the last button wraps to the
    // first.
    EXPECT_EQ(Press({SHIFT_TAB, SHIFT_TAB, KeyCodes::DOWN, KeyCodes::RIGHT, KeyCodes::UP, KeyCodes::LEFT}),
              (std::vector<std::string>{"Second row right", "Second row left", "Second row right",
                                        "First row left", "Second row right", "Second row left"}));
    EXPECT_TRUE(Ring()->IsShown());
    EXPECT_TRUE(clicks.empty()) << "moving clicks nothing";
}

TEST_F(FocusRingTest, EnterAndSpaceClickTheFocusedButtonOnlyWhileTheRingShowsIt) {
    ASSERT_TRUE(Launch(640, 960));
    KivTest::TestScreen* shown = Show();
    shown->AddButton("Play", 0.5, 0.3);
    shown->AddButton("Options", 0.5, 0.5);
    host->Advance(0.1);

    host->Key(KeyCodes::ENTER);
    host->Advance(0.5);
    EXPECT_TRUE(clicks.empty()) << "no focus yet, no popup";

    // Two Tabs reach "Options". Press returns one frame after Enter, while the button only looks
    // pressed; the click is recorded within the next 0.2 seconds.
    Press({KeyCodes::TAB, KeyCodes::TAB, KeyCodes::ENTER});
    EXPECT_TRUE(clicks.empty()) << "shown pressed first";
    host->Advance(0.2);
    EXPECT_EQ(clicks, std::vector<std::string>{"Options"});
    Press({KeyCodes::SHIFT | KeyCodes::TAB, KeyCodes::SPACE});
    host->Advance(0.2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Options", "Play"}));
    // The focus is still on "Play", so a Ctrl+Enter taken as plain Enter would add a third click.
    Press({KeyCodes::CTRL | KeyCodes::ENTER});
    host->Advance(0.2);
    EXPECT_EQ(clicks.size(), 2u) << "a key with Ctrl or Alt is left to the screen";
}

TEST_F(FocusRingTest, InAMessageBoxEnterClicksItsFirstButtonAndEscapeClosesIt) {
    ASSERT_TRUE(Launch(640, 960));
    Show()->AddButton("Play", 0.5, 0.5);
    host->Advance(0.1);
    std::vector<std::string> chosen;
    // Builds and shows a two-button box, then lets half a second pass before the test sends keys.
    // The check on Show() has to be an EXPECT, because ASSERT returns without a value and this
    // lambda returns the box.
    const auto box = [this]() {
        Ptr<KivTest::TextBox> made = new KivTest::TextBox(Window());
        made->SetMessage(Ptr<Kiv::Str>(Kiv::Str::Create("Rate the game?")), nullptr, nullptr, 2);
        made->AddButton(Ptr<Kiv::Str>(Kiv::Str::Create("Rate!")), nullptr);
        made->AddButton(Ptr<Kiv::Str>(Kiv::Str::Create("Remind Me Later")), nullptr);
        EXPECT_TRUE(made->Show());
        host->Advance(0.5);
        return made;
    };

    Ptr<KivTest::TextBox> first = box();
    // No Tab comes first: unlike on a plain screen, Enter works in a box without a focus.
    host->Key(KeyCodes::ENTER);
    host->Advance(1.0);
    EXPECT_FALSE(Window()->IsPopupActive()) << "the first button closed it";
    EXPECT_TRUE(clicks.empty()) << "the screen beneath got nothing";

    // With the box gone, Tab reaches the screen beneath again. This also puts the focus on "Play",
    // which the second box then covers.
    Press({KeyCodes::TAB});
    EXPECT_EQ(Focused(), "Play");
    Ptr<KivTest::TextBox> second = box();
    EXPECT_FALSE(Ring()->IsShown()) << "a box over the focus hides the ring";
    Press({KeyCodes::TAB});
    EXPECT_EQ(Focused(), "Rate!") << "the focus stays inside the box";
    // From "Rate!" the first Tab goes to "Remind Me Later" and the second wraps back, never
    // reaching "Play" underneath.
    Press({KeyCodes::TAB, KeyCodes::TAB});
    EXPECT_EQ(Focused(), "Rate!") << "and wraps within it";
    host->Key(KeyCodes::BACK);
    host->Advance(1.0);
    EXPECT_FALSE(Window()->IsPopupActive()) << "Escape is the back key";
    // The box uses up the back key, so it does not go on to end the program.
    EXPECT_FALSE(host->HasEnded());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusRingTest, OnTheHomeScreenTabGoesDownTheButtonsThenAlongTheIconsAndEnterPlays) {
    ASSERT_TRUE(Launch(640, 960));
    ASSERT_NE(dynamic_cast<Tintwell::HomeScene*>(Window()->GetScene()), nullptr);
    std::vector<std::string> texts;
    std::vector<double> lefts;
    // Six clickables and one Tab more, so the last entry shows the wrap to "Play".
    for (int i = 0; i < 7; ++i) {
        Press({KeyCodes::TAB});
        // Focused() would not tell an icon from a missing focus, and the two icons have no text
        // anyway. Their order is checked by their left edges instead, at indexes 4 and 5.
        texts.push_back(Kiv::LayerInspector::ClickableText(Ring()->GetFocused()));
        lefts.push_back(Ptr<Kiv::Rect>(Kiv::FocusRing::WindowRect(Ring()->GetFocused()))->GetX());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Play", "Options", "More Games", "Help", "", "", "Play"}));
    EXPECT_LT(lefts[4], lefts[5]) << "statistics, bottom left, before info, bottom right";
    // The ring back on Play, as a keyboard player first sees it.
    KivTest::ExpectGolden(KivTest::Screenshot("FocusRing-home-640x960.png"), "tests/screens/golden",
                          "FocusRing-home-640x960.png", {2, 1});

    Press({KeyCodes::ENTER});
    host->Advance(1.5);
    EXPECT_EQ(dynamic_cast<Tintwell::HomeScene*>(Window()->GetScene()), nullptr)
        << "Play left the home screen";
}

TEST_F(FocusRingTest, TheRingIsDrawnAroundTheFocusAfterAKeyAndATouchHidesIt) {
    ASSERT_TRUE(Launch(640, 960));
    Kiv::Button* play = Show()->AddButton("Play", 0.5, 0.3);
    host->Advance(0.1);
    // The middle of the ring's line, which runs one and a half lines outside the button.
    const double line = std::max(Kiv::FocusRing::MIN_LINE, std::round(800 * Kiv::FocusRing::LINE_SHARE));
    // The line's middle lies one line width left of the button: with a width of 4 and a left edge
    // at 200 the sampled pixel is at x = 196.
    const int left = static_cast<int>(play->GetLeft() - line);
    const int middle = static_cast<int>(play->GetCenterY());
    // The same pixel must fail before any key, or a match later could come from the background.
    EXPECT_FALSE(RingAt(left, middle));

    Press({KeyCodes::TAB});
    EXPECT_TRUE(Ring()->IsShown());
    EXPECT_TRUE(RingAt(left, middle)) << "just outside the button's left edge";
    KivTest::Screenshot("FocusRing-640x960.png");

    // The touch lands far from the button, near the bottom left, so it is the touch itself that
    // hides the ring and not a click on "Play".
    host->Tap(20, 900);
    host->Advance(0.1);
    EXPECT_FALSE(Ring()->IsShown());
    EXPECT_FALSE(RingAt(left, middle));
    // With a single button the focus can only land on "Play", so the same pixel serves again.
    Press({KeyCodes::TAB});
    EXPECT_TRUE(RingAt(left, middle)) << "the next key shows it again";
}

TEST_F(FocusRingTest, AFocusedRowScrollsIntoViewAndThePageKeysScrollTheList) {
    ASSERT_TRUE(Launch(640, 960));
    KivTest::TestScreen* shown = Show();
    shown->AddButton("Top", 0.5, 0.1);
    Kiv::Scroller* list = shown->AddList(30);
    host->Advance(0.5);
    // Without something to scroll, the checks below would prove nothing.
    ASSERT_GT(list->GetMaxPosY(), 0);

    // The first Tab goes to "Top" and the other fifteen walk down the list to "Row 15".
    for (int i = 0; i < 16; ++i)
        Press({KeyCodes::TAB});
    host->Advance(0.5);
    EXPECT_EQ(Focused(), "Row 15");
    // Both rectangles are in window coordinates, so row and list can be compared directly. Half a
    // pixel of slack on either side allows for rounding.
    Ptr<Kiv::Rect> row = Kiv::FocusRing::WindowRect(Ring()->GetFocused());
    Ptr<Kiv::Rect> view = Kiv::FocusRing::WindowRect(list);
    EXPECT_GT(list->GetScrollPosY(), 0);
    EXPECT_GE(row->GetY(), view->GetY() - 0.5);
    EXPECT_LE(row->GetY() + row->GetHeight(), view->GetY() + view->GetHeight() + 0.5);

    host->Key(KeyCodes::HOME);
    host->Advance(0.5);
    EXPECT_EQ(list->GetScrollPosY(), 0);
    host->Key(KeyCodes::PAGE_DOWN);
    host->Advance(0.5);
    // A page is nine tenths of the list's height: a list 500 high moves by 450, which keeps the
    // last tenth of the old view visible.
    EXPECT_NEAR(list->GetScrollPosY(), 0.9 * list->GetHeight(), 0.5);
    host->Key(KeyCodes::END);
    host->Advance(0.5);
    EXPECT_EQ(list->GetScrollPosY(), list->GetMaxPosY());
    // Already at the end, a further page must stop at the maximum.
    host->Key(KeyCodes::PAGE_DOWN);
    host->Advance(0.5);
    EXPECT_EQ(list->GetScrollPosY(), list->GetMaxPosY()) << "not past the end";
    host->Key(KeyCodes::PAGE_UP);
    host->Advance(0.5);
    // Paging up takes the same step back from the end: with a maximum of 1000 and a height of 500
    // the position becomes 550.
    EXPECT_NEAR(list->GetScrollPosY(), list->GetMaxPosY() - 0.9 * list->GetHeight(), 0.5);
}

}  // namespace
