// The help screen: the two help texts around a small built-in board on which a demonstration plays its
// solution one step a second, shows "Level completed!" for two seconds and starts again, for as long as the
// screen exists; under them the keys of the game.
#pragma once

#include "KIV_AppNavigationScene.h"
#include "KIV_GameLayer.h"
#include "KIV_KeyList.h"
#include "KIV_MultiLabel.h"
#include "KIV_Ptr.h"
#include "KIV_Puzzle.h"
#include "KIV_Scroller.h"
#include "KIV_SplittedSprite.h"
#include "KIV_StyledText.h"
#include "KIV_VertLayout.h"

namespace Tintwell {

class HelpScene : public AppNavigationScene {
public:
    static constexpr int METHOD_NEXT_STAGE = 1029;
    // The demonstration level: 6 × 6 in five colours, one digit per cell row by row, "." an empty cell.
    static constexpr const char* DEMO_CELLS = ".4002221102222..4011..1011341421441.";
    static constexpr int DEMO_SIZE = 6;
    static constexpr int DEMO_COLORS = 5;
    static constexpr int DEMO_SOURCE_X = 4;
    static constexpr int DEMO_SOURCE_Y = 2;
    // The colours the demonstration plays, in order.
    static constexpr const char* DEMO_STEPS = "1204123";
    static constexpr double STEP_SECONDS = 1.0;
    static constexpr double COMPLETED_SECONDS = 2.0;
    // The board's share of the screen's shorter side, each way, and the least it is given to fit the texts.
    static constexpr double BOARD_SHARE = 0.6;
    static constexpr double MIN_BOARD_SHARE = 0.35;
    static constexpr double COMPLETED_FONT_SCALE = 1.2;
    static constexpr double KEYS_TITLE_FONT_SCALE = 1.15;

    explicit HelpScene(Kiv::Visual* parent);

    // The demonstration level as the help screen builds it.
    static Puzzle* CreateDemoPuzzle();

    void OnSceneInit() override;
    void OnSceneUpdateLayout() override;
    void OnSceneInitAfterLayout() override;
    void OnSceneFrame(double seconds) override;
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override;

    // Plays the next step, shows the win, or starts the demonstration again; then waits for the next stage.
    void NextStage();

    GameLayer* GetBoard() const { return board; }
    int GetShownSteps() const { return shownSteps; }
    Kiv::StyledText* GetStepCounter() const { return stepCounter; }
    Kiv::MultiLabel* GetCompletedLabel() const { return completedLabel; }
    Kiv::MultiLabel* GetKeysTitle() const { return keysTitle; }
    KeyList* GetKeyList() const { return keyList; }

private:
    Kiv::MultiLabel* CreateHelpText(Kiv::Str* text);
    void CreateKeyList();
    void FitBoard(double panelWidth, double panelHeight);
    // The keys' heading and list with their margins.
    double KeysHeight(double panelWidth);
    void UpdateStepCounter();
    void ScheduleNextStage(double seconds);

    Kiv::Ptr<Kiv::Scroller> scroller;
    Kiv::Ptr<Kiv::SplittedSprite> panel;
    Kiv::Ptr<Kiv::VertLayout> layout;
    Kiv::Ptr<Kiv::MultiLabel> firstText;
    Kiv::Ptr<Kiv::StyledText> stepCounter;
    Kiv::Ptr<GameLayer> board;
    Kiv::Ptr<Kiv::MultiLabel> secondText;
    Kiv::Ptr<Kiv::MultiLabel> completedLabel;
    Kiv::Ptr<Kiv::MultiLabel> keysTitle;
    Kiv::Ptr<KeyList> keyList;
    Kiv::Ptr<Puzzle> level;
    Kiv::Ptr<Kiv::Str> steps;
    int shownSteps = 0;
};

}  // namespace Tintwell
