// The completion celebrations in the game's main window with the shipped art: a win recorded through the
// scoring rules sets the pack-completion report, the play screen's call opens the pack celebration, and
// each touch leads to the next celebration that is due or back to the pack list; a touch or the back key
// during the appearance closes at once. Drawn mid-animation in portrait and landscape, in English and in
// German, compared with golden pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GoldenPicture.h"
#include "HeadlessHost.h"
#include "HeadlessKernel.h"
#include "KIV_AppConst.h"
#include "KIV_AppController.h"
#include "KIV_Config.h"
#include "KIV_HomeScene.h"
#include "KIV_KernelApp.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_LocalStr.h"
#include "KIV_MainWindow.h"
#include "KIV_PackageCompletedScene.h"
#include "KIV_PackageManager.h"
#include "KIV_PackagesCompletedScene.h"
#include "KIV_PackagesScene.h"
#include "KIV_PuzzleSolveInfo.h"
#include "KIV_StarsCompletedScene.h"
#include "KIV_WinScore.h"
#include "vorra/ParticleSystem.h"

namespace {

namespace fs = std::filesystem;
using namespace Kiv;
using namespace Tintwell;

// The particles may round apart between optimisation levels.
constexpr KivTest::Tolerance TOLERANCE{3, 5};
// The main window's transition lets a new screen arrive in 0.5 s; touches wait for it.
constexpr double ARRIVAL = 0.6;
constexpr double FRAME = 1.0 / 60;

// Where the player leaves a level: a screen of its own at the root of the history.
class LevelScreen : public AppNavigationScene {
public:
    explicit LevelScreen(Visual* parent) : AppNavigationScene(parent) {
        InitializeNavigation(Ptr<ClassFactory>(new LayerClassFactory<LevelScreen>()));
    }
};

// What each screen is called in the cases below.
std::string Kind(Scene* scene) {
    if (dynamic_cast<PackageCompletedScene*>(scene)) return "pack";
    if (dynamic_cast<PackagesCompletedScene*>(scene)) return "all packs";
    if (dynamic_cast<StarsCompletedScene*>(scene)) return "all stars";
    if (dynamic_cast<HomeScene*>(scene)) return "home";
    if (dynamic_cast<PackagesScene*>(scene)) return "pack list";
    if (dynamic_cast<LevelScreen*>(scene)) return "level";
    return "other";
}

Package* Pack(const char* name) {
    return PackageManager::Shared()->FindPackage(Ptr<Str>(Str::Create(name)));
}

void Solve(Package* pack, int level, int stars) {
    pack->SetPuzzleSolveInfo(level, stars, Ptr<PuzzleSolveInfo>(new PuzzleSolveInfo(0, 10)));
}

// Every level of every pack with three stars, but those of pack `except`.
void SolveAllPacksBut(const char* except) {
    for (int p = 0; p < PackageManager::Shared()->GetPackageCount(); p++) {
        Package* pack = PackageManager::Shared()->GetPackage(p);
        if (pack->GetName()->GetString() == except) continue;
        for (int i = 0; i < pack->GetCount(); i++)
            Solve(pack, i, 3);
    }
}

// Every level of the pack with three stars but the last, which stays unsolved, and level 0 with `first`.
void SolveAllButLast(Package* pack, int first) {
    for (int i = 0; i + 1 < pack->GetCount(); i++)
        Solve(pack, i, i == 0 ? first : 3);
}

class CelebrationSceneTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (host) host->Quit();
        host.reset();
        if (!data.empty()) fs::remove_all(data);
    }

    void Launch(int width, int height, const char* language = "en") {
        if (!fs::exists(KivTest::ShippedAssets() / "640x960.imglist"))
            GTEST_SKIP() << "the resource folder is not assembled here";
        data = KivTest::FreshDataFolder("kiv-celebration");
        host = std::make_unique<HeadlessHost>();
        HostOptions options = KivTest::HeadlessOptions(width, height, KivTest::ShippedAssets(), data);
        options.lang = language;
        // The language table of an earlier launch in this process would stand for up to its check interval.
        LocalStr::_ResetState();
        ASSERT_TRUE(KivTest::LaunchKernel(*host, options));
        for (int frame = 0; frame < 120 && Kind(Shown()) != "home"; frame++)
            host->Advance(FRAME);
        ASSERT_EQ(Kind(Shown()), "home");
        // The same particles in every run, whichever tests ran before in this process.
        vorra::ParticleSystem::SetSeedBase(1);
        MainWindow::Shared()->ShowScene(Ptr<AppNavigationScene>(new LevelScreen(MainWindow::Shared())));
        host->Advance(ARRIVAL);
        ASSERT_EQ(Kind(Shown()), "level");
    }

    static Scene* Shown() { return MainWindow::Shared()->GetScene(); }
    static AppNavigationScene* ShownApp() { return MainWindow::Shared()->GetAppScene(); }

    // The win as the play screen records it: in the solution's length for three stars, one more for two.
    Puzzle* Win(Package* pack, int level, int stars) {
        won = pack->LoadPuzzle(level);
        WinScore::Record(won, won->GetSolutionCount() + 3 - stars, 30.9, false);
        return won;
    }

    // The player leaves the level: the celebration opens and arrives.
    void Leave() {
        ASSERT_TRUE(Report());
        host->Advance(ARRIVAL);
    }

    // Touches each shown screen in the middle once it has arrived; the kinds seen, the first included.
    std::vector<std::string> TouchThrough() {
        std::vector<std::string> seen{Kind(Shown())};
        while (seen.size() < 6 && dynamic_cast<CelebrationScene*>(Shown())) {
            host->Tap(MainWindow::Shared()->GetWidth() / 2, MainWindow::Shared()->GetHeight() / 2);
            seen.push_back(Kind(Shown()));
            host->Advance(ARRIVAL);
        }
        return seen;
    }

    // Whether the sound player was called so since the celebration opened.
    bool SoundCalled(const std::string& call) const {
        const std::vector<std::string>& made = host->Sounds();
        for (size_t i = soundsBefore; i < made.size(); i++)
            if (made[i].starts_with(call)) return true;
        return false;
    }
    bool Report() {
        soundsBefore = host->Sounds().size();
        return PackageCompletedScene::Report(ShownApp(), won);
    }

    fs::path data;
    std::unique_ptr<HeadlessHost> host;
    Ptr<Puzzle> won;
    size_t soundsBefore = 0;
};

