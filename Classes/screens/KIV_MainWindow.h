// The game's one window: it shows one screen at a time with the game's transition, over the background
// picture and a slowly rocking oil derrick, under the star field. The play screen hides the derrick and
// gets fewer stars; the Atlantida picture has no derrick.
#pragma once

#include "KIV_Action.h"
#include "KIV_AppNavigationScene.h"
#include "KIV_AppearanceSceneTransition.h"
#include "KIV_Layer.h"
#include "KIV_SceneWindow.h"
#include "KIV_Sprite.h"
#include "KIV_StarLight.h"

namespace Tintwell {

class MainWindow : public Kiv::SceneWindow {
public:
    // Each derrick sprite is drawn this transparent (of 255).
    static constexpr int DERRICK_TRANSPARENCY = 32;
    static constexpr double DERRICK_FADE = 0.3;
    // The phase runs 0 ... 2 at this speed: one swing there and back in 8 seconds.
    static constexpr double DERRICK_SPEED = 0.25;
    static constexpr int PLAY_BURST_SIZE = 3;
    static constexpr double PLAY_BURST_PAUSE = 8;

    // Shows the loading screen; a second main window is a programming error.
    MainWindow();
    ~MainWindow() override;
    static MainWindow* Shared() { return _shared; }

    // --- Screens ---
    // With the transition; the first screen after the loading screen also builds the background.
    void ShowScene(AppNavigationScene* scene);
    // The shown screen stores what it must keep (the play screen its game).
    void SaveState();
    AppNavigationScene* GetAppScene() const;

    // --- Background ---
    // The same name changes nothing; the Atlantida picture is stretched and has no derrick.
    void ChangeBackground(Kiv::Str* name);
    Kiv::Str* GetBackgroundName() const { return backgroundName; }
    // The picture's variant for the larger side of the window, so that turning it loads nothing new.
    Kiv::Image* LoadBackgroundImage(Kiv::Str* name);
    // Ordinary stars (as many as allowed, at full frame rate).
    void SetNormalStars();
    StarLight* GetStarLight() const { return starLight; }
    Kiv::Sprite* GetDerrickBase() const { return derrickBase; }
    Kiv::Sprite* GetDerrickBeam() const { return derrickBeam; }
    Kiv::Sprite* GetDerrickPail() const { return derrickPail; }
    double GetDerrickPhase() const { return derrickPhase; }
    // The derrick should show: it is wanted for the picture and no game is in play.
    bool IsDerrickWanted() const;

    // --- Window ---
    void OnPause() override;
    void OnFrame(double seconds) override;
    void OnSize() override;

private:
    void SetupTransition();
    void SetupBackground();
    Kiv::Sprite* AddDerrickSprite(Kiv::Str* name, int z, int fpsClass);
    void UpdateDerrickLayout();
    void UpdateDerrick();
    void UpdateDerrickVisibility();
    void FadeDerrickSprite(int index, Kiv::Sprite* sprite, bool visible);

    static MainWindow* _shared;

    Kiv::Ptr<Kiv::AppearanceSceneTransition> transition;
    Kiv::Ptr<StarLight> starLight;
    Kiv::Ptr<Kiv::Layer> derrickLayer;
    Kiv::Ptr<Kiv::Sprite> derrickBase;
    Kiv::Ptr<Kiv::Sprite> derrickBeam;
    Kiv::Ptr<Kiv::Sprite> derrickPail;
    // The fade of each of base, beam and pail.
    Kiv::Ptr<Kiv::Action> derrickFades[3];
    double derrickPhase = 0;
    bool derrickShown = true;
    bool backgroundBuilt = false;
    Kiv::Ptr<Kiv::Str> backgroundName;
};

}  // namespace Tintwell
