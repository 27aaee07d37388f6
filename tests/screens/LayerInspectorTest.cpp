// The headless host's inspection steps on the real kernel: the dump lists the visible layers with their
// class, text, window rectangle and state; tap-text clicks the one visible, enabled clickable showing a text
// and says why when there is none or more than one; a message box hides what lies beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "KIV_MessageBox.h"
#include "TestScreenSupport.h"

namespace {

using Kiv::HostBridge;
using Kiv::Ptr;

// Each test launches the host, shows a TestScreen, adds its controls and advances the clock before
// it inspects anything. Layers are read through ShownLayers, taps go through TapText or a script,
// and clicks holds the texts of the buttons that were really clicked, in order.
class LayerInspectorTest : public KivTest::TestScreenFixture {
protected:
    // The shown layers whose text is text.
    std::vector<HostBridge::ShownLayer> WithText(const std::string& text) {
        // The matches are copies in the order of ShownLayers. The tests rely on that order: a
        // button's label comes first and its hit area last.
        std::vector<HostBridge::ShownLayer> found;
        for (const HostBridge::ShownLayer& layer : host->ShownLayers()) {
            if (layer.text == text) found.push_back(layer);
        }
        return found;
    }
    // Folds result and reason into one string, so a single comparison checks both that a tap
    // failed and why.
    std::string TapText(const std::string& text) {
        std::string error;
        return host->TapText(text, &error) ? "ok" : error;
    }
};

TEST_F(LayerInspectorTest, TheDumpListsTheVisibleLayersWithTextRectangleAndState) {
    ASSERT_TRUE(Launch(640, 960));
    KivTest::TestScreen* shown = Show();
    Kiv::Button* play = shown->AddButton("Play", 0.5, 0.25);
    // Hidden and disabled differ in the list: a hidden button drops out of it, a disabled one
    // stays with enabled false.
    shown->AddButton("Hidden", 0.5, 0.5)->SetVisibleFlag(false);
    shown->AddButton("Options", 0.5, 0.75)->SetEnabledFlag(false);
    shown->AddLabel("Score \"7\"", 0.5, 0.9);
    host->Advance(0.1);

    // The button's label and its hit area both carry its text; only the hit area is clickable.
    const auto plays = WithText("Play");
    ASSERT_EQ(plays.size(), 2u) << "the button's label and its hit area";
    EXPECT_EQ(plays[0].className, "MultiLabel");
    EXPECT_FALSE(plays[0].clickable);
    // The reference points into plays, which is const and lives to the end of the test, so area
    // can still supply the numbers for the dump line below.
    const HostBridge::ShownLayer& area = plays.back();
    EXPECT_EQ(area.className, "Clickable");
    EXPECT_TRUE(area.clickable);
    EXPECT_TRUE(area.enabled);
    // Equal depth means that the hit area is listed beside the label, not as something inside it.
    EXPECT_EQ(area.depth, plays[0].depth);
    EXPECT_DOUBLE_EQ(area.left, play->GetLeft());
    EXPECT_DOUBLE_EQ(area.top, play->GetTop());
    EXPECT_DOUBLE_EQ(area.width, play->GetWidth());
    EXPECT_DOUBLE_EQ(area.height, play->GetHeight());
    EXPECT_TRUE(WithText("Hidden").empty()) << "a hidden layer and what it holds are left out";
    const auto options = WithText("Options");
    ASSERT_FALSE(options.empty());
    EXPECT_FALSE(options.back().enabled);

    const std::string file = (data / "home.txt").string();
    std::string error;
    ASSERT_TRUE(host->RunScript("dump " + file + "\n", &error)) << error;
    std::ifstream in(file);
    std::stringstream dump;
    dump << in.rdbuf();
    // The dump writes whole numbers, so the expected line rounds with lround, which takes halves
    // away from zero: 12.5 becomes 13. The newline at the end makes sure that no further word
    // follows the state.
    const std::string expected = "Clickable \"Play\" " + std::to_string(std::lround(area.left)) + "," +
                                 std::to_string(std::lround(area.top)) + " " +
                                 std::to_string(std::lround(area.width)) + "x" +
                                 std::to_string(std::lround(area.height)) + " enabled clickable\n";
    EXPECT_NE(dump.str().find(expected), std::string::npos) << dump.str();
    // Without the C++ escapes the text sought is Label "Score \"7\"". As find accepts any
    // substring, a class name that merely ends in Label matches too.
    EXPECT_NE(dump.str().find("Label \"Score \\\"7\\\"\""), std::string::npos)
        << "quotes in a text are escaped";
    EXPECT_NE(dump.str().find(" disabled\n"), std::string::npos);
    // The newline in front pins the name to the start of its line, so an indented entry would not
    // match. A layer without text has no quoted part.
    EXPECT_NE(dump.str().find("\nTestScreen 0,0 640x960 enabled\n"), std::string::npos)
        << "a top-level layer";

    // The folder does not exist, so the file cannot be opened; the step must fail and name its
    // script line.
    EXPECT_FALSE(host->RunScript("dump " + (data / "no-such-folder" / "a.txt").string() + "\n", &error));
    EXPECT_NE(error.find("line 1: cannot write the dump"), std::string::npos) << error;
}

TEST_F(LayerInspectorTest, TapTextClicksTheOneEnabledClickableShowingTheText) {
    ASSERT_TRUE(Launch(640, 960));
    KivTest::TestScreen* shown = Show();
    shown->AddButton("Play", 0.5, 0.2);
    shown->AddButton("More Games", 0.5, 0.4);
    shown->AddButton("Twin", 0.3, 0.6);
    shown->AddButton("Twin", 0.7, 0.6);
    shown->AddButton("Options", 0.5, 0.8)->SetEnabledFlag(false);
    shown->AddLabel("Score", 0.5, 0.9);
    host->Advance(0.1);

    std::string error;
    // The text of tap-text may contain a space: all of "More Games" has to match, and the order in
    // clicks shows that the steps ran one after another.
    ASSERT_TRUE(host->RunScript("tap-text More Games\nwait 0.2\ntap-text Play\nwait 0.2\n", &error)) << error;
    EXPECT_EQ(clicks, (std::vector<std::string>{"More Games", "Play"}));

    struct Case {
        const char* text;
        const char* error;
    };
    // One row for each way to miss: two matches, a disabled button, a text that only a label
    // shows, and a text that differs in case alone.
    const Case cases[] = {
        {"Twin", "2 visible, enabled clickables with the text \"Twin\""},
        {"Options", "no visible, enabled clickable with the text \"Options\""},
        {"Score", "no visible, enabled clickable with the text \"Score\""},  // a label is not clickable
        {"play", "no visible, enabled clickable with the text \"play\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TapText(c.text), c.error);
    EXPECT_FALSE(host->RunScript("wait 0.1\ntap-text Twin\n", &error));
    EXPECT_EQ(error, "line 2: 2 visible, enabled clickables with the text \"Twin\"");
    // Still the two clicks from the first script: an ambiguous or refused tap must not click
    // anything, not even the first Twin.
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(LayerInspectorTest, AMessageBoxHidesTheClickablesBeneathIt) {
    ASSERT_TRUE(Launch(640, 960));
    Show()->AddButton("Play", 0.5, 0.5);
    Ptr<KivTest::TextBox> box = new KivTest::TextBox(Window());
    box->SetMessage(Ptr<Kiv::Str>(Kiv::Str::Create("Saved.")), nullptr, nullptr, 2);
    box->AddButton(Ptr<Kiv::Str>(Kiv::Str::Create("OK")), nullptr);
    ASSERT_TRUE(box->Show());
    host->Advance(0.5);

    EXPECT_EQ(TapText("Play"), "no visible, enabled clickable with the text \"Play\"");
    const auto plays = WithText("Play");
    ASSERT_FALSE(plays.empty()) << "still listed beneath the box";
    EXPECT_FALSE(plays.back().clickable);
    const auto layers = host->ShownLayers();
    // Looks in the snapshot taken just above and accepts only the hit area, because the label with
    // the same text comes earlier and is never clickable.
    const auto at = [&layers](const std::string& text) {
        return std::find_if(layers.begin(), layers.end(), [&text](const HostBridge::ShownLayer& l) {
            return l.text == text && l.className == "Clickable";
        });
    };
    ASSERT_NE(at("OK"), layers.end());
    EXPECT_TRUE(at("OK")->clickable);
    // Both iterators belong to the same list, so the greater one stands later in it. If Play were
    // missing, at would return the end and the check would fail.
    EXPECT_GT(at("OK"), at("Play")) << "the box comes after the screen";
    EXPECT_EQ(TapText("OK"), "ok");
    // Gives the box time to close; only then does the same tap on Play that was refused above
    // succeed.
    host->Advance(1.0);
    EXPECT_FALSE(Window()->IsPopupActive());
    EXPECT_EQ(TapText("Play"), "ok");
    host->Advance(0.2);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

}  // namespace
