// A column of rows in a scroller on the real backends, drawn by the headless renderer with the shipped art:
// dragged down past its top and let go, drawn halfway through the bounce back, at two resolution classes,
// and compared with golden pictures within a tolerance (written to <build>/screenshots/ for looking at).
// The same list answers the host's wheel and a drag with the mouse.
#include <cstdlib>

#include "BackendTestSupport.h"
#include "GoldenPicture.h"
#include "KIV_DemoController.h"
#include "KIV_Scroller.h"
#include "KIV_Solid.h"
#include "KIV_SplittedSprite.h"
#include "KIV_Sprite.h"
#include "KIV_VertLayout.h"
#include "KIV_Window.h"

using namespace Kiv;

namespace KivTest {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr int ROWS = 12;

// The kernel has one window, made by the demo controller at launch: its screen is taken away so that the
// test's layers are all that is drawn and touched.
Window* EmptiedDemoWindow() {
    auto* demo = dynamic_cast<Tintwell::DemoController*>(kernelApp->GetController());
    KIV_ASSERT(demo != nullptr && demo->GetWindow() != nullptr);
    Window* window = demo->GetWindow();
    while (window->GetLayerCount() > 0)
        window->RemoveLayer(window->GetLayerAt(0));
    return window;
}

struct ShotSize {
    int width, height;
};

class ScrollerOnBackendTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        shipped = fs::path(KIV_BINARY_DIR) / "assets";
        if (!fs::exists(shipped / "640x960.imglist"))
            GTEST_SKIP() << "the resource folder is not assembled here";
    }
    void TearDown() override {
        list = nullptr;
        scroller = nullptr;
        window = nullptr;
        BackendTest::TearDown();
    }

    void LaunchAt(ShotSize size) {
        host = std::make_unique<Tintwell::HeadlessHost>();
        Tintwell::HostOptions options;
        options.width = size.width;
        options.height = size.height;
        options.assetsDir = shipped.string();
        options.dataDir = (root / "data").string();
        options.lang = "en";
        options.seed = 7;
        ASSERT_TRUE(host->Launch(options, std::make_unique<KernelApp>()));
        window = EmptiedDemoWindow();
    }
    static Ptr<Str> S(const char* text) { return Str::Create(text); }

    // A backdrop and, over it, a scroller of the whole window with a column of panel rows, each with a
    // level picture at the left and a coloured bar.
    void BuildList() {
        const double w = window->GetWidth();
        Ptr<Sprite> backdrop = Sprite::Create(window, S("bk"));
        window->AddLayer(backdrop, 0);
        scroller = new Scroller(window);
        backdrop->AddLayer(scroller, 1);
        scroller->SetBounds(0, 0, w, window->GetHeight());
        list = new VertLayout(window);
        const char* pictures[] = {"puzzle_solved_3star", "puzzle_solved_2star", "puzzle_solved_1star",
                                  "puzzle_unsolved", "puzzle_locked"};
        const int colours[][3] = {
            {230, 60, 40}, {250, 190, 30}, {60, 170, 70}, {40, 120, 220}, {150, 70, 190}};
        const double rowH = w * 0.17;
        for (int i = 0; i < ROWS; ++i) {
            Ptr<SplittedSprite> row =
                SplittedSprite::Create(window, S(i == 0 ? "whitepanel_header" : "whitepanel_normal"));
            list->AddLayer(row, i);
            row->SetSize(w * 0.86, rowH);
            row->SetHorizontalParentAlignment(Layer::ALIGN_CENTER);
            row->SetVertMargin(w / 60);
            Ptr<Sprite> picture = Sprite::Create(window, S(pictures[i % 5]));
            row->AddLayer(picture, 1);
            picture->SetBounds(rowH * 0.15, rowH * 0.15, rowH * 0.7, rowH * 0.7);
            Ptr<Solid> bar = Solid::Create(
                window, Ptr<Color>(new Color(colours[i % 5][0], colours[i % 5][1], colours[i % 5][2])));
            row->AddLayer(bar, 1);
            bar->SetBounds(rowH, rowH * 0.4, w * 0.86 - rowH * 1.3, rowH * 0.2);
        }
        list->SetOptimalSize(w);
        scroller->SetContent(list);
    }

    fs::path shipped;
    Ptr<Window> window;
    Ptr<Scroller> scroller;
    Ptr<VertLayout> list;
};

class ScrollerScreenshotTest : public ScrollerOnBackendTest,
                               public ::testing::WithParamInterface<ShotSize> {};

TEST_P(ScrollerScreenshotTest, AColumnHalfwayThroughItsBounceMatchesTheGolden) {
    const ShotSize size = GetParam();
    LaunchAt(size);
    BuildList();
    // Down from a third of the way, well past the top, then a rest so that nothing flicks.
    const float x = static_cast<float>(size.width) / 2;
    const float from = static_cast<float>(size.height) / 3;
    host->TouchDown(x, from);
    for (int i = 1; i <= 20; ++i) {
        host->Advance(FRAME);
        host->TouchMove(x, from + static_cast<float>(size.height) * 0.02f * static_cast<float>(i));
    }
    host->Advance(0.2);
    EXPECT_NEAR(list->GetTop(), scroller->GetBounce(), 1e-9) << "held at the bounce";
    host->TouchUp();
    host->Advance(Scroller::SETTLE_SECONDS / 2);
    EXPECT_GT(list->GetTop(), 0) << "on its way back";
    EXPECT_LT(list->GetTop(), scroller->GetBounce());

    const std::string name =
        "scroller_bounce_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
    // Channels within 3, at most 0.5 % of the pixels off.
    KivTest::ExpectGolden(KivTest::Screenshot(name), "tests/widgets/golden", name, {3, 5});

    host->Advance(Scroller::SETTLE_SECONDS);
    EXPECT_NEAR(list->GetTop(), 0, 1e-9) << "back at the top";
}

INSTANTIATE_TEST_SUITE_P(TwoClasses, ScrollerScreenshotTest,
                         ::testing::Values(ShotSize{640, 960}, ShotSize{320, 480}),
                         [](const ::testing::TestParamInfo<ShotSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// Through the engine and the kernel's input layer: the wheel under the pointer, then a drag with the mouse.
TEST_F(ScrollerOnBackendTest, TheHostsWheelAndAMouseDragScrollTheListUnderThePointer) {
    LaunchAt({640, 960});
    BuildList();
    host->Wheel(320, 480, 0, 2);
    EXPECT_NEAR(list->GetTop(), -160, 1e-9) << "two steps of 80 down";
    host->Wheel(320, 480, 0, -0.5f);
    EXPECT_NEAR(list->GetTop(), -120, 1e-9) << "half a step back up";
    host->Advance(Scroller::SETTLE_SECONDS);

    host->TouchDown(320, 600);
    for (int i = 1; i <= 20; ++i) {
        host->Advance(FRAME);
        host->TouchMove(320, 600 - 10.0f * static_cast<float>(i));
    }
    host->Advance(0.2);
    host->TouchUp();
    host->Advance(Scroller::SETTLE_SECONDS);
    EXPECT_NEAR(list->GetTop(), -120 - 190, 1e-9) << "200 up, less the first 10 within the enter offset";
}

}  // namespace
}  // namespace KivTest
