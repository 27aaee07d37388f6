// The game's window resized in the headless host to every kind of shape: tall, wide, square, the smallest
// window and a very large one. Each size takes the path of a turn of the device: the screen metrics follow,
// the screen is laid out for its new shape, and every visible clickable lies inside the window, also with a
// message box in the middle of its appearance, with a change of screen in the middle of its transition, and
// on the game's own screen.
#include <gtest/gtest.h>

#include <string>

#include "KIV_AppearanceSceneTransition.h"
#include "KIV_HostBridge.h"
#include "KIV_MessageBox.h"
#include "TestScreenSupport.h"

namespace {

using Kiv::HostBridge;
using Kiv::Ptr;

struct WindowSize {
    const char* name;
    int width;
    int height;
};

const WindowSize SIZES[] = {
    {"tall", 360, 1000},    {"wide", 1280, 520},   {"square", 700, 700},
    {"smallest", 320, 320}, {"large", 2560, 3840},
};

class TwoButtonBox : public Kiv::MessageBox {
public:
    using MessageBox::MessageBox;
    Kiv::Button* CreateButton(int, Kiv::Image*, Kiv::Str* text) override {
        auto* button = new Kiv::Button(this);
        button->SetText(text);
        button->SetOptimalSize(button->GetOptimalWidth(0), button->GetOptimalHeight(0));
        return button;
    }
};

class WindowResizeTest : public KivTest::TestScreenFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    // Every visible clickable lies inside the window; answers how many there are.
    int ExpectClickablesInside() {
        const WindowSize& size = GetParam();
        int count = 0;
        for (const HostBridge::ShownLayer& layer : host->ShownLayers()) {
            if (!layer.clickable) continue;
            ++count;
            EXPECT_GE(layer.left, 0) << size.name << " " << layer.text;
            EXPECT_GE(layer.top, 0) << size.name << " " << layer.text;
            EXPECT_LE(layer.left + layer.width, size.width + 0.5) << size.name << " " << layer.text;
            EXPECT_LE(layer.top + layer.height, size.height + 0.5) << size.name << " " << layer.text;
        }
        return count;
    }
    void ExpectTheWindowFollowed() {
        const WindowSize& size = GetParam();
        EXPECT_EQ(Window()->GetWidth(), size.width);
        EXPECT_EQ(Window()->GetHeight(), size.height);
        EXPECT_DOUBLE_EQ(Window()->GetScene()->GetScreenBase(), (size.width + size.height) / 2.0);
        EXPECT_EQ(Window()->GetScene()->GetWidth(), size.width);
        EXPECT_EQ(Window()->GetScene()->GetHeight(), size.height);
    }
};

TEST_P(WindowResizeTest, AScreenAndAnAppearingMessageBoxFollowTheNewShape) {
    ASSERT_TRUE(Launch(640, 960));
    KivTest::TestScreen* shown = Show();
    const char* texts[] = {"Top left", "Top right", "Middle", "Bottom left", "Bottom right"};
    const double places[][2] = {{0.1, 0.05}, {0.9, 0.05}, {0.5, 0.5}, {0.1, 0.95}, {0.9, 0.95}};
    for (int i = 0; i < 5; ++i)
        shown->AddButton(texts[i], places[i][0], places[i][1]);
    Ptr<TwoButtonBox> box = new TwoButtonBox(Window());
    box->SetMessage(Ptr<Kiv::Str>(Kiv::Str::Create("Start a new game? The game in progress is lost.")),
                    nullptr, nullptr, 2);
    box->AddButton(Ptr<Kiv::Str>(Kiv::Str::Create("New Game")), nullptr);
    box->AddButton(Ptr<Kiv::Str>(Kiv::Str::Create("Cancel")), nullptr);
    ASSERT_TRUE(box->Show());
    host->Advance(0.05);

    const WindowSize& size = GetParam();
    host->Resize(size.width, size.height);
    host->Advance(1.0);
    ExpectTheWindowFollowed();
    EXPECT_EQ(shown->IsPortrait(), size.height > size.width);
    EXPECT_EQ(ExpectClickablesInside(), 2) << "the box's two buttons; the screen lies beneath it";

    std::string error;
    ASSERT_TRUE(host->TapText("Cancel", &error)) << error;
    host->Advance(1.0);
    EXPECT_FALSE(Window()->IsPopupActive());
    EXPECT_EQ(ExpectClickablesInside(), 5);
}

TEST_P(WindowResizeTest, AChangeOfScreenInTheMiddleOfItsTransitionEndsOnTheNewShape) {
    ASSERT_TRUE(Launch(640, 960));
    Show()->AddButton("Leaving", 0.5, 0.5);
    Ptr<KivTest::TestScreen> next = new KivTest::TestScreen(Window(), &clicks);
    Window()->SetScene(next, Ptr<Kiv::AppearanceSceneTransition>(new Kiv::AppearanceSceneTransition()));
    next->AddButton("Stay", 0.2, 0.8);
    next->AddButton("Go", 0.8, 0.8);
    host->Advance(0.1);

    const WindowSize& size = GetParam();
    host->Resize(size.width, size.height);
    host->Advance(2.0);
    ExpectTheWindowFollowed();
    EXPECT_EQ(Window()->GetScene(), next.Get());
    EXPECT_EQ(ExpectClickablesInside(), 2) << "the arriving screen's buttons, the leaving one gone";
    std::string error;
    EXPECT_TRUE(host->TapText("Go", &error)) << error;
    host->Advance(0.2);
    EXPECT_EQ(clicks, std::vector<std::string>{"Go"});
}

TEST_P(WindowResizeTest, TheGamesOwnScreenFollowsTheNewShape) {
    ASSERT_TRUE(Launch(640, 960));
    const WindowSize& size = GetParam();
    host->Resize(size.width, size.height);
    host->Advance(1.0);
    ExpectTheWindowFollowed();
    ExpectClickablesInside();
    host->Resize(640, 960);
    host->Advance(1.0);
    EXPECT_EQ(Window()->GetScene()->GetWidth(), 640) << "and back";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowResizeTest, ::testing::ValuesIn(SIZES),
                         [](const ::testing::TestParamInfo<WindowSize>& info) { return info.param.name; });

}  // namespace
