// The game's home screen and the root of its navigation history: the logo with its drops and twinkles, the
// four main buttons, the statistics and info buttons, the rating request after enough new wins, and the
// news arrow that opens the news box of the maker's other games.
#pragma once

#include "KIV_AppNavigationScene.h"
#include "KIV_Button.h"
#include "KIV_NewsData.h"
#include "KIV_NewsDownloader.h"
#include "KIV_Ptr.h"
#include "KIV_SequentialAction.h"
#include "KIV_Sprite.h"

namespace Tintwell {

class HomeScene : public AppNavigationScene {
public:
    static constexpr int METHOD_RATE = 1000;
    static constexpr int METHOD_OPTIONS = 1010;
    static constexpr int METHOD_HELP = 1016;
    static constexpr int METHOD_PLAY = 1030;
    static constexpr int METHOD_MORE_GAMES = 1031;
    static constexpr int METHOD_STATS = 1034;
    static constexpr int METHOD_INFO = 1035;
    static constexpr int METHOD_NEWS_DOWNLOAD = 1038;
    static constexpr int METHOD_NEWS_REMIND_LATER = 1039;
    static constexpr int METHOD_NEWS_CANCEL = 1040;
    static constexpr int NEWS_ARROW_Z = 1000;
    static constexpr int NO_NEWS_SOURCE = -1;

    explicit HomeScene(Kiv::Visual* parent);

    // --- Scene ---
    void OnSceneInit() override;
    void OnSceneUpdateLayout() override;
    void OnScenePrepareContent(Kiv::SceneAppearance* appearance, bool showing) override;
    void OnSceneAppeared() override;
    void OnSceneFrame(double seconds) override;
    void OnSceneDisappearing() override;
    bool OnSingleTouchBegin(Kiv::SingleTouchEvent* event) override;
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override;

    // --- What is on screen ---
    Kiv::Sprite* GetLogo() const { return logo; }
    Kiv::Sprite* GetLogoDrops() const { return logoDrops; }
    Kiv::Button* GetPlayButton() const { return play; }
    Kiv::Button* GetOptionsButton() const { return options; }
    Kiv::Button* GetMoreGamesButton() const { return moreGames; }
    Kiv::Button* GetHelpButton() const { return help; }
    Kiv::Button* GetStatisticsButton() const { return statistics; }
    Kiv::Button* GetInfoButton() const { return info; }
    // The arrow while it offers news; null otherwise.
    Kiv::Sprite* GetNewsArrow() const { return newsArrow; }
    Kiv::NewsData* GetNews() const { return news; }
    int GetNewsSource() const { return newsSource; }

private:
    // --- Buttons ---
    void OnPlay();
    void OnOptions();
    void OnMoreGames();
    void OnHelp();
    void OnStats();
    void OnInfo();
    void OnNewsDownload();
    void OnNewsRemindLater();
    void OnNewsCancel();

    // --- Layout ---
    void LayoutLogo(double width, double indent);
    // Answers the height given to the main buttons.
    double LayoutMainButtons(double* gap);
    void LayoutIconRow(double buttonHeight, double gap);
    void LayoutIconColumn(double buttonHeight);
    void LayoutTwinkles();

    // --- Notices ---
    // Answers whether the settings changed.
    bool OfferRating();
    void ShowRatingRequest(Kiv::Str* text);
    bool OfferNews();
    void ShowNewsArrow();
    void PlaceNewsArrow();
    void OpenNews();
    void ShowNewsBox();
    void DeleteNews();
    static Kiv::NewsDownloader* Downloader(int source);

    void StartTwinkle(int index);

    Kiv::Ptr<Kiv::Sprite> logo;
    Kiv::Ptr<Kiv::Sprite> logoDrops;
    Kiv::Ptr<Kiv::Button> play;
    Kiv::Ptr<Kiv::Button> options;
    Kiv::Ptr<Kiv::Button> moreGames;
    Kiv::Ptr<Kiv::Button> help;
    Kiv::Ptr<Kiv::Button> statistics;
    Kiv::Ptr<Kiv::Button> info;
    Kiv::Ptr<Kiv::Sprite> twinkles[2];
    Kiv::Ptr<Kiv::SequentialAction> twinkleActions[2];
    Kiv::Ptr<Kiv::Sprite> newsArrow;
    Kiv::Ptr<Kiv::Action> newsArrowAction;
    Kiv::Ptr<Kiv::NewsData> news;
    int newsSource = NO_NEWS_SOURCE;
};

}  // namespace Tintwell
