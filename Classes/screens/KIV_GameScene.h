// The play screen: one level on its board, with the header (pack and level, step counter, stars), the Menu,
// help, undo and redo buttons and one colour button per colour. It pours a new level in, turns button
// presses and board taps into steps within the step limit, shows hints, the solution and the tutorial,
// records and celebrates a win, and keeps the game in progress in Config so that it survives a restart.
#pragma once

#include "KIV_AppNavigationScene.h"
#include "KIV_Array.h"
#include "KIV_Button.h"
#include "KIV_FixedArray.h"
#include "KIV_FlashingBalls.h"
#include "KIV_GameLayer.h"
#include "KIV_GameLayerSite.h"
#include "KIV_MarkupLabel.h"
#include "KIV_MessageBox.h"
#include "KIV_Ptr.h"
#include "KIV_PuzzleWithState.h"
#include "KIV_Sprite.h"
#include "KIV_SpriteSheet.h"
#include "KIV_StyledText.h"
#include "KIV_VorraParticles.h"

namespace Tintwell {

class CongratulationMessageBox;
class WinScore;

class GameScene : public AppNavigationScene, public GameLayerSite {
public:
    // --- Method numbers of the buttons, menu items and timers ---
    static constexpr int METHOD_SOLVE = 1008;
    static constexpr int METHOD_CONTINUE_GAME = 1009;
    static constexpr int METHOD_OPTIONS = 1010;
    static constexpr int METHOD_RESTART_GAME = 1011;
    static constexpr int METHOD_SELECT_LEVEL = 1012;
    static constexpr int METHOD_QUIT_GAME = 1013;
    static constexpr int METHOD_RESTART_CONFIRMED = 1014;
    static constexpr int METHOD_MENU = 1015;
    static constexpr int METHOD_HELP = 1016;
    static constexpr int METHOD_UNDO = 1017;
    static constexpr int METHOD_REDO = 1018;
    static constexpr int METHOD_COLOR_BUTTON = 1019;
    static constexpr int METHOD_DELAYED_GAME_COMPLETED = 1020;
    static constexpr int METHOD_NEXT = 1021;
    static constexpr int METHOD_REPLAY = 1022;
    static constexpr int METHOD_CONGRATULATION_APPEARED = 1023;
    static constexpr int METHOD_MOVE_CONGRATULATION_STARS = 1024;
    static constexpr int METHOD_MOVE_CONGRATULATION_STARS_END = 1025;
    static constexpr int METHOD_TUBE_SOUND = 1026;
    static constexpr int METHOD_SHOW_HELP = 1027;
    static constexpr int METHOD_HELP_CONFIRMED = 1028;
    // The shake of a bad move has ended: touches are taken again.
    static constexpr int METHOD_SHAKE_ENDED = 1029;

    // The colour buttons' images, by colour index; the screen shows at most this many colours.
    static constexpr int MAX_COLORS = 6;
    // Seconds from the win message to the first flash of its balls.
    static constexpr double BALLS_COUNTDOWN = 1.3;

    // --- Layer order ---
    static constexpr int Z_TITLE = 0;
    static constexpr int Z_STEPS = 1;
    static constexpr int Z_HEADER_STAR = 2;  // 2 … 4
    static constexpr int Z_MENU = 5;
    static constexpr int Z_HELP = 6;
    static constexpr int Z_UNDO = 7;
    static constexpr int Z_REDO = 8;
    static constexpr int Z_COLOR_BUTTON = 9;  // colour i at 9 + 2i, its hint arrow at 10 + 2i
    static constexpr int Z_UNDO_TIP = 21;
    static constexpr int Z_HELP_CIRCLE = 22;
    static constexpr int Z_BOARD = 1000;
    static constexpr int Z_BALLS = 1001;
    static constexpr int Z_TUBES = 1002;
    static constexpr int Z_HAND = 1003;
    static constexpr int Z_FALLING_STAR = 1000000;

