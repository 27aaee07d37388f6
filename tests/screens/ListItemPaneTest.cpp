// The plain panel row: the description under the header, the button under the description aligned between
// the description's left and the right margin, the logo in the band below the header, and the height the
// row asks for with and without a logo.
#include <algorithm>
#include <cmath>

#include "KIV_ListItemPane.h"
#include "KIV_Solid.h"
#include "PackSelectionFixture.h"

namespace {

using Tintwell::ListItemPane;

// Builds a row with a header, a two-line description and a button of 80 by 30. Those two sizes
// return as plain numbers in the expected positions of both tests.
class ListItemPaneTest : public PackSelectionTest::Fixture {
protected:
    // Needs a launched game, since the shown scene becomes the parent. The logo may be null, and
    // the caller puts the new pane into a Ptr.
    ListItemPane* MakePane(Kiv::Image* logo) {
        Kiv::Scene* scene = Shown();
        button = Kiv::Solid::Create(scene, Kiv::Color::RGB(0x336699));
        button->SetSize(80, 30);
        return new ListItemPane(scene, Kiv::Ptr<Kiv::Str>(Kiv::Str::Create("Totals")), logo,
                                Kiv::Ptr<Kiv::Str>(Kiv::Str::Create("Earned stars: 12\nCompleted levels: 5")),
                                button);
    }

    // Kept by the fixture so that a test can read where the pane has placed it.
    Kiv::Ptr<Kiv::Layer> button;
};

TEST_F(ListItemPaneTest, TheButtonGoesUnderTheDescriptionByItsAlignment) {
    Launch(640, 960);
    Kiv::Ptr<ListItemPane> pane = MakePane(nullptr);
    const double m = pane->GetMinIndent();
    const double header = pane->GetHeader()->GetHeight();
    Kiv::MultiLabel* descr = pane->GetDescrLayer();
    const double height = pane->GetOptimalHeight(300);
    // With a margin of 10, a header of 40 and a description 50 high, this is 40 + 10 + 50 + 10 +
    // 30 + 10 = 150.
    EXPECT_EQ(height, std::ceil(header + m + descr->GetOptimalHeight(300 - 2 * m) + m + 30 + m));
    struct Case {
        int alignment;
        double left;
        const char* why;
    };
    int extra = 0;  // a new height each time, so that the row lays itself out again
    // With a margin of 10 the lefts are 210, 10 and 110; the centred one is 110 for any margin, as
    // m cancels out.
    for (Case c : {Case{Kiv::Layer::ALIGN_FAR, 300 - m - 80, "the default: at the right margin"},
                   Case{Kiv::Layer::ALIGN_NEAR, m, "under the description's left"},
                   Case{Kiv::Layer::ALIGN_CENTER, (m + 300 - m - 80) / 2, "centred"}}) {
        // The far case must come first and set nothing, otherwise it would not test the default.
        if (c.alignment != Kiv::Layer::ALIGN_FAR) pane->SetButtonAlign(c.alignment);
        pane->SetBounds(0, 0, 300, height + extra++);
        EXPECT_DOUBLE_EQ(descr->GetLeft(), m);
        EXPECT_DOUBLE_EQ(descr->GetTop(), header + m);
        EXPECT_DOUBLE_EQ(descr->GetWidth(), 300 - 2 * m);
        EXPECT_DOUBLE_EQ(button->GetTop(), descr->GetBottom() + m);
        EXPECT_DOUBLE_EQ(button->GetLeft(), c.left) << c.why;
    }
}

TEST_F(ListItemPaneTest, ALogoStandsAtTheLeftOfTheBandAndTheDescriptionBesideIt) {
    Launch(640, 960);
    Kiv::Ptr<Kiv::Image> picture =
        Kiv::ImageBase::LoadBestMatch(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create("userstar")), 64, 64);
    Kiv::Ptr<ListItemPane> pane = MakePane(picture);
    pane->SetLogoWidth(60);
    // This aligns the logo only; the button keeps its default place at the right margin, as the
    // last check shows.
    pane->SetLogoAlign(Kiv::Layer::ALIGN_CENTER);
    const double m = pane->GetMinIndent();
    const double header = pane->GetHeader()->GetHeight();
    Kiv::MultiLabel* descr = pane->GetDescrLayer();
    // Three margins are lost: left of the logo, between logo and text, and at the right. With a
    // margin of 10, 270 remain, of which the text gets 210.
    const double beside = 300 - 3 * m;
    const double text = descr->GetOptimalHeight(beside - 60) + m + 30;
    const double height = pane->GetOptimalHeight(300);
    // The taller of logo and text column decides. A description 50 high gives a column of 50 + 10
    // + 30 = 90, which wins over the logo's 60; one of 15 gives 55, and the logo wins.
    EXPECT_EQ(height, std::ceil(header + m + std::max(60.0, text) + m)) << "a square logo 60 high";
    pane->SetBounds(0, 0, 300, height);
    EXPECT_DOUBLE_EQ(descr->GetLeft(), m + 60 + m);
    EXPECT_DOUBLE_EQ(descr->GetWidth(), beside - 60);
    EXPECT_DOUBLE_EQ(button->GetLeft(), 300 - m - 80);
}

}  // namespace
