// The pressable list row: where its header, label, logo and right layer go and how high it wants to be,
// with and without a logo and with the right layer beside or over the label; and a touch: the click
// sound, the pressed panel while pressed, the click delegator with the row's id.
#include <cmath>
#include <string>
#include <vector>

#include "KIV_ClickableListItemPane.h"
#include "KIV_FrameworkObject.h"
#include "KIV_Solid.h"
#include "PackSelectionFixture.h"

namespace {

using Tintwell::ClickableListItemPane;

// Records the parameters of every call: "id 7", or "no id".
class ClickRecorder : public Kiv::FrameworkObject {
public:
    bool IsActive() override { return true; }
    bool InvokeMethod(int, Kiv::Array<Kiv::Object*>* params) override {
        // The count is checked first so an empty list is never indexed. A first parameter that
        // isn't an Integer casts to null, so it is recorded as "no id" just like a missing one.
        // The method number is ignored.
        auto* id = params->GetCount() > 0 ? dynamic_cast<Kiv::Integer*>(params->GetAt(0)) : nullptr;
        calls.push_back(id ? "id " + std::to_string(id->Get()) : "no id");
        return true;
    }
    std::vector<std::string> calls;
};

class ClickableListItemPaneTest : public PackSelectionTest::Fixture {
protected:
    // A label of a few words and a right layer of 20 x 30 on the white panels under a header.
    ClickableListItemPane* MakePane(Kiv::Image* logo) {
        // Each call replaces label and right, so after a second call the fixture's fields describe
        // the newest pane only.
        Kiv::Scene* scene = Shown();
        label = new Kiv::MultiLabel(scene);
        label->SetText(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create("Levels: 48 Size: 6x6 Difficulty: Easy")));
        right = Kiv::Solid::Create(scene, Kiv::Color::RGB(0x336699));
        right->SetSize(20, 30);
        Kiv::Ptr<Kiv::Str> header = Kiv::Str::Create("Lula");
        return ClickableListItemPane::Create(scene, header, logo, label, right);
    }

    Kiv::Ptr<Kiv::MultiLabel> label;
    Kiv::Ptr<Kiv::Layer> right;
};

TEST_F(ClickableListItemPaneTest, PlacesHeaderLabelAndRightLayerAndAsksForTheirHeightInWholePixels) {
    Launch(640, 960);
    const double width = 300;
    for (bool overlays : {false, true}) {
        Kiv::Ptr<ClickableListItemPane> pane = MakePane(nullptr);
        const double m = pane->GetMinIndent();
        pane->SetRightIconOverlays(overlays);
        // Beside the label, the right layer costs its 20 plus one more indent. With m = 10 the
        // label gets 300 - 20 - 30 = 250, and 280 when the layer lies over it.
        const double labelWidth = overlays ? width - 2 * m : width - 2 * m - (20 + m);
        double height = pane->GetOptimalHeight(width);
        double header = pane->GetHeader()->GetHeight();
        // The label's height depends on its wrapping, so it is measured at the width worked out
        // for this mode. The sum is rounded up so that no fraction of a pixel is cut off.
        EXPECT_EQ(height, std::ceil(header + m + label->GetOptimalHeight(labelWidth) + m)) << overlays;
        // The 40 spare units make the row taller than its content, so centring the right layer and
        // stretching the panel give results that top alignment or the optimal height would not.
        pane->SetBounds(0, 0, width, height + 40);
        EXPECT_DOUBLE_EQ(pane->GetHeader()->GetWidth(), width);
        EXPECT_DOUBLE_EQ(label->GetLeft(), m);
        EXPECT_DOUBLE_EQ(label->GetTop(), header + m);
        EXPECT_DOUBLE_EQ(label->GetWidth(), labelWidth) << "overlays " << overlays;
        EXPECT_DOUBLE_EQ(right->GetLeft(), width - m - 20);
        // With a header of 30 and a row of 140, the top is 30 + (140 - 30 - 30) / 2 = 70, so the
        // layer's middle, 85, is the panel's middle too.
        EXPECT_DOUBLE_EQ(right->GetTop(), header + (height + 40 - header - 30) / 2)
            << "centred below the header";
        Kiv::Layer* panel = pane->GetShownBackground();
        EXPECT_DOUBLE_EQ(panel->GetTop(), header) << "the panel starts under the header";
        EXPECT_DOUBLE_EQ(panel->GetHeight(), height + 40 - header);
        EXPECT_DOUBLE_EQ(pane->GetClickable()->GetWidth(), width) << "the whole row takes the touches";
    }
}

