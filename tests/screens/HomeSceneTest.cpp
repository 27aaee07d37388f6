// The home screen of the real game in the headless host: its two layouts (compared with golden pictures),
// where each button leads, the rating request after enough new wins, and the screen's answers to the
// touches beside its buttons.
#include <string>

#include "GoldenPicture.h"
#include "HomeScreenSupport.h"
#include "KIV_AboutScene.h"
#include "KIV_AppMessageBox.h"
#include "KIV_AppPlatform.h"
#include "KIV_ContinueGameScene.h"
#include "KIV_Device.h"
#include "KIV_HelpScene.h"
#include "KIV_MultiLabel.h"
#include "KIV_OptionScene.h"
#include "KIV_PackagesScene.h"
#include "KIV_StatisticScene.h"
#include "KIV_Window.h"

namespace {

const char* const GOLDEN = "tests/screens/golden";
// Channels within 2, at most 0.1 % of the pixels off.
constexpr KivTest::Tolerance TOLERANCE{2, 1};
constexpr int64_t HOUR = 3600;

class HomeSceneTest : public HomeScreenTest {
protected:
    static Kiv::Window* TheWindow() { return Tintwell::MainWindow::Shared(); }
    static Tintwell::AppMessageBox* Box() {
        return dynamic_cast<Tintwell::AppMessageBox*>(TheWindow()->GetPopup());
    }
};

TEST_F(HomeSceneTest, PortraitAndLandscapeMatchTheirGoldens) {
    for (const char* size : {"640x960", "960x640"}) {
        SCOPED_TRACE(size);
        const bool portrait = std::string(size) == "640x960";
        Launch(portrait ? 640 : 960, portrait ? 960 : 640);
        ReachHome();
        const std::string name = std::string("HomeScene-") + size + ".png";
        KivTest::ExpectGolden(KivTest::Screenshot(name), GOLDEN, name, TOLERANCE);
        host->Quit();
        host.reset();
    }
}

// The main buttons share one width and stand in a column under the logo's drops; with no social service
// statistics sits at the left edge and info at the right, on one line at the bottom in portrait.
TEST_F(HomeSceneTest, TheLayoutWithoutSocialButtonsPutsInfoAtTheRightEdge) {
    for (int portrait = 1; portrait >= 0; --portrait) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        Launch(portrait ? 640 : 960, portrait ? 960 : 640);
        ReachHome();
        Tintwell::HomeScene* home = Home();
        const double w = home->GetWidth();
        Kiv::Button* column[] = {home->GetPlayButton(), home->GetOptionsButton(), home->GetMoreGamesButton(),
                                 home->GetHelpButton()};
        EXPECT_GE(column[0]->GetWidth(), w / 2);
        EXPECT_GT(column[0]->GetTop(), home->GetLogoDrops()->GetBottom());
        for (int i = 1; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(column[i]->GetWidth(), column[0]->GetWidth());
            EXPECT_DOUBLE_EQ(column[i]->GetCenterX(), w / 2);
            EXPECT_GT(column[i]->GetTop(), column[i - 1]->GetBottom());
        }
        Kiv::Button* stats = home->GetStatisticsButton();
        Kiv::Button* info = home->GetInfoButton();
        const double edge = stats->GetLeft();
        EXPECT_GT(edge, 0);
        EXPECT_NEAR(info->GetRight(), w - edge, 1e-9);
        EXPECT_DOUBLE_EQ(info->GetCenterY(), stats->GetCenterY());
        EXPECT_LE(info->GetBottom(), home->GetHeight());
        if (portrait) {
            EXPECT_GT(info->GetTop(), column[3]->GetBottom());
        }
        host->Quit();
        host.reset();
    }
}

// The screen a button leads to.
template <class S>
bool Shows(Kiv::Scene* scene) {
    return dynamic_cast<S*>(scene) != nullptr;
}

