// The about screen: the game's title and version, the credits (the music, and the libraries and the font the
// program ships with, with their licences), a row of flashing balls and, where the device's store takes
// ratings, the request to rate the game with its "Rate!" button.
#pragma once

#include "KIV_AppNavigationScene.h"
#include "KIV_Button.h"
#include "KIV_FlashingBalls.h"
#include "KIV_MultiLabel.h"
#include "KIV_Ptr.h"
#include "KIV_Scroller.h"
#include "KIV_SplittedSprite.h"
#include "KIV_StyledText.h"
#include "KIV_VertLayout.h"

namespace Tintwell {

class AboutScene : public AppNavigationScene {
public:
    static constexpr int METHOD_RATE = 1000;
    static constexpr int METHOD_BACK = 1001;
    static constexpr const char* TITLE = "Tintwell";
    static constexpr double TITLE_FONT_SCALE = 2.0;
    // The version's baseline sits this far down the title.
    static constexpr double VERSION_BASELINE = 0.9;
    // The libraries and the font the program ships with, each with its licence (names, not translated).
    static constexpr const char* LIBRARY_CREDITS =
        "SDL2, SDL2_image, SDL2_mixer, SDL2_ttf\n"
        "zlib License\n"
        "FreeType: FreeType License\n"
        "libpng: libpng License\n"
        "libjpeg-turbo: IJG License\n"
        "libcurl: curl License\n"
        "libogg, libvorbis: BSD License";
    static constexpr const char* FONT_CREDITS = "Ubuntu Medium: Ubuntu Font Licence 1.0";
    // The libraries and the font are credited smaller than the music.
    static constexpr double SHIPPED_CREDITS_SCALE = 0.75;
    static constexpr double RATE_BUTTON_SHARE = 0.5;
    static constexpr double BACK_ICON_SHARE = 0.8;
    static constexpr int BALL_COLUMNS = 12;
    // The row of balls spans this share of the scene width.
    static constexpr double BALLS_WIDTH_SHARE = 0.7;

    explicit AboutScene(Kiv::Visual* parent);

    // The rating request the device's store asks for, or null when it takes none.
    static Kiv::Str* GetRatingText();
    // "Music" and the music credits.
    static Kiv::Str* GetMusicCredits();
    // The libraries and the font, each under its heading.
    static Kiv::Str* GetShippedCredits();

    void OnSceneInit() override;
    void OnSceneUpdateLayout() override;
    void OnSceneFrame(double dt) override;
    // The screen has no navigation bar to plan its arrival by: the list comes in from the right.
    void OnScenePrepareContent(Kiv::SceneAppearance* appearance, bool appearing) override;
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override;

    void OnRate();

    Kiv::MultiLabel* GetCreditsLabel() const { return credits; }
    FlashingBalls* GetBalls() const { return balls; }
    Kiv::MultiLabel* GetRatingLabel() const { return ratingLabel; }
    Kiv::Button* GetRateButton() const { return rateButton; }
    Kiv::Button* GetBackButton() const { return backButton; }

private:
    Kiv::MultiLabel* CreateText(Kiv::Str* text, int alignment);
    void AddRatingRequest(Kiv::Str* text);

    Kiv::Ptr<Kiv::Scroller> scroller;
    Kiv::Ptr<Kiv::SplittedSprite> panel;
    Kiv::Ptr<Kiv::VertLayout> layout;
    Kiv::Ptr<Kiv::StyledText> title;
    Kiv::Ptr<Kiv::StyledText> version;
    Kiv::Ptr<Kiv::MultiLabel> credits;
    Kiv::Ptr<FlashingBalls> balls;
    Kiv::Ptr<Kiv::MultiLabel> ratingLabel;
    Kiv::Ptr<Kiv::Button> rateButton;
    Kiv::Ptr<Kiv::Button> backButton;
};

}  // namespace Tintwell