TEST_F(ClickableListItemPaneTest, ALogoTakesItsWidthOrAThirdOfTheRowAndTheLabelTheRest) {
    Launch(640, 960);
    Kiv::Ptr<Kiv::Image> picture =
        Kiv::ImageBase::LoadBestMatch(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create("userstar")), 64, 64);
    const double m = Shown()->GetMinIndent();
    // Three indents are taken off: left of the logo, between logo and label, and right of the
    // label.
    const double beside = 300 - 3 * m;
    struct Case {
        double logoWidth, expected;
        const char* why;
    };
    // With m = 10, beside is 270. A logo of 60 puts the label at 80 with width 210; -1 gives a
    // logo of 94.5, so the label starts at 114.5 with width 175.5. Both end at 290.
    for (Case c : {Case{60, 60, "its own width"}, Case{-1, beside * 0.35, "automatic"}}) {
        Kiv::Ptr<ClickableListItemPane> pane = MakePane(picture);
        // Overlaying keeps the right layer's width out of the label's sum.
        pane->SetRightIconOverlays(true);
        pane->SetLogoWidth(c.logoWidth);
        pane->SetBounds(0, 0, 300, pane->GetOptimalHeight(300));
        EXPECT_DOUBLE_EQ(label->GetLeft(), m + c.expected + m) << c.why;
        EXPECT_DOUBLE_EQ(label->GetWidth(), beside - c.expected) << c.why;
    }
}

TEST_F(ClickableListItemPaneTest, ATouchSoundsShowsThePressedPanelAndAClickCallsWithTheId) {
    Launch(640, 960);
    Settle();
    Kiv::Ptr<ClickableListItemPane> pane = MakePane(nullptr);
    // Taken before the touch, because GetShownBackground returns whichever panel is showing at the
    // time of the call.
    Kiv::Layer* normal = pane->GetShownBackground();
    Shown()->AddLayer(pane, 100);
    // The row spans 100 to 400 across and starts at 200, so the touches at (250, 260) land on it
    // only while it is more than 60 high.
    pane->SetBounds(100, 200, 300, pane->GetOptimalHeight(300));
    Kiv::Ptr<ClickRecorder> recorder = new ClickRecorder();
    pane->SetClickDelegator(Kiv::Ptr<Kiv::Delegator>(recorder->CreateWeakDelegator(1)));
    pane->SetId(7);
    // Sounds played before this point are left out of both sound checks.
    size_t sounds = host->Sounds().size();

    // Press and release are sent separately so the pressed state can be inspected in between.
    host->TouchDown(250, 260);
    host->Advance(0.05);
    ASSERT_GT(host->Sounds().size(), sounds);
    EXPECT_NE(host->Sounds().back().find("button"), std::string::npos) << "the class default";
    EXPECT_TRUE(pane->GetClickable()->IsPressed());
    Kiv::Layer* pressed = pane->GetShownBackground();
    EXPECT_NE(pressed, normal);
    EXPECT_EQ(pressed->GetParent(), pane.Get());
    EXPECT_EQ(normal->GetParent(), nullptr) << "only one panel at a time";
    EXPECT_DOUBLE_EQ(pressed->GetWidth(), 300);

    host->TouchUp();
    host->Advance(0.3);
    EXPECT_EQ(normal->GetParent(), pane.Get());
    EXPECT_EQ(pressed->GetParent(), nullptr);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"id 7"});

    pane->ClearId();
    pane->SetClickSound(Kiv::Ptr<Kiv::Str>(Kiv::Str::Create("star")));
    host->Tap(250, 260);
    host->Advance(0.3);
    // The list is never cleared, so the first click's entry is still in front, and comparing the
    // whole list also catches a doubled call.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"id 7", "no id"}));
    bool starSounded = false;
    for (size_t i = sounds; i < host->Sounds().size(); ++i)
        starSounded = starSounded || host->Sounds()[i].find("star") != std::string::npos;
    EXPECT_TRUE(starSounded) << "the pane's own sound";
}

}  // namespace