// Every button answers, and the back key returns to a new home screen; More Games opens the maker's page.
TEST_F(HomeSceneTest, EveryButtonLeadsToItsScreenAndBackHome) {
    Launch(640, 960);
    ReachHome();
    const struct {
        const char* why;
        Kiv::Button* (Tintwell::HomeScene::*button)() const;
        bool (*shows)(Kiv::Scene*);
    } cases[] = {
        {"Play without a saved game: the pack list", &Tintwell::HomeScene::GetPlayButton,
         Shows<Tintwell::PackagesScene>},
        {"Options", &Tintwell::HomeScene::GetOptionsButton, Shows<Tintwell::OptionScene>},
        {"Help", &Tintwell::HomeScene::GetHelpButton, Shows<Tintwell::HelpScene>},
        {"statistics", &Tintwell::HomeScene::GetStatisticsButton, Shows<Tintwell::StatisticScene>},
        {"info: the about screen", &Tintwell::HomeScene::GetInfoButton, Shows<Tintwell::AboutScene>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TapOn((Home()->*c.button)());
        Settle();
        EXPECT_TRUE(c.shows(Shown()));
        host->Back();
        Settle();
        ASSERT_NE(Home(), nullptr);
        EXPECT_TRUE(Home()->IsRootScene());
    }
    TapOn(Home()->GetMoreGamesButton());
    Settle();
    ASSERT_EQ(host->OpenedUrls().size(), 1u);
    EXPECT_EQ(host->OpenedUrls()[0], "https://play.google.com/store/search?q=pub:Velmora");

    Settings()->SetCurGame(Kiv::Ptr<Tintwell::PuzzleWithState>(SavedGame()));
    TapOn(Home()->GetPlayButton());
    Settle();
    EXPECT_NE(dynamic_cast<Tintwell::ContinueGameScene*>(Shown()), nullptr) << "Play with a saved game";

    host->Back();
    Settle();
    TapOn(Home()->GetLogo());
    Settle();
    EXPECT_TRUE(Shows<Tintwell::AboutScene>(Shown())) << "the logo leads to the about screen";
}

// The texts follow the device's language whenever the home screen is built.
TEST_F(HomeSceneTest, TheButtonsAreTitledInTheDevicesLanguage) {
    Launch(640, 960);
    ReachHome();
    EXPECT_EQ(Home()->GetPlayButton()->GetText()->GetString(), "Play");
    host->SetLanguage("de");
    ShowHomeAgain();
    const char* const german[] = {"Spielen", "Optionen", "Mehr Spiele", "Hilfe"};
    Kiv::Button* buttons[] = {Home()->GetPlayButton(), Home()->GetOptionsButton(),
                              Home()->GetMoreGamesButton(), Home()->GetHelpButton()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(buttons[i]->GetText()->GetString(), german[i]);
}

// 15 levels solved, 5 at the last request a day and an hour ago, and a win since the resume: the request
// shows once with the store's text, and Rate! never asks again and opens the game's page.
TEST_F(HomeSceneTest, TheRatingRequestShowsOnceAfterTenNewWinsAndRateNeverAsksAgain) {
    Launch(640, 960);
    ReachHome();
    MarkSolved(15);
    Tintwell::Config* config = Settings();
    config->SetRateGameControl(Tintwell::AppPlatform::GetRateControl());
    config->SetRateGamePos(5);
    const int64_t now = Kiv::Device::GetTimeSecUTC();
    config->SetLastRateMsg(now - 25 * HOUR);
    App()->SetLevelCompleted();
    ShowHomeAgain();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetButtonCount(), 2);
    EXPECT_EQ(config->GetRateGamePos(), 15);
    EXPECT_GE(config->GetLastRateMsg(), now);
    KivTest::ExpectGolden(KivTest::Screenshot("HomeScene-rating-640x960.png"), GOLDEN,
                          "HomeScene-rating-640x960.png", TOLERANCE);

    Kiv::Button* rate = Box()->GetItem(0)->button;
    TapOn(rate);
    Settle();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(config->GetRateGamePos(), Tintwell::Config::RATEGAME_POS_RATED);
    ASSERT_EQ(host->OpenedUrls().size(), 1u);
    EXPECT_NE(host->OpenedUrls()[0].find("tintwell"), std::string::npos);

    MarkSolved(40);
    host->Clock().SetUtc(now + 10 * 86400);
    ShowHomeAgain();
    EXPECT_EQ(Box(), nullptr) << "a player who rated is not asked again";
}

// A player who rated is asked again only when the store's rating control changes: counting starts at that
// change, and the request ten wins later asks for an update of the rating.
TEST_F(HomeSceneTest, ANewRatingControlAsksAPlayerWhoRatedToUpdateTheRating) {
    Launch(640, 960);
    ReachHome();
    MarkSolved(12);
    Tintwell::Config* config = Settings();
    config->SetRateGameControl(Tintwell::AppPlatform::GetRateControl() + 1);
    config->SetRateGamePos(Tintwell::Config::RATEGAME_POS_RATED);
    config->SetLastRateMsg(Kiv::Device::GetTimeSecUTC() - 2 * 86400);
    App()->SetLevelCompleted();
    ShowHomeAgain();
    EXPECT_EQ(Box(), nullptr) << "no new win since the change";
    EXPECT_EQ(config->GetRateGameControl(), Tintwell::AppPlatform::GetRateControl());
    EXPECT_EQ(config->GetRateGamePos(), 12);
    EXPECT_TRUE(config->GetRateGameUpdate());

    MarkSolved(23);
    ShowHomeAgain();
    ASSERT_NE(Box(), nullptr);
    auto* message = dynamic_cast<Kiv::MultiLabel*>(Box()->GetMessageLabel());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetText()->GetString(),
              "Please support Tintwell by updating your rating for the current version of the game.");
}

TEST_F(HomeSceneTest, NoRequestWithoutAWinSinceTheResumeOrWithOnlyNineNewWins) {
    Launch(640, 960);
    ReachHome();
    MarkSolved(14);
    Tintwell::Config* config = Settings();
    config->SetRateGameControl(Tintwell::AppPlatform::GetRateControl());
    config->SetRateGamePos(5);
    config->SetLastRateMsg(Kiv::Device::GetTimeSecUTC() - 25 * HOUR);
    App()->SetLevelCompleted();
    ShowHomeAgain();
    EXPECT_EQ(Box(), nullptr) << "14 solved, 5 at the last request";
    MarkSolved(15);
    host->Background();
    host->Foreground();
    Settle();
    ShowHomeAgain();
    EXPECT_EQ(Box(), nullptr) << "no win since the resume";
    EXPECT_EQ(config->GetRateGamePos(), 5);
}

}  // namespace