    // --- Timing, seconds ---
    static constexpr double WIN_PRESENTATION_DELAY = 0.7;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double TUBE_SLIDE_IN = 0.3;
    static constexpr double TUBE_SLIDE_OUT = 0.5;
    static constexpr double TUBE_FIRST_POUR = 0.5;
    static constexpr double COLOR_BUTTONS_SLIDE = 0.3;
    static constexpr double BOX_APPEAR = 0.7;
    static constexpr double BOX_DISAPPEAR = 0.4;

    // --- Thresholds ---
    // A board this large grows out of the layer it was opened from no more; it fades in.
    static constexpr int GROW_CELLS_LIMIT = 100;
    // A board this large pours from two tubes.
    static constexpr int TWO_TUBES_CELLS = 50;

    explicit GameScene(Kiv::Visual* parent);

    // --- Opening a level (class-wide) ---
    // Marks the level started in its pack and makes it the level the next GameScene opens, growing out of
    // source (may be null).
    static void StartNewPuzzle(Puzzle* puzzle, Kiv::Layer* source);
    // The next GameScene opens Config's saved game, growing out of source (may be null).
    static void ContinueSavedGame(Kiv::Layer* source);
    static bool IsInsideGameScene() { return _insideGameScene; }
    // Opens level number of this level's pack in a new GameScene.
    void GoToLevel(int number);

    // Puts the game in progress into Config (none while the board is won).
    void SaveState() override;
    bool IsGameScene() const override { return true; }

    // --- What the buttons and the menu do ---
    void OnColorButton(int color);
    void OnUndo();
    void OnRedo();
    void OnHelp();
    void OnMenu();
    void OnRestartGame();
    void OnRestartConfirmed();
    void OnOptions();
    void OnSelectLevel();
    void OnQuitGame();
    void OnNext();
    void OnReplay();
    void OnSolve();

    // --- Looking at the screen (tests, the playthrough) ---
    GameLayer* GetBoard() const { return board; }
    Puzzle* GetPuzzle() const { return puzzle; }
    Kiv::Button* GetColorButton(int color) const { return colorButtons->GetAt(color); }
    int GetColorButtonCount() const { return colorButtons->GetCount(); }
    Kiv::Button* GetMenuButton() const { return menuButton; }
    Kiv::Button* GetHelpButton() const { return helpButton; }
    Kiv::Button* GetUndoButton() const { return undoButton; }
    Kiv::Button* GetRedoButton() const { return redoButton; }
    Kiv::StyledText* GetTitleLabel() const { return titleLabel; }
    Kiv::StyledText* GetStepLabel() const { return stepLabel; }
    Kiv::Sprite* GetHeaderStar(int i) const { return headerStars->GetAt(i); }
    // Star i of the header shows gold.
    bool IsHeaderStarGold(int i) const;
    Kiv::Sprite* GetHintArrow(int color) const { return hintArrows->GetAt(color); }
    Kiv::Sprite* GetColorSymbol(int color) const { return colorSymbols->GetAt(color); }
    Kiv::Sprite* GetUndoTip() const { return undoTip; }
    Kiv::Sprite* GetHand() const { return hand; }
    Kiv::Sprite* GetHelpCircle() const { return helpCircle; }
    bool IsTutorialMode() const { return tutorialMode; }
    bool IsHelpMode() const { return helpMode; }
    bool IsIntroRunning() const { return ballActions != nullptr; }
    // The tubes pouring the level in now.
    int GetTubeCount() const { return (leftTube ? 1 : 0) + (rightTube ? 1 : 0); }
    bool IsIgnoringTouches() const { return ignoreTouches; }
    bool AreColorButtonsShown() const { return colorButtonsShown; }
    int GetSolutionIndex() const { return solutionIndex; }
    // The recorded win, or null before the winning step.
    WinScore* GetWinScore() const { return winScore; }
    Kiv::MessageBox* GetMessageBox() const { return messageBox; }
    // The celebration's box once the win is presented.
    CongratulationMessageBox* GetCongratulation() const { return congratulation; }
    // The win message's balls, or null before it.
    FlashingBalls* GetFlashingBalls() const { return flashingBalls; }
    // The one star falling from the header now, or null.
    Kiv::Sprite* GetFallingStar() const { return fallingStar; }