TEST_F(CelebrationSceneTest, WinsOpenTheCelebrationsDueInTheirOrderAndEachTouchLeadsOnToThePackList) {
    struct Case {
        const char* what;
        void (*prepare)();
        const char* pack;
        int level;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {
        {"the last level of a pack that lacks stars",
         [] { SolveAllButLast(Pack("LULA"), 2); },
         "LULA",
         -1,
         {"pack", "pack list"}},
        {"the last unsolved level of all packs, in a pack that lacks stars",
         [] {
             SolveAllPacksBut("LULA");
             SolveAllButLast(Pack("LULA"), 2);
         },
         "LULA",
         -1,
         {"pack", "all packs", "pack list"}},
        {"the last unsolved level of all packs, in a pack with every star while another lacks some",
         [] {
             SolveAllPacksBut("LULA");
             Solve(Pack("PEMBINA"), 0, 2);
             SolveAllButLast(Pack("LULA"), 3);
         },
         "LULA",
         -1,
         {"pack", "pack list"}},
        {"the last missing star of all packs",
         [] {
             SolveAllPacksBut("LULA");
             SolveAllButLast(Pack("LULA"), 2);
             Solve(Pack("LULA"), Pack("LULA")->GetCount() - 1, 3);
         },
         "LULA",
         0,
         {"pack", "all stars", "pack list"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Launch(640, 960);
        c.prepare();
        Package* pack = Pack(c.pack);
        Win(pack, c.level < 0 ? pack->GetCount() - 1 : c.level, 3);
        ASSERT_TRUE(Config::Shared()->GetReportPackage()->Equals(pack->GetName()));
        Leave();
        EXPECT_EQ(Config::Shared()->GetReportPackage()->GetLength(), 0) << "celebrated once";
        EXPECT_EQ(TouchThrough(), c.kinds);
        // The history is the home screen and the pack list.
        EXPECT_EQ(NavigationScene::GetHistoryLength(), 2);
        host->Back();
        host->Advance(ARRIVAL);
        EXPECT_EQ(Kind(Shown()), "home");
        TearDown();
    }
}

// The debug flags show the later celebrations whatever the progress: the all-packs flag after any pack, the
// all-stars flag after a pack with every star or after the all-packs celebration.
TEST_F(CelebrationSceneTest, TheDebugFlagsForceTheLaterCelebrations) {
    struct Case {
        bool allPackages, allStars;
        int first;  // stars of the pack's level 0
        std::vector<std::string> kinds;
    };
    const Case cases[] = {
        {true, false, 3, {"pack", "all packs", "pack list"}},
        {false, true, 3, {"pack", "all stars", "pack list"}},
        {false, true, 2, {"pack", "pack list"}},
        {true, true, 2, {"pack", "all packs", "all stars", "pack list"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.allPackages) + std::to_string(c.allStars) + std::to_string(c.first));
        Launch(640, 960);
        AppConst::FORCE_ALLPACKAGES_COMPLETED = c.allPackages;
        AppConst::FORCE_ALLSTARS_EARNED = c.allStars;
        Package* pack = Pack("LULA");
        SolveAllButLast(pack, c.first);
        Win(pack, pack->GetCount() - 1, 3);
        Leave();
        const std::vector<std::string> kinds = TouchThrough();
        AppConst::FORCE_ALLPACKAGES_COMPLETED = false;
        AppConst::FORCE_ALLSTARS_EARNED = false;
        EXPECT_EQ(kinds, c.kinds);
        TearDown();
    }
}

TEST_F(CelebrationSceneTest, TheReportOpensOnlyTheCelebrationOfTheLevelsOwnPackAndOnlyOnce) {
    Launch(640, 960);
    SolveAllButLast(Pack("LULA"), 3);
    Win(Pack("LULA"), Pack("LULA")->GetCount() - 1, 3);
    Ptr<Puzzle> lula = won;
    EXPECT_FALSE(PackageCompletedScene::Report(ShownApp(), Ptr<Puzzle>(Pack("PEMBINA")->LoadPuzzle(0))));
    EXPECT_EQ(Kind(Shown()), "level");
    EXPECT_TRUE(Config::Shared()->GetReportPackage()->Equals(Pack("LULA")->GetName())) << "still pending";

    EXPECT_TRUE(Report());
    EXPECT_TRUE(SoundCalled("StopMusic"));
    EXPECT_TRUE(SoundCalled("PreloadMusic bk_menu"));
    host->Advance(ARRIVAL);
    ASSERT_EQ(Kind(Shown()), "pack");
    EXPECT_EQ(PackageCompletedScene::GetPackage(), Pack("LULA"));
    auto* scene = dynamic_cast<PackageCompletedScene*>(Shown());
    EXPECT_FALSE(PackageCompletedScene::Report(scene, lula)) << "the report was cleared";
}

// A pack won with every star says so and counts them; one won with stars missing counts its levels and asks
// for more.
TEST_F(CelebrationSceneTest, ThePackCelebrationShowsTheStarsEarnedOrTheLevelCountAndAHint) {
    for (int first : {3, 2}) {
        SCOPED_TRACE(first);
        Launch(640, 960);
        Package* pack = Pack("LULA");
        SolveAllButLast(pack, first);
        Win(pack, pack->GetCount() - 1, 3);
        Leave();
        auto* scene = dynamic_cast<PackageCompletedScene*>(Shown());
        ASSERT_NE(scene, nullptr);
        const std::string levels = std::to_string(pack->GetCount());
        const std::string stars = std::to_string(pack->GetTotalStarCount());
        EXPECT_EQ(scene->IsAllStars(), first == 3);
        EXPECT_EQ(scene->GetNameLabel()->GetText()->GetString(), "Lula");
        if (first == 3) {
            EXPECT_EQ(scene->GetCompletionLabel()->GetText()->GetString(), "All stars collected!");
            // The star picture stands before the count.
            EXPECT_EQ(scene->GetStarsLabel()->GetText()->GetString(), " " + stars + "/" + stars);
        } else {
            EXPECT_EQ(scene->GetCompletionLabel()->GetText()->GetString(),
                      levels + "/" + levels + "\nPackage completed!");
            EXPECT_EQ(scene->GetStarsLabel()->GetText()->GetString(), "Try to get more stars!");
        }
        TearDown();
    }
}

// The elements arrive one after another, the particles following them; the menu music comes last.
TEST_F(CelebrationSceneTest, TheElementsAppearOneAfterAnotherAndTheMenuMusicStartsAtTheEnd) {
    Launch(640, 960);
    Package* pack = Pack("LULA");
    SolveAllButLast(pack, 2);
    Win(pack, pack->GetCount() - 1, 3);
    ASSERT_TRUE(Report());
    auto* scene = dynamic_cast<PackageCompletedScene*>(Shown());
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->GetBalls()->IsVisible());
    host->Advance(ARRIVAL);
    ASSERT_NE(scene->GetParticles(), nullptr);
    EXPECT_TRUE(scene->GetBalls()->IsVisible());
    EXPECT_TRUE(scene->GetNameLabel()->IsVisible());
    EXPECT_FALSE(scene->GetCompletionLabel()->IsVisible());
    EXPECT_DOUBLE_EQ(scene->GetParticles()->GetSourceY(), scene->GetBalls()->GetCenterY());
    host->Advance(0.3);
    EXPECT_TRUE(scene->GetCompletionLabel()->IsVisible());
    EXPECT_FALSE(scene->GetStarsLabel()->IsVisible());
    EXPECT_DOUBLE_EQ(scene->GetParticles()->GetSourceY(), scene->GetCompletionLabel()->GetCenterY());
    host->Advance(0.3);
    EXPECT_TRUE(scene->GetStarsLabel()->IsVisible());
    EXPECT_DOUBLE_EQ(scene->GetParticles()->GetSourceY(), scene->GetStarsLabel()->GetCenterY());
    EXPECT_FALSE(SoundCalled("PlayMusic bk_menu"));
    EXPECT_TRUE(scene->GetParticles()->IsParticlesActive());
    host->Advance(1.0);
    EXPECT_TRUE(SoundCalled("PlayMusic bk_menu"));
    EXPECT_TRUE(SoundCalled("PlayEffect levelcomplete"));

    // Turned, the celebration is laid out anew and the particles stay on their element.
    kernelApp->SetOrientation(3);
    host->Advance(ARRIVAL);
    ASSERT_EQ(scene->GetWidth(), 960);
    EXPECT_DOUBLE_EQ(scene->GetStarsLabel()->GetCenterX(), 480);
    EXPECT_DOUBLE_EQ(scene->GetBalls()->GetCenterX(), 480);
    EXPECT_DOUBLE_EQ(scene->GetParticles()->GetSourceY(), scene->GetStarsLabel()->GetCenterY());
    EXPECT_LT(scene->GetStarsLabel()->GetBottom(), 640);
}

// A celebration closed before its sequence ends leaves as one that ran to its end, the menu music on; the
// particles go with it.
TEST_F(CelebrationSceneTest, ATouchOrTheBackKeyDuringTheAppearanceClosesAtOnce) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "touch");
        Launch(640, 960);
        Package* pack = Pack("LULA");
        SolveAllButLast(pack, 2);
        Win(pack, pack->GetCount() - 1, 3);
        Leave();
        Ptr<PackageCompletedScene> scene = dynamic_cast<PackageCompletedScene*>(Shown());
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(scene->GetStarsLabel()->IsVisible());
        if (back) {
            host->Back();
        } else {
            host->Tap(100, 100);
        }
        EXPECT_EQ(Kind(Shown()), "pack list");
        EXPECT_EQ(scene->GetParticles(), nullptr);
        EXPECT_TRUE(SoundCalled("PlayMusic bk_menu"));
        EXPECT_TRUE(MainWindow::Shared()->GetBackgroundName()->Equals(AppConst::IMAGE_BK));
        scene = nullptr;
        TearDown();
    }
}

