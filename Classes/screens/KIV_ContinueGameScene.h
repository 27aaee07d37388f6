// The screen between Play and an interrupted game: it asks whether to continue the saved game, shown as a
// small board that the play screen then grows out of, or to start anew from the pack list (the saved game
// stays until another is played).
#pragma once

#include "KIV_AppNavigationScene.h"
#include "KIV_Button.h"
#include "KIV_GameLayer.h"
#include "KIV_MultiLabel.h"
#include "KIV_Ptr.h"

namespace Tintwell {

class ContinueGameScene : public AppNavigationScene {
public:
    static constexpr int METHOD_BACK = 1001;
    static constexpr int METHOD_CONTINUE = 1006;
    static constexpr int METHOD_PLAY_NEW = 1007;
    // The preview board is never wider than this share of the screen in portrait.
    static constexpr double MAX_BOARD_WIDTH = 0.8;

    // A screen without a saved game in Config is a programming error.
    explicit ContinueGameScene(Kiv::Visual* parent);

    void OnSceneInit() override;
    void OnSceneInitAfterLayout() override;
    void OnSceneUpdateLayout() override;
    void OnScenePrepareContent(Kiv::SceneAppearance* appearance, bool showing) override;
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override;

    Kiv::MultiLabel* GetQuestion() const { return question; }
    GameLayer* GetBoard() const { return board; }
    Kiv::Button* GetContinueButton() const { return continueButton; }
    Kiv::Button* GetNewGameButton() const { return newGameButton; }
    Kiv::Button* GetBackButton() const { return backButton; }

private:
    void OnContinue();
    void OnPlayNew();
    Kiv::Button* AddButton(Kiv::Str* text, int methodId, int z);
    // The buttons in one row along the bottom when they fit: all as wide as the widest, else each at its
    // own width, else in the smaller text font. Answers the top of the flowed block.
    double LayoutButtons();
    // Flows the buttons; true when they form one row.
    bool FlowButtons();
    void SetButtonsOptimal(Kiv::Font* font);
    void LayoutPortrait(double buttonsTop);
    void LayoutLandscape(double buttonsTop);

    Kiv::Ptr<Kiv::MultiLabel> question;
    Kiv::Ptr<GameLayer> board;
    Kiv::Ptr<Kiv::Button> continueButton;
    Kiv::Ptr<Kiv::Button> newGameButton;
    Kiv::Ptr<Kiv::Button> backButton;
};

}  // namespace Tintwell