    // --- Scene ---
    void OnSceneInit() override;
    void OnSceneInitAfterLayout() override;
    void OnSceneUpdateLayout() override;
    void OnScenePrepareContent(Kiv::SceneAppearance* appearance, bool appearing) override;
    void OnSceneAppeared() override;
    void OnSceneDisappearing() override;
    void OnSceneFinishAnimations() override;
    void OnSceneFrame(double dt) override;
    bool OnScenePreviewSingleTouchBegin(Kiv::SingleTouchEvent* event) override;
    bool OnSingleTouchBegin(Kiv::SingleTouchEvent* event) override;
    // The play keys: 1 … 6 the colour buttons, Z undo, Y redo, H help mode, M or F10 the menu.
    bool OnKeyDown(int key) override;
    bool OnKeyUp(int key) override;
    void OnPause() override;
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override;

    // --- GameLayerSite ---
    void OnGameCompleted() override;
    void OnPlaySound(int) override {}

    // Forgets the class-wide state (tests, a restart of the library).
    static void _ResetShared();

private:
    // --- Building ---
    void CreateHeader();
    void CreateTopButtons();
    void CreateColorButtons();
    Kiv::Sprite* CreateHiddenSprite(Kiv::Str* image, int z, bool touchTransparent);

    // --- Layout ---
    void LayoutHeader();
    void PlaceHeaderStars();
    void LayoutColorButtons();
    // The board's and the colour buttons' symbols follow the setting (it may change in the options).
    void ShowColorSymbols();
    void LayoutBoard();
    void LayoutTips();
    double ColorButtonSize();
    // Wider than tall: the buttons stand in columns beside the board instead of rows above and below it.
    bool IsLandscapeLayout() const { return GetWidth() > GetHeight(); }
    void LayoutSideButtons();
    void LayoutColorColumns();
    // Where colour button i rests while shown, and where it waits off screen while hidden.
    double ColorButtonLeft(int i, bool shown) const;
    double ColorButtonTop(int i, bool shown) const;

    // --- Play ---
    int SolutionLength() const;
    bool IsOverLimit() const;
    void UpdateSteps();
    static void EnableButton(Kiv::Button* button, bool enabled);
    void SetColorButtonsShown(bool shown, bool animated);
    void BadMove();
    void PlayWaterSound(int absorbed);
    void DropStar(int star);
    void TryBoardStep(double x, double y);
    bool IsNearHeaderStars(double x, double y);
    // The button a play key presses, or null when the key is none of them.
    Kiv::Button* ButtonForKey(int key) const;

    // --- Hints and tips ---
    void ShowPossibleMoves();
    void HidePossibleMoves();
    void ShowUndoTip();
    void HideUndoTip();
    void ShowStepsInfoMessage();
    void ShowBox(Kiv::MessageBox* box);

    // --- Help, solution, tutorial ---
    void SetHelpMode(bool reset, bool confirmed);
    void OnHelpConfirmed();
    void ExitTutorialAndHelpMode();
    void EnterTutorialIfNeeded();
    bool IsTutorialLevel() const;
    // The tutorial level, neither won nor at its step limit.
    bool IsTutorialNeeded() const;
    void ShowHelp();
    void UpdateSolutionControls();
    void PlaceHand(int color);
    void ResetBoardKeepingTime();

    // --- Intro ---
    void EmptyColorCells();
    void ShowTubeInit();
    void ProcessTube();
    void EndIntro();
    Kiv::Sprite* CreateTube(double left, double width);
    void SetTopButtonsVisible(bool visible);

    // --- Winning ---
    void RecordWin();
    void DelayedGameCompleted();
    void ShowCongratulation();
    void OnCongratulationAppeared();
    void StartParticles();
    void OnMoveCongratulationStars();
    void OnMoveCongratulationStarsEnd();

    // --- Leaving ---
    void PrepareQuit(bool withMusic);
    void ShowHome();
    void IgnoreTouches(bool ignore) { ignoreTouches = ignore; }
    bool IsMessageBoxVisible();