// The elements of the shown celebration from top to bottom (the ribbon lies across the trophy).
std::vector<Layer*> Elements(Scene* scene) {
    if (auto* pack = dynamic_cast<PackageCompletedScene*>(scene))
        return {pack->GetBalls(), pack->GetNameLabel(), pack->GetCompletionLabel(), pack->GetStarsLabel()};
    if (auto* packs = dynamic_cast<PackagesCompletedScene*>(scene))
        return {packs->GetBody(), packs->GetTitle(), packs->GetHint()};
    if (auto* stars = dynamic_cast<StarsCompletedScene*>(scene))
        return {stars->GetPicture(), stars->GetTitle(), stars->GetPraise()};
    return {};
}

// In every shape of window each celebration keeps its elements on screen, one below the other.
TEST_F(CelebrationSceneTest, EveryCelebrationKeepsItsElementsInsideWindowsOfEveryShape) {
    struct Shape {
        const char* name;
        int width, height;
    };
    const Shape shapes[] = {
        {"wide", 1280, 520}, {"smallest", 320, 320}, {"tall", 360, 1000}, {"square", 700, 700}};
    Launch(640, 960);
    AppConst::FORCE_ALLPACKAGES_COMPLETED = true;
    AppConst::FORCE_ALLSTARS_EARNED = true;
    Package* pack = Pack("LULA");
    SolveAllButLast(pack, 2);
    Win(pack, pack->GetCount() - 1, 3);
    Leave();
    for (const char* kind : {"pack", "all packs", "all stars"}) {
        ASSERT_EQ(Kind(Shown()), kind);
        host->Advance(2.0);
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(std::string(kind) + " in the " + shape.name + " window");
            host->Resize(shape.width, shape.height);
            host->Advance(ARRIVAL);
            ASSERT_EQ(Shown()->GetWidth(), shape.width);
            double bottom = 0;
            for (Layer* layer : Elements(Shown())) {
                EXPECT_TRUE(layer->IsVisible());
                EXPECT_GE(layer->GetTop(), bottom - 0.5) << "below the one above";
                EXPECT_GE(layer->GetLeft(), -0.5);
                EXPECT_LE(layer->GetRight(), shape.width + 0.5);
                bottom = layer->GetBottom();
            }
            EXPECT_LE(bottom, shape.height + 0.5);
        }
        host->Resize(640, 960);
        host->Advance(ARRIVAL);
        host->Tap(10, 10);
    }
    AppConst::FORCE_ALLPACKAGES_COMPLETED = false;
    AppConst::FORCE_ALLSTARS_EARNED = false;
    EXPECT_EQ(Kind(Shown()), "pack list");
}