    static Kiv::Image* LoadImage(Kiv::Str* name);
    static void PlaySound(Kiv::Str* name);

    // --- Class-wide ---
    static Kiv::Ptr<PuzzleWithState> _puzzleWithState;
    static Kiv::Ptr<Kiv::Layer> _sourceGameLayer;
    static bool _insideGameScene;
    static bool _restoreHelpMode;

    // --- The level ---
    Kiv::Ptr<Puzzle> puzzle;
    Kiv::Ptr<GameState> savedState;
    Kiv::Ptr<GameLayer> board;
    Kiv::Ptr<WinScore> winScore;

    // --- Header and buttons ---
    Kiv::Ptr<Kiv::StyledText> titleLabel;
    Kiv::Ptr<Kiv::StyledText> stepLabel;
    Kiv::Ptr<Kiv::Array<Kiv::Sprite*>> headerStars = new Kiv::Array<Kiv::Sprite*>();
    Kiv::Ptr<Kiv::Image> goldStar;
    Kiv::Ptr<Kiv::Image> greyStar;
    Kiv::Ptr<Kiv::Button> menuButton;
    Kiv::Ptr<Kiv::Button> helpButton;
    Kiv::Ptr<Kiv::Button> undoButton;
    Kiv::Ptr<Kiv::Button> redoButton;
    Kiv::Ptr<Kiv::Array<Kiv::Button*>> colorButtons = new Kiv::Array<Kiv::Button*>();
    Kiv::Ptr<Kiv::Array<Kiv::Sprite*>> hintArrows = new Kiv::Array<Kiv::Sprite*>();
    // Each colour button's symbol, by colour.
    Kiv::Ptr<Kiv::Array<Kiv::Sprite*>> colorSymbols = new Kiv::Array<Kiv::Sprite*>();
    Kiv::Ptr<Kiv::Sprite> undoTip;
    Kiv::Ptr<Kiv::Sprite> helpCircle;
    Kiv::Ptr<Kiv::Sprite> hand;
    Kiv::Ptr<Kiv::Sprite> fallingStar;
    double colorButtonsTop = 0;
    // The colour buttons' grid: the first column's left, side, gap and rows (one row in portrait).
    double colorButtonsLeft = 0;
    double colorButtonSide = 0;
    double colorButtonGap = 0;
    int colorButtonRows = 1;
    double headerBottom = 0;

    // --- Modes ---
    bool tutorialMode = false;
    bool helpMode = false;
    bool solving = false;
    bool colorButtonsShown = true;
    bool newLevel = false;
    bool ignoreTouches = false;
    bool leaving = false;
    int solutionIndex = -1;

    // --- Animations ---
    Kiv::Ptr<Kiv::Array<Kiv::Action*>> hintActions = new Kiv::Array<Kiv::Action*>();
    Kiv::Ptr<Kiv::Action> undoTipAction;
    Kiv::Ptr<Kiv::Action> handAction;
    Kiv::Ptr<Kiv::Action> shakeAction;

    // --- Intro ---
    Kiv::Ptr<Kiv::FixedArray2<Kiv::Action*>> ballActions;
    Kiv::Ptr<Kiv::SpriteSheet> ballSheet;
    Kiv::Ptr<Kiv::Sprite> leftTube;
    Kiv::Ptr<Kiv::Sprite> rightTube;

    // --- Celebration ---
    Kiv::Ptr<Kiv::MessageBox> messageBox;
    Kiv::Ptr<CongratulationMessageBox> congratulation;
    Kiv::Ptr<FlashingBalls> flashingBalls;
    double ballsCountdown = BALLS_COUNTDOWN;
    Kiv::Ptr<Kiv::MarkupLabel> congratulationLabel;
    int ratingWords = 0;
    Kiv::Ptr<Kiv::Array<Kiv::Sprite*>> messageStars = new Kiv::Array<Kiv::Sprite*>();
    Kiv::Ptr<Kiv::Layer> starFlight;
    Kiv::Ptr<Kiv::VorraParticles> particles;
    Kiv::Ptr<Kiv::Action> revealAction;
};

}  // namespace Tintwell