// Mid-animation: every element shown, the particles streaming, the balls flashing.
class CelebrationGoldenTest : public CelebrationSceneTest,
                              public ::testing::WithParamInterface<std::tuple<int, int, const char*>> {
protected:
    void Check(const char* what) {
        const auto [width, height, language] = GetParam();
        const std::string name = std::string(what) + "-" + std::to_string(width) + "x" +
                                 std::to_string(height) + "-" + language + ".png";
        KivTest::ExpectGolden(KivTest::Screenshot(name), "tests/screens/golden", name, TOLERANCE);
    }
    static bool Swollen(FlashingBalls* balls) {
        const double side = balls->GetHeight();
        for (int i = 0; i < balls->GetCount(); i++)
            if (balls->GetBall(i)->GetWidth() > 1.2 * side) return true;
        return false;
    }
    void LaunchParam() {
        const auto [width, height, language] = GetParam();
        Launch(width, height, language);
    }
};

TEST_P(CelebrationGoldenTest, PackageCompletedScene) {
    LaunchParam();
    Package* pack = Pack("LULA");
    SolveAllButLast(pack, 2);
    Win(pack, pack->GetCount() - 1, 3);
    Leave();
    // A ball swollen under the highlight.
    auto* scene = dynamic_cast<PackageCompletedScene*>(Shown());
    ASSERT_NE(scene, nullptr);
    FlashingBalls* balls = scene->GetBalls();
    for (double waited = 0; waited < 5 && !Swollen(balls); waited += FRAME)
        host->Advance(FRAME);
    ASSERT_TRUE(Swollen(balls));
    Check("PackageCompletedScene");
}

TEST_P(CelebrationGoldenTest, PackagesCompletedScene) {
    LaunchParam();
    SolveAllPacksBut("LULA");
    SolveAllButLast(Pack("LULA"), 2);
    Win(Pack("LULA"), Pack("LULA")->GetCount() - 1, 3);
    Leave();
    host->Tap(10, 10);
    ASSERT_EQ(Kind(Shown()), "all packs");
    host->Advance(ARRIVAL + 1.0);
    Check("PackagesCompletedScene");
}

TEST_P(CelebrationGoldenTest, StarsCompletedScene) {
    LaunchParam();
    SolveAllPacksBut("LULA");
    SolveAllButLast(Pack("LULA"), 2);
    Solve(Pack("LULA"), Pack("LULA")->GetCount() - 1, 3);
    Win(Pack("LULA"), 0, 3);
    Leave();
    host->Tap(10, 10);
    ASSERT_EQ(Kind(Shown()), "all stars");
    host->Advance(ARRIVAL + 1.0);
    Check("StarsCompletedScene");
}

INSTANTIATE_TEST_SUITE_P(PortraitLandscapeTwoLanguages, CelebrationGoldenTest,
                         ::testing::Values(std::make_tuple(640, 960, "en"), std::make_tuple(960, 640, "en"),
                                           std::make_tuple(640, 960, "de"), std::make_tuple(320, 480, "en")),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "x" +
                                    std::to_string(std::get<1>(info.param)) + "_" + std::get<2>(info.param);
                         });

}  // namespace
