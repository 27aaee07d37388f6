/*
 * Runs the screen on which one level is played, from the pouring intro to the win message. A level
 * arrives through the static members or, when none waits there, from the saved game in Config;
 * OnSceneInit builds the controls, OnSceneInitAfterLayout fills the board, and OnSceneAppeared
 * starts the intro or the tutorial. Buttons, taps on the board, keys and the solver all end in
 * OnColorButton, which makes the step and refreshes the header. Clicks, delayed calls and the ends
 * of animations come back as numbers through InvokeMethod. OnSceneFrame moves the intro, the music
 * and the solution hand forward, and a win passes through a chain of delayed steps, each starting
 * the next.
 */
#include "KIV_GameScene.h"

#include <algorithm>
#include <cmath>

#include "KIV_ActivityManager.h"
#include "KIV_AppConst.h"
#include "KIV_AppController.h"
#include "KIV_AppMenu.h"
#include "KIV_AppMessageBox.h"
#include "KIV_Audio.h"
#include "KIV_Config.h"
#include "KIV_CongratulationMessageBox.h"
#include "KIV_DelayAction.h"
#include "KIV_DelegatorAction.h"
#include "KIV_ExpoDecelAction.h"
#include "KIV_GameTexts.h"
#include "KIV_HomeScene.h"
#include "KIV_ImageBase.h"
#include "KIV_Integer.h"
#include "KIV_JitteredMoveToAction.h"
#include "KIV_KeyCodes.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_MainWindow.h"
#include "KIV_MarkupLabel.h"
#include "KIV_MoveSizeToAction.h"
#include "KIV_MoveToAction.h"
#include "KIV_OptionScene.h"
#include "KIV_Package.h"
#include "KIV_PackageCompletedScene.h"
#include "KIV_PackageManager.h"
#include "KIV_PackagesScene.h"
#include "KIV_ParallelAction.h"
#include "KIV_PuzzleListScene.h"
#include "KIV_RemoveParentAction.h"
#include "KIV_RepeatAction.h"
#include "KIV_SceneAppearance.h"
#include "KIV_SequentialAction.h"
#include "KIV_SizeToAction.h"
#include "KIV_SkinManager.h"
#include "KIV_SoundAction.h"
#include "KIV_SplittedSprite.h"
#include "KIV_SpriteSheetItem.h"
#include "KIV_StepRating.h"
#include "KIV_TransparencyAction.h"
#include "KIV_VisibleAction.h"
#include "KIV_WeakDelegator.h"
#include "KIV_WinScore.h"
#include "KIV_Window.h"

namespace Tintwell {

using namespace Kiv;

// The level for the next game screen to open. OnSceneInit takes it and clears it; null means that
// the current game in Config is opened instead.
Ptr<PuzzleWithState> GameScene::_puzzleWithState;
// The layer from which the board grows when the screen appears. OnSceneAppeared lets go of it once
// the entrance is over.
Ptr<Layer> GameScene::_sourceGameLayer;
// Set when a game screen is built and cleared by PrepareQuit. A visit to the options does not
// clear it.
bool GameScene::_insideGameScene = false;
// Carries help mode across the options screen, since coming back builds a new GameScene whose own
// helpMode starts as false.
bool GameScene::_restoreHelpMode = false;

namespace {

// Relies on the function keys having consecutive codes.
constexpr int KEY_F10 = KeyCodes::F1 + 9;

// Normal and pressed images of the colour buttons, by colour index.
Ptr<Str>* const COLOR_BUTTON_IMAGES[GameScene::MAX_COLORS][2] = {
    {&AppConst::IMAGE_BUTTON_BLUE_NORMAL, &AppConst::IMAGE_BUTTON_BLUE_PRESSED},
    {&AppConst::IMAGE_BUTTON_RED_NORMAL, &AppConst::IMAGE_BUTTON_RED_PRESSED},
    {&AppConst::IMAGE_BUTTON_GREEN_NORMAL, &AppConst::IMAGE_BUTTON_GREEN_PRESSED},
    {&AppConst::IMAGE_BUTTON_YELLOW_NORMAL, &AppConst::IMAGE_BUTTON_YELLOW_PRESSED},
    {&AppConst::IMAGE_BUTTON_CYAN_NORMAL, &AppConst::IMAGE_BUTTON_CYAN_PRESSED},
    {&AppConst::IMAGE_BUTTON_MAGENTA_NORMAL, &AppConst::IMAGE_BUTTON_MAGENTA_PRESSED},
};

// The row patterns in ShowStepsInfoMessage and the star1 to star3 markup in ShowCongratulation are
// written out for three stars, so they have to change together with this count.
constexpr int STAR_COUNT = StepRating::MAX_STARS;
constexpr double HINT_ARROW_SHARE = 0.3;
constexpr double COLOR_BUTTON_SHARE = 0.9;
// Help, undo and redo stack beside the board in landscape down to this share of the Menu button's height.
constexpr double SMALLEST_STACKED_SHARE = 0.75;
// A colour button's symbol: this share of the button, above the button's own layers.
constexpr double SYMBOL_SHARE = 0.5;
constexpr int Z_BUTTON_SYMBOL = 4;
// The water sound grows with the cells a step absorbs.
constexpr int FEW_CELLS = 2;
constexpr int SOME_CELLS = 5;
constexpr double TUTORIAL_HELP_DELAY = 0.5;
constexpr double SMALL_SCREEN_STARS = 0.8;
constexpr double HELP_CIRCLE_SCALE = 1.4;
constexpr double HAND_BELOW_ROW = 0.7;
constexpr double TUBE_WIDTH_CELLS = 1.2;
constexpr double TUBE_MARGIN_CELLS = 0.5;
// Negative, so a resting tube begins a tenth of its height above the screen: a tube 200 high rests
// at -20 and its lower end is at 180.
constexpr double TUBE_TOP_SHARE = -0.1;
constexpr double LARGE_BOARD_SLOWDOWN = 1.5;
// Shared out over the cells of the board: 100 cells give 0.02 seconds a ball before the slowdown
// for large boards.
constexpr double POUR_SECONDS = 2.0;
constexpr double SHAKE_SHARE = 1.0 / 8;
constexpr int SHAKE_JITTERS = 4;
constexpr double SHAKE_SECONDS = 0.3;
constexpr double BOB_SECONDS = 0.2;
constexpr double MUSIC_RISE_SECONDS = 3.0;
constexpr double CONGRATULATION_MUSIC_SHARE = 0.3;
// Serves both as the number of tiles across the ball picture in the intro and as the number of
// balls in the win message.
constexpr int FLASHING_BALLS = 6;
// A ball of the win message is this many times narrower than the scene.
constexpr double BALLS_PER_WIDTH = 10;
constexpr double STAR_SOUND_DELAY = 0.2;
constexpr double STAR_FALL = 0.7;
constexpr double HINT_DELAY = 1.0;
constexpr double HINT_PAUSE = 1.0;
constexpr double HAND_PAUSE = 1.0;
constexpr double UNDO_PULSE = 1.1;
constexpr double UNDO_TIP_PAUSE = 0.3;
constexpr double GREY_STAR_FADE = 0.3;
// The reveal of the win message: the rating's words, then the score's, one by one, then the stars.
constexpr double RATING_DELAY = 0.2;
constexpr double SCORE_DELAY = 0.4;
constexpr double STARS_DELAY = 0.3;
constexpr double WORD_INTERVAL = 0.1;
// The header's gold stars fly into the message one after another, then its buttons fade in.
constexpr double STAR_FLIGHT_DELAY = 0.25;
constexpr int STAR_FLIGHT_JITTERS = 6;
constexpr double STAR_FLIGHT_SECONDS = 0.3;
constexpr double BUTTONS_DELAY = 0.1;
constexpr double BUTTONS_FADE = 0.2;
// The burst of stars that rises from the balls.
constexpr double BURST_SECONDS = 1.0;
constexpr double BURST_LIFE = 2.0;
constexpr int BURST_PARTICLES = 40;
constexpr double BURST_RATE = 200;
// A finite count that outlasts play: a hint's bob takes 4 * 0.2 + 1.0 = 1.8 seconds, so 100000
// rounds last 50 hours.
constexpr int REPEAT_FOREVER = 100000;
constexpr int OPAQUE = 255;
constexpr double MENU_ICON_SCALE = 0.4;
constexpr int DIMMED = 128;

Str* Text(LocalStr* text) {
    return text->Load();
}

// Counts stretches of characters between spaces, so leading, trailing and doubled spaces add
// nothing. ShowCongratulation uses the result as an index into the label's words, so both have to
// split the rating alike.
int WordCount(Str* text) {
    int count = 0;
    bool inWord = false;
    for (char c : text->GetString()) {
        const bool blank = c == ' ';
        if (!blank && !inWord) ++count;
        inWord = !blank;
    }
    return count;
}

bool IsPackNamed(Puzzle* puzzle, const char* name) {
    return puzzle->GetPackage()->GetName()->GetString() == name;
}

Str* Number(int value) {
    return Integer::Format(value);
}

Action* Sequence(Action* a, Action* b) {
    return SequentialAction::Combine(a, b);
}

// By (dx, dy) and back, twice, then a pause: the bob of the hint arrows, the undo tip and the hand.
Action* Bob(Layer* layer, double dx, double dy, double pause) {
    // The resting place is read when the action is built, not when it runs. The layer must already
    // stand where it belongs, and a layout that moves it later has to replace the action.
    const double x = layer->GetLeft();
    const double y = layer->GetTop();
    auto* bob = new SequentialAction();
    for (int i = 0; i < 2; ++i) {
        bob->AddAction(new MoveToAction(layer, x + dx, y + dy, BOB_SECONDS));
        bob->AddAction(new MoveToAction(layer, x, y, BOB_SECONDS));
    }
    bob->AddAction(new DelayAction(pause));
    return bob;
}

// Repeats until stopped.
Action* Forever(Action* action) {
    return new RepeatAction(action, REPEAT_FOREVER);
}

}  // namespace

GameScene::GameScene(Visual* parent) : AppNavigationScene(parent) {}

void GameScene::_ResetShared() {
    _puzzleWithState = nullptr;
    _sourceGameLayer = nullptr;
    _insideGameScene = false;
    _restoreHelpMode = false;
}

Image* GameScene::LoadImage(Str* name) {
    return ImageBase::DelayLoad(name);
}

void GameScene::PlaySound(Str* name) {
    Audio::PlayEffect(name);
}

// --- Opening a level ---

void GameScene::StartNewPuzzle(Puzzle* puzzle, Layer* source) {
    KIV_ASSERT(puzzle != nullptr && puzzle->GetPackage() != nullptr);
    // Marks the level as started in its pack. The null state below is what makes
    // OnSceneInitAfterLayout treat the level as new and play the intro. Showing the screen is left
    // to the caller.
    puzzle->GetPackage()->SetPuzzleStarted(puzzle->GetPackNumber());
    _puzzleWithState = new PuzzleWithState(puzzle, nullptr);
    _sourceGameLayer = source;
}

void GameScene::ContinueSavedGame(Layer* source) {
    // With no level waiting, OnSceneInit falls back to the current game in Config.
    _puzzleWithState = nullptr;
    _sourceGameLayer = source;
}

// Takes the zero-based number within the pack and does not check it against the pack's size;
// OnNext relies on the Next button being offered just when another level follows. The Menu button
// is centred because the new board grows out of it.
void GameScene::GoToLevel(int number) {
    Audio::SetBackgroundVolume(0);
    menuButton->CenterHorz();
    Ptr<Puzzle> level = puzzle->GetPackage()->LoadPuzzle(number);
    StartNewPuzzle(level, menuButton);
    OnSetScene(Ptr<ClassFactory>(new LayerClassFactory<GameScene>()));
}

// --- Building ---

void GameScene::OnSceneInit() {
    _insideGameScene = true;
    GetReferredWindow()->SetKeepScreenMode(Window::KEEP_SCREEN_ALWAYS);
    InitializeNavigation(Ptr<ClassFactory>(new LayerClassFactory<GameScene>()));
    tutorialMode = false;
    helpMode = false;
    // -1 means that the hand points at no step yet. It also lifts the rule in OnColorButton that
    // accepts nothing but the solution's colour.
    solutionIndex = -1;
    colorButtonsShown = true;

    // The waiting level goes first, then the saved game. Clearing the static below matters for the
    // way back from the options: the rebuilt screen must read the saved progress, not open the old
    // start again.
    Ptr<PuzzleWithState> game = _puzzleWithState ? _puzzleWithState.Get() : Config::Shared()->GetCurGame();
    KIV_ASSERT(game != nullptr);
    puzzle = game->GetPuzzle();
    // Held until the board has been filled. A save before that moment writes this state back
    // instead of asking a board that has nothing yet.
    savedState = game->GetState();
    _puzzleWithState = nullptr;
    // COLOR_BUTTON_IMAGES has exactly MAX_COLORS rows, and CreateColorButtons indexes it by
    // colour.
    KIV_ASSERT(puzzle->GetColorCount() <= MAX_COLORS);

    if (IsPackNamed(puzzle, PackageManager::ATLANTIDA_PACKAGE))
        MainWindow::Shared()->ChangeBackground(AppConst::IMAGE_BK_ATLANTIDA);

    board = new GameLayer(this);
    board->SetSite(this);
    AddLayer(board, Z_BOARD);
    CreateHeader();
    CreateTopButtons();
    CreateColorButtons();
    undoTip = CreateHiddenSprite(AppConst::IMAGE_STEPTIP, Z_UNDO_TIP, true);
    helpCircle = CreateHiddenSprite(AppConst::IMAGE_BUTTON_CIRCLE_SELECTED, Z_HELP_CIRCLE, true);
}

Sprite* GameScene::CreateHiddenSprite(Str* image, int z, bool touchTransparent) {
    Sprite* sprite = Sprite::Create(this, Ptr<Image>(LoadImage(image)));
    sprite->SetVisibleFlag(false);
    sprite->SetTouchTransparentFlag(touchTransparent);
    AddLayer(sprite, z);
    return sprite;
}

void GameScene::CreateHeader() {
    titleLabel = new StyledText(this);
    titleLabel->SetFont(SkinManager::fontGameLabel);
    titleLabel->SetStyle(SkinManager::styleGameLabel);
    // Pack numbers start at 0, the levels shown to the player at 1.
    titleLabel->SetText(Ptr<Str>(
        Text(_STR_PLAY_TITLE)
            ->Format(puzzle->GetPackage()->GetDisplayName(), Ptr<Str>(Number(puzzle->GetPackNumber() + 1)))));
    AddLayer(titleLabel, Z_TITLE);
    stepLabel = new StyledText(this);
    stepLabel->SetFont(SkinManager::fontGameLabel);
    stepLabel->SetStyle(SkinManager::styleGameLabel);
    AddLayer(stepLabel, Z_STEPS);
    // These two images are shared by the header stars and kept as members: UpdateSteps swaps them,
    // and IsHeaderStarGold tells them apart by comparing pointers.
    goldStar = LoadImage(AppConst::IMAGE_USERSTAR);
    greyStar = LoadImage(AppConst::IMAGE_USERSTAR_GREY);
    for (int i = 0; i < STAR_COUNT; ++i) {
        Ptr<Sprite> star = Sprite::Create(this, goldStar);
        headerStars->Add(star);
        AddLayer(star, Z_HEADER_STAR + i);
    }
}

void GameScene::CreateTopButtons() {
    menuButton = SkinManager::CreateButtonMedium(this, Text(_STR_MENU));
    menuButton->SetIcon(Ptr<Image>(LoadImage(AppConst::IMAGE_DOWN_ARROW)), MENU_ICON_SCALE);
    menuButton->SetOptimalSize();
    menuButton->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_MENU)));
    AddLayer(menuButton, Z_MENU);
    struct IconButton {
        Ptr<Button>* slot;
        Str* image;
        int method;
        int z;
    };
    // The slots point at the members themselves, so the loop fills helpButton, undoButton and
    // redoButton while creating them.
    for (const IconButton& b : {IconButton{&helpButton, AppConst::IMAGE_BUTTON_HELP, METHOD_HELP, Z_HELP},
                                IconButton{&undoButton, AppConst::IMAGE_BUTTON_UNDO, METHOD_UNDO, Z_UNDO},
                                IconButton{&redoButton, AppConst::IMAGE_BUTTON_REDO, METHOD_REDO, Z_REDO}}) {
        *b.slot = SkinManager::CreateIconButton(this, Ptr<Image>(LoadImage(b.image)));
        (*b.slot)->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(b.method)));
        AddLayer(*b.slot, b.z);
    }
}

void GameScene::CreateColorButtons() {
    // The colour index is also the index into colorButtons, colorSymbols and hintArrows, so the
    // three lists must grow together. Each colour takes two z positions, the button on the even
    // offset and its arrow right above it: colour 2 uses offsets 4 and 5.
    for (int color = 0; color < puzzle->GetColorCount(); ++color) {
        Ptr<Button> button = new Button(this);
        button->SetBackground(
            Ptr<Layer>(Sprite::Create(this, Ptr<Image>(LoadImage(*COLOR_BUTTON_IMAGES[color][0])))),
            Ptr<Layer>(Sprite::Create(this, Ptr<Image>(LoadImage(*COLOR_BUTTON_IMAGES[color][1])))));
        // The id is the colour index; it comes back as the first parameter of METHOD_COLOR_BUTTON.
        button->SetId(color);
        button->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_COLOR_BUTTON)));
        colorButtons->Add(button);
        AddLayer(button, Z_COLOR_BUTTON + 2 * color);
        Ptr<Sprite> symbol = Sprite::Create(button, Ptr<Image>(LoadImage(AppConst::IMAGE_COLOR_SYMBOLS)));
        symbol->SetTileDimension(GameLayer::SYMBOL_TILES_ACROSS, 1);
        symbol->SetTilePosition(color, 0);
        symbol->SetTouchTransparentFlag(true);
        button->AddLayer(symbol, Z_BUTTON_SYMBOL);
        colorSymbols->Add(symbol);
        Ptr<Sprite> arrow = CreateHiddenSprite(AppConst::IMAGE_STEPTIP, Z_COLOR_BUTTON + 2 * color + 1, true);
        hintArrows->Add(arrow);
    }
}

// The order matters here. The board has to be initialized before its cells are emptied and before
// IsOverLimit or IsTutorialNeeded ask for its steps, and savedState must still be set when
// newLevel is worked out from it.
void GameScene::OnSceneInitAfterLayout() {
    SkinManager::PrepareWindow(board);
    board->Initialize(puzzle, savedState);
    ShowColorSymbols();
    newLevel = savedState == nullptr;
    if (newLevel) EmptyColorCells();
    // A new level waits for the intro to bring its colour buttons in, and a resumed game without
    // steps left has no use for them. No animation, as the screen has not appeared yet.
    if (newLevel || IsOverLimit()) SetColorButtonsShown(false, false);
    if (IsTutorialNeeded()) helpButton->SetVisibleFlag(false);
    // The board owns the progress from here on, so SaveState now asks the board.
    savedState = nullptr;
    UpdateSteps();
    OnSceneUpdateLayout();
}

// The board waits empty for the oil the intro pours in.
void GameScene::EmptyColorCells() {
    // Just cells holding a playable colour are emptied; cells with other values keep them, so the
    // shape of the board can be seen before the oil arrives.
    for (int x = 0; x < puzzle->GetWidth(); ++x)
        for (int y = 0; y < puzzle->GetHeight(); ++y)
            if (board->GetCell(x, y) >= 0 && board->GetCell(x, y) < puzzle->GetColorCount())
                board->SetCell(x, y, Puzzle::CELL_EMPTY);
    board->UpdateCellLayers();
    // EndIntro shows the source cell again.
    board->SetSourceCellVisible(false);
}

// --- Layout ---

// The hints move with their buttons, so a new layout ends them.
void GameScene::OnSceneUpdateLayout() {
    // Ending the hints first also stops actions that hold positions of the old layout. After that
    // each part builds on the ones before: the header gives headerBottom, the side and colour
    // buttons leave the board its room, and the tips follow the buttons.
    HidePossibleMoves();
    HideUndoTip();
    LayoutHeader();
    LayoutColorButtons();
    LayoutBoard();
    LayoutTips();
}

void GameScene::LayoutHeader() {
    const double m = GetDefIndent();
    titleLabel->SetLocation(m, m);
    stepLabel->SetRightLocation(GetWidth() - m);
    stepLabel->SetTopLocation(m);
    PlaceHeaderStars();
    // The upper limit for what lies below the header: the Menu button in both orientations, and in
    // landscape the colour columns and the board too.
    headerBottom = std::max(titleLabel->GetBottom(), stepLabel->GetBottom()) + m;
    menuButton->SetOptimalSize();
    if (IsLandscapeLayout()) {
        LayoutSideButtons();
        return;
    }
    menuButton->SetLocation(m, headerBottom);
    const double side = menuButton->GetHeight();
    // Works inwards from the right edge, so redo ends up outermost and help nearest to the Menu
    // button.
    double right = GetWidth() - m;
    for (Button* button : {redoButton.Get(), undoButton.Get(), helpButton.Get()}) {
        button->SetBounds(right - side, headerBottom, side, side);
        right -= side + m;
    }
}

// The Menu button heads the left column; help, undo and redo stand below it one above another, a little
// smaller when the column is short, or side by side in one row when that would make them too small.
void GameScene::LayoutSideButtons() {
    const double m = GetDefIndent();
    menuButton->SetLocation(m, headerBottom);
    const double side = menuButton->GetHeight();
    // The four margins are the one under the Menu button, two between the three buttons and one at
    // the bottom. With a Menu button 60 high ending at 100 and margins of 10, a height of 300
    // gives 53.3, which is above 0.75 * 60 = 45, so they stack; a height of 260 gives 40, so they
    // stand in one row at 60.
    const double stackedSide = std::min(side, (GetHeight() - menuButton->GetBottom() - 4 * m) / 3);
    const bool stacked = stackedSide >= SMALLEST_STACKED_SHARE * side;
    const double s = stacked ? stackedSide : side;
    double x = stacked ? menuButton->GetCenterX() - s / 2 : m;
    double y = menuButton->GetBottom() + m;
    for (Button* button : {helpButton.Get(), undoButton.Get(), redoButton.Get()}) {
        button->SetBounds(x, y, s, s);
        if (stacked)
            y += s + m;
        else
            x += s + m;
    }
}

// Lines the stars up without gaps to the left of the step counter, each as high as the title. As
// the counter's left edge moves with its text, UpdateSteps has to call this after every new text.
void GameScene::PlaceHeaderStars() {
    const double m = GetDefIndent();
    const double side = titleLabel->GetHeight();
    double right = stepLabel->GetLeft() - m;
    for (int i = STAR_COUNT - 1; i >= 0; --i) {
        Sprite* star = headerStars->GetAt(i);
        star->SetBounds(right - side, stepLabel->GetCenterY() - side / 2, side, side);
        right -= side;
    }
}

// Starts from nine tenths of an equal share of the width. The Menu button's height caps that,
// unless the screen is very small or the Menu button itself is below a comfortable touch size.
// With 600 across and 6 colours the share is 90; a Menu button 50 high that is comfortable to
// touch brings it down to 50.
double GameScene::ColorButtonSize() {
    double size = GetWidth() / colorButtons->GetCount() * COLOR_BUTTON_SHARE;
    const double menuHeight = menuButton->GetHeight();
    if (!IsScreenVerySmall() && menuHeight >= GetComfortTouchSize()) size = std::min(size, menuHeight);
    return size;
}

void GameScene::LayoutColorButtons() {
    if (IsLandscapeLayout()) {
        LayoutColorColumns();
    } else {
        const int n = colorButtons->GetCount();
        colorButtonSide = ColorButtonSize();
        // The space left over is split evenly between the buttons and at both ends: 6 buttons of
        // 50 in 600 leave 300 for 7 gaps, about 42.9 each.
        colorButtonGap = (GetWidth() - n * colorButtonSide) / (n + 1);
        // One row makes the index arithmetic in ColorButtonLeft and ColorButtonTop put each button
        // in a column of its own.
        colorButtonRows = 1;
        colorButtonsLeft = colorButtonGap;
        colorButtonsTop = GetHeight() - GetDefIndent() - colorButtonSide;
    }
    const double side = std::round(colorButtonSide * SYMBOL_SHARE);
    // Uses the present colorButtonsShown, so a new layout does not bring hidden buttons back. The
    // symbols are children of the buttons, so their bounds count from the button's corner.
    for (int i = 0; i < colorButtons->GetCount(); ++i) {
        colorButtons->GetAt(i)->SetBounds(ColorButtonLeft(i, colorButtonsShown),
                                          ColorButtonTop(i, colorButtonsShown), colorButtonSide,
                                          colorButtonSide);
        colorSymbols->GetAt(i)->SetBounds((colorButtonSide - side) / 2, (colorButtonSide - side) / 2, side,
                                          side);
    }
}

// One column at the right edge below the header, as large as the Menu button; two columns when one is
// too short, and smaller buttons when even two are.
void GameScene::LayoutColorColumns() {
    const int n = colorButtons->GetCount();
    const double m = GetDefIndent();
    // Cut off at 0, as on a very low screen the header can reach past the bottom margin.
    const double room = std::max(0.0, GetHeight() - m - headerBottom);
    const double wanted = menuButton->GetHeight();
    colorButtonGap = m;
    colorButtonRows = n;
    // With 6 buttons of 60 and gaps of 10 one column needs 410. If the room is 300, there are 3
    // rows and the size stays 60; if it is 150, the rows give (150 - 20) / 3, about 43.3. An odd
    // count rounds up: 5 buttons make 3 rows, the second column holding 2.
    if (n * wanted + (n - 1) * m > room) colorButtonRows = (n + 1) / 2;
    const int rows = colorButtonRows;
    colorButtonSide = std::max(0.0, std::min(wanted, (room - (rows - 1) * m) / rows));
    const int columns = (n + rows - 1) / rows;
    colorButtonsLeft = GetWidth() - m - columns * colorButtonSide - (columns - 1) * m;
    const double height = rows * colorButtonSide + (rows - 1) * m;
    colorButtonsTop = headerBottom + (room - height) / 2;
}

// The integer division gives the column: with 3 rows, button 4 stands in column 1, and its
// remainder 1 gives the row in ColorButtonTop. Hidden buttons in landscape move right by the
// distance that puts the first column exactly at the screen's edge.
double GameScene::ColorButtonLeft(int i, bool shown) const {
    const double left = colorButtonsLeft + i / colorButtonRows * (colorButtonSide + colorButtonGap);
    if (shown || !IsLandscapeLayout()) return left;
    return left + GetWidth() - colorButtonsLeft;
}

// In portrait hidden buttons wait right below the bottom edge. In landscape they keep their
// height, as they leave sideways.
double GameScene::ColorButtonTop(int i, bool shown) const {
    if (!shown && !IsLandscapeLayout()) return GetHeight();
    return colorButtonsTop + i % colorButtonRows * (colorButtonSide + colorButtonGap);
}

// Reads the setting anew on each call and applies it to board and buttons alike.
// OnScenePrepareContent calls it again before the screen appears.
void GameScene::ShowColorSymbols() {
    const bool shown = Config::Shared()->GetColorSymbols();
    board->SetSymbolsVisible(shown);
    for (Sprite* symbol : *colorSymbols)
        symbol->SetVisibleFlag(shown);
}

void GameScene::LayoutBoard() {
    if (!IsLandscapeLayout()) {
        const double top = menuButton->GetBottom() + colorButtonGap / 4;
        const double bottom = colorButtonsTop - colorButtonGap / 4;
        // The size is set first, because the board may take less than it is offered and is then
        // centred by what it took. The Layer:: prefix below asks for the width in pixels; the
        // board's own GetWidth counts cells.
        board->SetOptimalSize(GetWidth() - 2 * GetMinIndent(), bottom - top, puzzle);
        // On whole pixels, so that the rows' background strips meet without a seam.
        board->SetLocation(std::round((GetWidth() - board->Layer::GetWidth()) / 2), std::round(top));
        return;
    }
    const double m = GetDefIndent();
    // When help, undo and redo stand in a row, redo reaches furthest right; when they are stacked,
    // the Menu button may.
    const double left = std::max(menuButton->GetRight(), redoButton->GetRight()) + m;
    const double right = colorButtonsLeft - m;
    const double bottom = GetHeight() - m;
    board->SetOptimalSize(std::max(0.0, right - left), std::max(0.0, bottom - headerBottom), puzzle);
    board->SetLocation(std::round((left + right - board->Layer::GetWidth()) / 2),
                       std::round((headerBottom + bottom - board->Layer::GetHeight()) / 2));
}

// In portrait the arrows point down at the colour buttons' top edges; in landscape they point right at
// their left edges, from the board's side.
void GameScene::LayoutTips() {
    const bool landscape = IsLandscapeLayout();
    // The arrows are placed by the buttons' shown positions, so they are right even while the
    // buttons are slid out.
    for (int i = 0; i < colorButtons->GetCount(); ++i) {
        Sprite* arrow = hintArrows->GetAt(i);
        arrow->AdjustSizeForWidth(colorButtonSide * HINT_ARROW_SHARE);
        arrow->SetRotation(landscape ? -M_PI / 2 : 0);
        if (landscape)
            arrow->Center(ColorButtonLeft(i, true), ColorButtonTop(i, true) + colorButtonSide / 2);
        else
            arrow->Center(ColorButtonLeft(i, true) + colorButtonSide / 2, colorButtonsTop);
    }
    undoTip->AdjustSizeForWidth(undoButton->GetWidth() * HINT_ARROW_SHARE);
    // Equal left edges mean that the side buttons are stacked. The tip then stands at the right of
    // undo, pointing left, because help is right above it; otherwise it sits at undo's top edge.
    // ShowUndoTip reads the rotation set here to choose its direction.
    const bool sideways = landscape && undoButton->GetLeft() == helpButton->GetLeft();
    undoTip->SetRotation(sideways ? M_PI / 2 : 0);
    if (sideways)
        undoTip->Center(undoButton->GetRight(), undoButton->GetCenterY());
    else
        undoTip->Center(undoButton->GetCenterX(), undoButton->GetTop());
    helpCircle->SetBounds(helpButton);
    helpCircle->Scale(HELP_CIRCLE_SCALE);
    // The hand's bob holds the old coordinates, so a new layout has to place the hand and start
    // its bob again.
    if (hand && solutionIndex >= 0 && solutionIndex < SolutionLength())
        PlaceHand(puzzle->GetSolutionStep(solutionIndex));
}

// --- Appearance ---

void GameScene::OnScenePrepareContent(SceneAppearance* appearance, bool appearing) {
    if (!appearing) return;
    ShowColorSymbols();
    const int cells = puzzle->GetWidth() * puzzle->GetHeight();
    // A board below GROW_CELLS_LIMIT grows out of the source layer, a larger one just fades in,
    // and without a source layer the board slides in from the left.
    if (_sourceGameLayer && cells < GROW_CELLS_LIMIT)
        appearance->FromLayer(board, _sourceGameLayer);
    else if (_sourceGameLayer)
        appearance->Fade(board);
    else
        appearance->Left(board);
    for (Layer* layer :
         {static_cast<Layer*>(titleLabel), static_cast<Layer*>(stepLabel), static_cast<Layer*>(menuButton),
          static_cast<Layer*>(helpButton), static_cast<Layer*>(undoButton), static_cast<Layer*>(redoButton)})
        appearance->Top(layer);
    for (Sprite* star : *headerStars)
        appearance->Top(star);
    // During the tutorial the help button stays hidden, so it is kept out of the entrance like the
    // hidden arrows and tips below.
    if (IsTutorialNeeded()) appearance->Ignore(helpButton);
    for (Button* button : *colorButtons)
        appearance->Bottom(button);
    for (Sprite* arrow : *hintArrows)
        appearance->Ignore(arrow);
    appearance->Ignore(undoTip);
    appearance->Ignore(helpCircle);
}

void GameScene::OnSceneAppeared() {
    // For a new level the tutorial waits until EndIntro, since the pouring intro blocks touches
    // and hides the buttons.
    if (newLevel)
        ShowTubeInit();
    else
        EnterTutorialIfNeeded();
    // Help mode goes on from the restored position: no reset and no question, as the player agreed
    // before going to the options.
    if (_restoreHelpMode) SetHelpMode(false, true);
    _sourceGameLayer = nullptr;
    _restoreHelpMode = false;
}

void GameScene::OnSceneDisappearing() {
    // The burst was added as a top-most layer, not as an ordinary child of this screen, so it has
    // to be taken away explicitly when the screen goes.
    if (particles) {
        particles->Stop();
        RemoveTopMostLayer(particles);
        particles = nullptr;
    }
}

void GameScene::OnSceneFinishAnimations() {
    board->CancelAnimations();
    Action::FinishAllChildActions(this);
}

void GameScene::OnPause() {
    board->CancelAnimations();
}

// --- Frames ---

void GameScene::OnSceneFrame(double dt) {
    board->OnTimer(dt);
    // The countdown holds back the first flash of the balls. OnFrame is then called on each frame
    // and decides for itself when the next flash is due.
    if (flashingBalls) {
        if (ballsCountdown > 0)
            ballsCountdown -= dt;
        else
            flashingBalls->OnFrame();
    }
    const bool revealing = revealAction && revealAction->IsRunning();
    // The music stays low while the screen moves, the intro pours or the win message is being
    // revealed. After that it climbs by dt / 3, so a target of 0.6 is reached from silence in
    // about 1.8 seconds. It is not lowered here when it is above the target.
    if (!IsSceneAnimating() && !revealing && !IsIntroRunning()) {
        const double target = Config::Shared()->GetMusicVolume();
        if (Audio::IsBackgroundPlaying()) {
            if (Audio::GetBackgroundVolume() < target)
                Audio::SetBackgroundVolume(
                    std::min(target, Audio::GetBackgroundVolume() + dt / MUSIC_RISE_SECONDS));
        } else {
            AppController::Shared()->ConfigureSound();
            AppController::Shared()->StartBackgroundMusic(puzzle->GetPackage()->GetBkMusic());
        }
    }
    // The intro goes first, so that a hand created by EndIntro can be placed on the same frame.
    ProcessTube();
    UpdateSolutionControls();
}

// --- Steps ---

int GameScene::SolutionLength() const {
    return puzzle->GetSolutionCount();
}

// True when no further step is allowed. It hides the colour buttons and makes OnColorButton
// explain the limit instead of stepping.
bool GameScene::IsOverLimit() const {
    return !StepRating::IsStepAllowed(board->GetSteps(), SolutionLength());
}

// The one way into a step, whether it comes from a button, a tap, a key or the solver. The checks
// go from a finished board through the solution's order to the step limit, and the board is asked
// last; until then nothing has changed.
void GameScene::OnColorButton(int color) {
    if (board->IsCompleted()) return;
    const int length = SolutionLength();
    // While the hand shows the solution, another colour counts as a bad move even if the rules
    // would allow it, because the remaining solution steps hold just for this path.
    if (solutionIndex >= 0 && solutionIndex < length && color != puzzle->GetSolutionStep(solutionIndex)) {
        BadMove();
        return;
    }
    if (IsOverLimit()) {
        ShowStepsInfoMessage();
        return;
    }
    HidePossibleMoves();
    // The result is the number of cells absorbed. 0 means that the colour changes nothing, so no
    // sound, counter or star follows, just the shake.
    const int absorbed = board->MakeStep(color, true);
    if (absorbed == 0) {
        BadMove();
        return;
    }
    // If this was the last allowed step, the colour buttons slide out; undo brings them back.
    SetColorButtonsShown(!IsOverLimit(), true);
    PlayWaterSound(absorbed);
    UpdateSteps();
    // A star index when this step has cost a star, negative when it has not.
    const int falling = StepRating::GetFallingStar(board->GetSteps(), length, board->IsCompleted());
    if (falling >= 0) DropStar(falling);
    // With this switch set, the third step counts as a win even though the board is unfinished.
    if (AppConst::COMPLETE_PACKAGE_3STEPS && board->GetSteps() > 2 && !board->IsCompleted())
        OnGameCompleted();
}

void GameScene::PlayWaterSound(int absorbed) {
    // 2 cells give the first sound, 3 to 5 the second and 6 or more the third.
    if (absorbed <= FEW_CELLS)
        PlaySound(AppConst::SOUND_WATER1);
    else if (absorbed <= SOME_CELLS)
        PlaySound(AppConst::SOUND_WATER2);
    else
        PlaySound(AppConst::SOUND_WATER3);
}

void GameScene::SetColorButtonsShown(bool shown, bool animated) {
    // The flag changes at once, ahead of the slide: board taps, keys and a new layout go by it
    // while the buttons are still moving.
    colorButtonsShown = shown;
    for (int i = 0; i < colorButtons->GetCount(); ++i) {
        Button* button = colorButtons->GetAt(i);
        const double left = ColorButtonLeft(i, shown);
        const double top = ColorButtonTop(i, shown);
        // Buttons already in place get no new slide, so this can be called after each step without
        // restarting anything.
        if (button->GetLeft() == left && button->GetTop() == top) continue;
        if (!animated) {
            button->SetLocation(left, top);
            continue;
        }
        (new ExpoDecelAction(new MoveToAction(button, left, top, COLOR_BUTTONS_SLIDE)))->Start(button);
    }
}

// Brings counter, stars and the undo and redo buttons in line with the board. It has to follow
// whatever changes the number of steps: a step, undo, redo or a reset.
void GameScene::UpdateSteps() {
    const int steps = board->GetSteps();
    const int length = SolutionLength();
    stepLabel->SetText(Ptr<Str>(
        Text(_STR_STEP_COUNTER)->Format(Text(_STR_STEP), Ptr<Str>(Number(steps)), Ptr<Str>(Number(length)))));
    const int gold = StepRating::GetStars(steps, length, board->IsCompleted());
    for (int i = 0; i < STAR_COUNT; ++i)
        headerStars->GetAt(i)->SetImage(i < gold ? goldStar : greyStar);
    // The new text may be wider or narrower, so the label is aligned to the right again before the
    // stars are lined up beside it.
    stepLabel->SetRightLocation(GetWidth() - GetDefIndent());
    PlaceHeaderStars();
    EnableButton(undoButton, steps > 0);
    // Undone steps stay in the history: after 5 steps and 2 undos the count is 3 and the history
    // 5, so redo is possible.
    EnableButton(redoButton, steps < board->GetHistoryLength());
}

// A button without a step to take is dimmed and takes no touches.
void GameScene::EnableButton(Button* button, bool enabled) {
    button->SetEnabledFlag(enabled);
    button->SetTransparency(enabled ? OPAQUE : DIMMED);
}

// Works by comparing pointers, as UpdateSteps gives the header stars no images but the two shared
// ones.
bool GameScene::IsHeaderStarGold(int i) const {
    return headerStars->GetAt(i)->GetImage() == goldStar;
}

// A copy of the gold star falls from the header, growing and fading out.
void GameScene::DropStar(int star) {
    Sprite* source = headerStars->GetAt(star);
    fallingStar = Sprite::Create(this, Ptr<Image>(LoadImage(AppConst::IMAGE_USERSTAR)));
    fallingStar->SetBounds(source);
    AddLayer(fallingStar, Z_FALLING_STAR);
    // The copy grows to three times its size. Its target is worked out from the original's centre,
    // so it falls straight down, and it ends with its top at the bottom edge. The fade fills the
    // second half of the 0.7 seconds; then the copy removes itself.
    const double w = source->GetWidth() * 3;
    const double h = source->GetHeight() * 3;
    Action* sound = Sequence(new DelayAction(STAR_SOUND_DELAY), new SoundAction(AppConst::SOUND_STARFALL));
    Action* fall =
        new MoveSizeToAction(fallingStar, source->GetCenterX() - w / 2, GetHeight(), w, h, STAR_FALL);
    Action* fade =
        Sequence(new DelayAction(STAR_FALL / 2), new TransparencyAction(fallingStar, 255, 0, STAR_FALL / 2));
    Sequence(ParallelAction::Combine(sound, fall, fade), new RemoveParentAction(fallingStar))
        ->Start(fallingStar);
}

void GameScene::BadMove() {
    // In the tutorial and in help mode the hand already points at the right colour, so arrows for
    // other moves would contradict it.
    if (!tutorialMode && !helpMode) ShowPossibleMoves();
    // The resting place to which the shake returns. Touches and keys are ignored until
    // METHOD_SHAKE_ENDED, since another bad move during the shake would take a displaced position
    // for the resting place.
    const double x = board->GetLeft();
    const double y = board->GetTop();
    board->SetLeftLocation(x + GetDefIndent() * SHAKE_SHARE);
    IgnoreTouches(true);
    shakeAction = Sequence(
        new JitteredMoveToAction(board, x, y, GetDefIndent() * SHAKE_SHARE, SHAKE_JITTERS, SHAKE_SECONDS),
        new DelegatorAction(Ptr<Delegator>(CreateWeakDelegator(METHOD_SHAKE_ENDED))));
    shakeAction->Start(this);
    PlaySound(AppConst::SOUND_BADMOVE);
}

// --- Board taps ---

bool GameScene::OnScenePreviewSingleTouchBegin(SingleTouchEvent*) {
    // Returning true takes the touch before the buttons and the board get it; this is how the
    // intro, the shake and the wait after a win block input.
    return ignoreTouches;
}

bool GameScene::OnSingleTouchBegin(SingleTouchEvent* event) {
    const double x = event->GetX();
    const double y = event->GetY();
    // Once the steps are used up, a touch anywhere that reaches this method explains the limit,
    // not just one near the stars.
    if (IsOverLimit() || IsNearHeaderStars(x, y)) {
        ShowStepsInfoMessage();
        return true;
    }
    TryBoardStep(x, y);
    return true;
}

// The stars with one star's width of margin left, right and below; there is no upper limit. With
// stars from 200 to 290, 30 wide and ending at 40, that is x from 170 up to 320 and y below 70.
bool GameScene::IsNearHeaderStars(double x, double y) {
    Sprite* first = headerStars->GetAt(0);
    Sprite* last = headerStars->GetLast();
    const double w = first->GetWidth();
    return x >= first->GetLeft() - w && x < last->GetRight() + w && y < last->GetBottom() + w;
}

// The cell under the touch, checked before the rules see it: rounding at the right and bottom edges must
// not reach past the board.
void GameScene::TryBoardStep(double x, double y) {
    if (!board->IsPointOverChild(x, y)) return;
    // The first colour button stands for all of them: the board takes taps just while the colour
    // buttons themselves could be used.
    Button* first = colorButtons->GetAt(0);
    if (!first->IsEnabled() || !first->IsVisible() || !colorButtonsShown) return;
    const double cell = board->GetCellSize();
    // Written this way round so that a NaN size is turned away too, before it is divided by.
    if (!(cell > 0)) return;
    // With floor, a point half a cell left of the board gives -1 and is refused; a bare cast would
    // round it to column 0. With cells of 32 and the board at 100, x = 165 gives column 2.
    const int cx = static_cast<int>(std::floor((x - board->GetLeft()) / cell));
    const int cy = static_cast<int>(std::floor((y - board->GetTop()) / cell));
    if (cx < 0 || cx >= board->GetWidth() || cy < 0 || cy >= board->GetHeight()) return;
    // A tap on a cell plays that cell's colour, so it passes the same checks as the button of that
    // colour.
    if (board->CanMakeStepFromBoard(cx, cy)) OnColorButton(board->GetCell(cx, cy));
}

// A key presses its button as a click does (pressed look, sound, the same path), so a disabled or hidden
// button does nothing by key either. The screen keeps its keys from the focus ring, also while it takes no
// touches; a box shown above it has the keys to itself.
bool GameScene::OnKeyDown(int key) {
    Button* button = ButtonForKey(key);
    // False leaves the key to others. Below, true swallows a key that belongs to this screen but
    // may not act at the moment.
    if (!button || IsMessageBoxVisible() || IsSceneDisappearing()) return false;
    const bool isColor = colorButtons->Contains(button);
    if (ignoreTouches || leaving || IsIntroRunning() || IsSceneAnimating() || (isColor && !colorButtonsShown))
        return true;
    button->GetClickable()->ClickByKey();
    return true;
}

Button* GameScene::ButtonForKey(int key) const {
    const int base = KeyCodes::Base(key);
    const bool ctrl = KeyCodes::Has(key, KeyCodes::CTRL);
    const bool shift = KeyCodes::Has(key, KeyCodes::SHIFT);
    // The order of these tests gives the modifiers their meaning: Ctrl+Shift+Z is redo, any other
    // Shift or Alt combination is nothing, Z and Y work with or without Ctrl, and the remaining
    // keys just without it.
    if (KeyCodes::Has(key, KeyCodes::ALT)) return nullptr;
    if (base == 'z' && ctrl && shift) return redoButton;
    if (shift) return nullptr;
    if (base == 'z') return undoButton;
    if (base == 'y') return redoButton;
    if (ctrl) return nullptr;
    // Key 1 is colour 0. With 4 colours the keys 1 to 4 work and 5 does nothing.
    if (base >= '1' && base < '1' + colorButtons->GetCount()) return colorButtons->GetAt(base - '1');
    if (base == 'h') return helpButton;
    if (base == 'm' || base == KEY_F10) return menuButton;
    return nullptr;
}

bool GameScene::OnKeyUp(int key) {
    if (AppNavigationScene::OnKeyUp(key)) return true;
    if (key != KEY_BACK) return false;
    // Back leaves the level while the Menu button is visible and enabled; otherwise it is taken
    // without effect, so it cannot cut the intro short.
    if (menuButton->IsVisible() && menuButton->IsEnabled()) OnQuitGame();
    return true;
}

// --- Hints ---

void GameScene::ShowPossibleMoves() {
    HidePossibleMoves();
    // Bit i stands for colour i: a mask of 5 shows the arrows of colours 0 and 2.
    const int mask = board->GetPossibleStepsMask();
    const bool sideways = IsLandscapeLayout();
    for (int color = 0; color < hintArrows->GetCount(); ++color) {
        if ((mask & (1 << color)) == 0) continue;
        Sprite* arrow = hintArrows->GetAt(color);
        const double reach = arrow->GetHeight() / 2;
        // Transparency works as opacity here: 0 is unseen and 255 is solid. The arrow is therefore
        // made visible at 0 and fades in after a second's delay.
        arrow->SetTransparency(0);
        arrow->SetVisibleFlag(true);
        Action* hint = SequentialAction::Combine(
            new DelayAction(HINT_DELAY), new TransparencyAction(arrow, 0, 255, FADE_SECONDS),
            Forever(Bob(arrow, sideways ? reach : 0, sideways ? 0 : reach, HINT_PAUSE)));
        hint->Start(arrow);
        hintActions->Add(hint);
    }
}

void GameScene::HidePossibleMoves() {
    // The actions end first, so that none of them can change an arrow after its visibility and
    // opacity are put back. With no hints running this does no harm, and callers need not check.
    for (Action* hint : *hintActions)
        hint->Finish();
    hintActions->Clear();
    for (Sprite* arrow : *hintArrows) {
        arrow->SetVisibleFlag(false);
        arrow->SetTransparency(OPAQUE);
    }
}

void GameScene::ShowUndoTip() {
    // Ends a tip that is still running, so that two pulses do not change the undo button's size at
    // once.
    HideUndoTip();
    undoTip->SetTransparency(0);
    undoTip->SetVisibleFlag(true);
    // Each pair of factors, 1.1 and 1 / 1.1, cancels out, so the undo button keeps its size
    // however often the pulse repeats. Pulse and bob both last 4 * 0.2 + 0.3 = 1.1 seconds, which
    // keeps them in step.
    auto* pulse = new SequentialAction();
    for (int i = 0; i < 2; ++i) {
        pulse->AddAction(new SizeToAction(undoButton, UNDO_PULSE, BOB_SECONDS));
        pulse->AddAction(new SizeToAction(undoButton, 1 / UNDO_PULSE, BOB_SECONDS));
    }
    pulse->AddAction(new DelayAction(UNDO_TIP_PAUSE));
    // A tip turned to point left at the button bobs towards it.
    const double reach = undoTip->GetHeight() / 2;
    const bool sideways = undoTip->GetRotation() != 0;
    Action* bob = Forever(Bob(undoTip, sideways ? -reach : 0, sideways ? 0 : reach, UNDO_TIP_PAUSE));
    undoTipAction = Sequence(new TransparencyAction(undoTip, 0, 255, FADE_SECONDS),
                             ParallelAction::Combine(bob, Forever(pulse)));
    undoTipAction->Start(this);
}

void GameScene::HideUndoTip() {
    if (undoTipAction) undoTipAction->Finish();
    undoTipAction = nullptr;
    undoTip->SetVisibleFlag(false);
    undoTip->SetTransparency(OPAQUE);
}

// --- Undo and redo ---

void GameScene::OnUndo() {
    HidePossibleMoves();
    HideUndoTip();
    board->Undo(false);
    // Taking a step back can bring the count under the limit again, and then the colour buttons
    // return.
    SetColorButtonsShown(!IsOverLimit(), true);
    UpdateSteps();
}

void GameScene::OnRedo() {
    HidePossibleMoves();
    board->Redo(false);
    // Redo can reach the step limit again, which hides the colour buttons as the step itself did.
    SetColorButtonsShown(!IsOverLimit(), true);
    UpdateSteps();
}

// --- Messages ---

void GameScene::ShowBox(MessageBox* box) {
    box->SetAppearDuration(BOX_APPEAR);
    box->SetDisappearDuration(BOX_DISAPPEAR);
    box->SetAppearSound(AppConst::SOUND_TIP);
    box->SetDisappearSound(AppConst::SOUND_TIP);
    box->SetCancelByClickInside(true);
    box->SetCancelByClickOutside(true);
    messageBox = box;
    box->Show();
}

bool GameScene::IsMessageBoxVisible() {
    return GetReferredWindow()->IsPopupActive();
}

void GameScene::ShowStepsInfoMessage() {
    // Touches and clicks can ask for this message repeatedly; one box at a time is enough.
    if (IsMessageBoxVisible()) return;
    const int length = SolutionLength();
    const bool noMore = IsOverLimit();
    Ptr<MarkupLabel> label = new MarkupLabel(this);
    label->SetFont(SkinManager::fontText);
    label->SetStyle(SkinManager::styleText);
    const double h = MeasureHeight(SkinManager::fontText);
    Ptr<Image> star = LoadImage(AppConst::IMAGE_USERSTAR);
    label->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    // Star and space have the same width, so rows with fewer stars still line up under the full
    // one.
    label->AddImageElement(Ptr<Str>(Str::Create("star")), star, h, h);
    label->AddSpaceElement(Ptr<Str>(Str::Create("sp")), h);
    std::string text;
    if (noMore) text += std::string(Text(_STR_NO_MORE_STEPS)->GetString()) + "<p><p>";
    text += Text(_STR_MINIMUM_STEPS_HINT)->GetString();
    // Row i belongs to length + i steps: for a solution of 20 steps, 20 earn three stars, 21 two
    // and 22 one.
    const char* const rows[] = {":<sp/><star/><star/><star/>", ":<sp/><star/><star/><sp/>",
                                ":<sp/><star/><sp/><sp/>"};
    for (int i = 0; i < STAR_COUNT; ++i)
        text += "<p>" +
                std::string(Text(_STR_STEPS_FOR_STARS)->Format(Ptr<Str>(Number(length + i)))->GetString()) +
                rows[i];
    label->SetText(Ptr<Str>(Str::Create(text)));
    Ptr<AppMessageBox> box = new AppMessageBox(this);
    box->SetPanel(Ptr<Layer>(SplittedSprite::Create(this, AppConst::IMAGE_LOGOBAR)));
    box->SetMessage(label);
    ShowBox(box);
    // Undo is the way to go on playing from here, so the tip points at it behind the message.
    if (noMore) ShowUndoTip();
}

// --- Help, solution, tutorial ---

void GameScene::OnHelp() {
    if (helpMode) {
        PlaySound(AppConst::SOUND_TIP);
        ExitTutorialAndHelpMode();
        return;
    }
    SetHelpMode(true, false);
    // If SetHelpMode has put up its question instead, helpMode is still false and OnHelpConfirmed
    // plays the sound later.
    if (helpMode) PlaySound(AppConst::SOUND_TIP);
}

// With reset the level starts over, so that the solution can be followed from its first step; with
// confirmed the question is skipped. OnHelp asks first, OnHelpConfirmed resets without asking, and
// OnSolve and the return from the options go on from the present position.
void GameScene::SetHelpMode(bool reset, bool confirmed) {
    Package* package = puzzle->GetPackage();
    const int number = puzzle->GetPackNumber();
    // No question is needed when the solution of this level has been used before and the board is
    // untouched: there is nothing left to lose.
    const bool shownBefore = package->IsPuzzleSolutionUsed(number) && board->IsInitialState();
    if (reset && !confirmed && !shownBefore) {
        Ptr<AppMessageBox> box = new AppMessageBox(this);
        box->SetMessage(Text(_STR_ASK_SHOW_SOLUTION), SkinManager::styleText, SkinManager::fontText,
                        ParagraphForPageLayoutLayer::ALIGN_CENTER);
        box->AddButton(Text(AppConst::TEXT_OK), Ptr<Delegator>(CreateWeakDelegator(METHOD_HELP_CONFIRMED)));
        box->AddButton(Text(AppConst::TEXT_CANCEL), nullptr);
        messageBox = box;
        box->Show();
        // Nothing has changed up to here, so Cancel needs no delegator.
        return;
    }
    helpMode = true;
    helpCircle->SetVisibleFlag(true);
    helpButton->SetVisibleFlag(true);
    SetColorButtonsShown(true, true);
    HidePossibleMoves();
    HideUndoTip();
    // A hand left from the tutorial is kept. For a new one the index goes back to -1, which makes
    // UpdateSolutionControls place it on the next frame that allows it.
    if (!hand) {
        hand = CreateHiddenSprite(AppConst::IMAGE_HAND, Z_HAND, true);
        solutionIndex = -1;
    }
    package->SetPuzzleSolutionUsed(number);
    if (reset) ResetBoardKeepingTime();
    UpdateSteps();
}

void GameScene::OnHelpConfirmed() {
    PlaySound(AppConst::SOUND_TIP);
    SetHelpMode(true, true);
}

void GameScene::ResetBoardKeepingTime() {
    // The clock runs on through a reset, because RecordWin passes the elapsed time on for the
    // score; starting over must not wipe it out.
    const double elapsed = board->GetElapsedTime();
    board->Initialize(puzzle, nullptr);
    board->SetElapsedTime(elapsed);
    solutionIndex = -1;
}

// Ends both modes at once. The bob is stopped before the hand it moves is removed, and
// solutionIndex goes back to -1 so that OnColorButton accepts other colours than the solution's
// again.
void GameScene::ExitTutorialAndHelpMode() {
    tutorialMode = false;
    helpMode = false;
    solving = false;
    if (handAction) handAction->Stop();
    handAction = nullptr;
    if (hand) RemoveLayer(hand);
    hand = nullptr;
    solutionIndex = -1;
    helpCircle->SetVisibleFlag(false);
}

bool GameScene::IsTutorialLevel() const {
    return puzzle->GetPackNumber() == 0 && (IsPackNamed(puzzle, PackageManager::FREE_PACKAGE) ||
                                            IsPackNamed(puzzle, PackageManager::SIMPLEST_PACKAGE));
}

// Asks the board for its state, so the board must have been initialized before.
bool GameScene::IsTutorialNeeded() const {
    return IsTutorialLevel() && !board->IsCompleted() && !IsOverLimit();
}

void GameScene::EnterTutorialIfNeeded() {
    if (!IsTutorialNeeded()) return;
    tutorialMode = true;
    helpButton->SetVisibleFlag(false);
    helpCircle->SetVisibleFlag(false);
    if (!hand) hand = CreateHiddenSprite(AppConst::IMAGE_HAND, Z_HAND, true);
    solutionIndex = -1;
    // The text comes half a second later; by then another box may be open or the player may be
    // leaving, so ShowHelp checks both again.
    ActivityManager::DelayCall(Ptr<Delegator>(CreateWeakDelegator(METHOD_SHOW_HELP)), TUTORIAL_HELP_DELAY,
                               ACTIVITY_PAUSE_WHEN_INACTIVE);
}

void GameScene::ShowHelp() {
    if (IsMessageBoxVisible() || leaving) return;
    const std::string text = std::string(Text(AppConst::TEXT_HELP1)->GetString()) + "<p><p>" +
                             Text(AppConst::TEXT_HELP2)->GetString() + "<p><p>" +
                             Text(_STR_GOOD_LUCK)->GetString();
    Ptr<MarkupLabel> label = new MarkupLabel(this);
    label->SetFont(SkinManager::fontText);
    label->SetStyle(SkinManager::styleText);
    label->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    label->SetText(Ptr<Str>(Str::Create(text)));
    Ptr<AppMessageBox> box = new AppMessageBox(this);
    box->SetMessage(label);
    ShowBox(box);
}

void GameScene::UpdateSolutionControls() {
    // The hand exists just in the tutorial and in help mode, so normal play ends here.
    if (!hand) return;
    // A shake also sets ignoreTouches, which would hide the hand below. Returning first keeps it
    // in view while the board shakes.
    if ((tutorialMode || helpMode) && shakeAction && shakeAction->IsRunning()) return;
    const int steps = board->GetSteps();
    if (ignoreTouches || IsIntroRunning() || IsMessageBoxVisible() || steps >= SolutionLength()) {
        hand->SetVisibleFlag(false);
        return;
    }
    // Places the hand once per step. Doing it on every frame would start its bob over and over,
    // and it would hardly move.
    if (steps != solutionIndex) {
        solutionIndex = steps;
        PlaceHand(puzzle->GetSolutionStep(steps));
    }
    hand->SetVisibleFlag(true);
    // The solver makes at most one step a frame. The step changes the board's count, so the next
    // frame moves on to the next colour.
    if (solving && !board->IsCompleted()) OnColorButton(puzzle->GetSolutionStep(steps));
}

void GameScene::PlaceHand(int color) {
    // The old bob would keep pulling the hand back to the previous button.
    if (handAction) handAction->Stop();
    Button* button = colorButtons->GetAt(color);
    hand->AdjustSizeForHeight(button->GetHeight());
    // Centred on the button's shown position, with its top 0.7 of the button's height below the
    // button's top: for a button 50 high at 400 the hand starts at 435 and overlaps the lower
    // part.
    hand->SetLocation(ColorButtonLeft(color, true) + colorButtonSide / 2 - hand->GetWidth() / 2,
                      ColorButtonTop(color, true) + HAND_BELOW_ROW * button->GetHeight());
    handAction = Forever(Bob(hand, 0, hand->GetWidth() / 5, HAND_PAUSE));
    handAction->Start(hand);
}

void GameScene::OnSolve() {
    // Goes on from the present position, without a reset and without the question.
    SetHelpMode(false, true);
    solving = true;
}

// --- Menu ---

void GameScene::OnMenu() {
    HidePossibleMoves();
    HideUndoTip();
    Ptr<AppMenu> menu = new AppMenu(this);
    if (AppConst::SOLVER_IN_MENU)
        menu->AddItem(Ptr<Str>(Str::Create(">> Solve <<")),
                      Ptr<Delegator>(CreateWeakDelegator(METHOD_SOLVE)));
    struct Item {
        LocalStr* text;
        int method;
    };
    for (const Item& item :
         {Item{_STR_CONTINUE, METHOD_CONTINUE_GAME}, Item{_STR_OPTIONS, METHOD_OPTIONS},
          Item{_STR_RESTART, METHOD_RESTART_GAME}, Item{_STR_SELECT_LEVEL, METHOD_SELECT_LEVEL},
          Item{_STR_MAIN_MENU, METHOD_QUIT_GAME}})
        menu->AddItem(Text(item.text), Ptr<Delegator>(CreateWeakDelegator(item.method)));
    menu->Show();
}

void GameScene::OnRestartGame() {
    board->CancelAnimations();
    Ptr<AppMessageBox> box = new AppMessageBox(this);
    box->SetMessage(Text(_STR_ASK_RESTART), SkinManager::styleText, SkinManager::fontText,
                    ParagraphForPageLayoutLayer::ALIGN_CENTER);
    box->AddButton(Text(AppConst::TEXT_OK), Ptr<Delegator>(CreateWeakDelegator(METHOD_RESTART_CONFIRMED)));
    box->AddButton(Text(AppConst::TEXT_CANCEL), nullptr);
    messageBox = box;
    box->Show();
}

void GameScene::OnRestartConfirmed() {
    // Help ends before the reset, so no solution step restricts the new attempt. The intro empties
    // the board, and ProcessTube fills it again from the puzzle.
    ExitTutorialAndHelpMode();
    ResetBoardKeepingTime();
    ShowTubeInit();
    UpdateSteps();
}

// The options screen on top; the way back builds this screen again from the saved game, and help mode
// comes back with it (OnSceneAppeared).
void GameScene::OnOptions() {
    _restoreHelpMode = helpMode;
    SaveState();
    Next(Ptr<ClassFactory>(new LayerClassFactory<OptionScene>()));
}

// The history becomes home, the pack list and this pack's level grid, which shows; a pack that this level
// completed is celebrated first, and the celebration leads on to the pack list.
void GameScene::OnSelectLevel() {
    // PrepareQuit sets leaving, so a second request cannot save and navigate again.
    if (leaving) return;
    // A due pack celebration takes over; the screen then leaves without changing the music.
    if (PackageCompletedScene::Report(this, puzzle)) {
        PrepareQuit(false);
        return;
    }
    PrepareQuit(true);
    // The level grid finds its pack in this static member, so it is set before the new path is
    // handed over.
    PuzzleListScene::package = puzzle->GetPackage();
    Ptr<Array<ClassFactory*>> path = new Array<ClassFactory*>();
    path->Add(Ptr<ClassFactory>(new LayerClassFactory<HomeScene>()));
    path->Add(Ptr<ClassFactory>(new LayerClassFactory<PackagesScene>()));
    path->Add(Ptr<ClassFactory>(new LayerClassFactory<PuzzleListScene>()));
    InitializeNavigation(path);
}

void GameScene::OnQuitGame() {
    if (leaving) return;
    // A due pack celebration takes over; the screen then leaves without changing the music.
    if (PackageCompletedScene::Report(this, puzzle)) {
        PrepareQuit(false);
        return;
    }
    PrepareQuit(true);
    ShowHome();
}

// The history starts again at the home screen, so that no way back leads to this level.
void GameScene::ShowHome() {
    InitializeNavigation(Ptr<ClassFactory>(new LayerClassFactory<HomeScene>()));
    MainWindow::Shared()->ShowScene(Ptr<AppNavigationScene>(new HomeScene(MainWindow::Shared())));
}

void GameScene::PrepareQuit(bool withMusic) {
    // Set first, as calls still waiting, such as ShowHelp and DelayedGameCompleted, read it and
    // then do nothing.
    leaving = true;
    _insideGameScene = false;
    GetReferredWindow()->SetKeepScreenMode(Window::KEEP_SCREEN_DEFAULT);
    SaveState();
    // Despite its name the flag covers the background picture too: without it, picture and music
    // stay as they are.
    if (!withMusic) return;
    MainWindow::Shared()->ChangeBackground(AppConst::IMAGE_BK);
    AppController::Shared()->ConfigureSound();
    AppController::Shared()->StartBackgroundMusic(AppConst::SOUND_BK_MENU);
}

void GameScene::SaveState() {
    Config* config = Config::Shared();
    // A won level must not be offered for continuing, so the current game is cleared.
    if (board->IsCompleted()) {
        config->SetCurGame(nullptr);
        return;
    }
    // Stays null for a new level whose intro has not ended: the level then opens afresh instead of
    // with a half-filled board. A restart's intro is caught by IsIntroRunning, as newLevel is
    // false by then.
    GameState* state = nullptr;
    if (savedState)
        state = savedState;
    else if (!IsIntroRunning() && !newLevel)
        state = board->GetState();
    config->SetCurGame(Ptr<PuzzleWithState>(new PuzzleWithState(puzzle, Ptr<GameState>(state))));
}

// --- Next and replay ---

void GameScene::OnNext() {
    GoToLevel(puzzle->GetPackNumber() + 1);
}

void GameScene::OnReplay() {
    GoToLevel(puzzle->GetPackNumber());
}

// --- Intro ---

Sprite* GameScene::CreateTube(double left, double width) {
    Ptr<Sprite> tube = Sprite::Create(this, Ptr<Image>(LoadImage(AppConst::IMAGE_TUBE)));
    tube->AdjustSizeForWidth(width);
    tube->SetLocation(left, TUBE_TOP_SHARE * tube->GetHeight());
    AddLayer(tube, Z_TUBES);
    // The resting place is worked out first; then the tube jumps right above the screen and slides
    // down. A tube 200 high starts at -200 and rests at -20.
    const double restTop = tube->GetTop();
    tube->SetTopLocation(-tube->GetHeight());
    (new MoveToAction(tube, left, restTop, TUBE_SLIDE_IN))->Start(tube);
    return tube;
}

// Gives each coloured cell a ball with an action of its own and blocks input meanwhile. Nothing is
// put on the board here: ProcessTube fills a cell when its ball has landed, and EndIntro gives the
// controls back after the last one.
void GameScene::ShowTubeInit() {
    Audio::SetBackgroundVolume(0);
    const int w = puzzle->GetWidth();
    const int h = puzzle->GetHeight();
    const int cells = w * h;
    const double c = board->GetCellSize();
    const double sceneWidth = GetWidth();
    // One entry for each cell; an entry stays null where no ball is poured.
    ballActions = new FixedArray2<Action*>(w, h);
    IgnoreTouches(true);

    // A restart can come while tubes from an earlier intro are still held, so they go first.
    if (leftTube) RemoveLayer(leftTube);
    if (rightTube) RemoveLayer(rightTube);
    // In landscape the side columns flank the board, so the tubes stand over the board's own edges.
    const double left = IsLandscapeLayout() ? board->GetLeft() : 0;
    const double right = IsLandscapeLayout() ? board->GetLeft() + board->Layer::GetWidth() : sceneWidth;
    leftTube = CreateTube(left + TUBE_MARGIN_CELLS * c, TUBE_WIDTH_CELLS * c);
    rightTube = nullptr;
    if (cells >= TWO_TUBES_CELLS)
        rightTube = CreateTube(right - (TUBE_WIDTH_CELLS + TUBE_MARGIN_CELLS) * c, TUBE_WIDTH_CELLS * c);

    // The time between two balls of the same tube. All cells count, coloured or not, and with two
    // tubes both pour at once, so the pouring takes less than POUR_SECONDS times the slowdown.
    double interval = POUR_SECONDS / cells;
    if (cells >= GROW_CELLS_LIMIT) interval *= LARGE_BOARD_SLOWDOWN;

    if (ballSheet) RemoveLayer(ballSheet);
    ballSheet = new SpriteSheet(this);
    ballSheet->SetImage(Ptr<Image>(LoadImage(AppConst::IMAGE_SINGLE_BALLS)));
    ballSheet->SetTileDimension(FLASHING_BALLS, 1);
    // Below a pixel a cell draws nothing: the balls still pour, unseen, and the intro ends as always.
    const bool drawn = static_cast<int>(c) >= 1;
    ballSheet->SetContentSize(drawn ? c : 0, drawn ? c : 0);
    ballSheet->SetBounds(0, 0, drawn ? GetWidth() : 0, drawn ? GetHeight() : 0);
    ballSheet->SetTouchTransparentFlag(true);
    AddLayer(ballSheet, Z_BALLS);

    // The time at which each tube may release its next ball; the two tubes run independently.
    double starts[2] = {TUBE_FIRST_POUR, TUBE_FIRST_POUR};
    // From the last row upwards, so that the board fills from the bottom.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = w - 1; x >= 0; --x) {
            const int color = puzzle->GetCell(x, y);
            if (color < 0 || color >= puzzle->GetColorCount()) continue;
            // With two tubes the left one also takes the middle column of an odd width: for 7
            // columns it serves 0 to 3 and the right one 4 to 6.
            const int tubeIndex = (!rightTube || x < w / 2.0) ? 0 : 1;
            Sprite* tube = tubeIndex == 0 ? leftTube : rightTube;
            Ptr<SpriteSheetItem> ball = new SpriteSheetItem(this);
            ball->SetVisibleFlag(false);
            ballSheet->AddLayer(ball, 0);
            ball->SetTilePosition(color, 0);
            const double mouthX = tube->GetCenterX() - 0.5 * c;
            // Uses the tube's resting height, because the tube is still above the screen and
            // sliding in. For a tube 200 high and cells of 20 this gives -20 + 200 - 20 = 160, a
            // ball right inside the lower end.
            const double mouthY = TUBE_TOP_SHARE * tube->GetHeight() + tube->GetHeight() - c;
            ball->SetBounds(mouthX, mouthY, c, c);
            const double cellX = board->GetLeft() + x * c;
            const double cellY = board->GetTop() + y * c;
            // The way from below the mouth to the cell, measured in cells. A ball takes one
            // interval per cell, so near and far balls move at the same speed. When nothing is
            // drawn it is 0, which also avoids dividing by a cell size of 0.
            const double distance = drawn ? std::hypot(cellX - mouthX, cellY - (mouthY + c)) / c : 0;
            Action* pour = SequentialAction::Combine(
                new DelayAction(starts[tubeIndex]), new VisibleAction(ball, true),
                new MoveToAction(ball, mouthX, mouthY + c, interval),
                new MoveToAction(ball, cellX, cellY, distance * interval), new VisibleAction(ball, false));
            pour->Start(ball);
            ballActions->SetAt(x, y, pour);
            // The next ball starts one interval later, when this one has moved down by its own
            // height, so the stream does not overlap.
            starts[tubeIndex] += interval;
        }
    }

    // The balls took their colours from the puzzle, not from the board, so the board can be
    // emptied now.
    EmptyColorCells();
    SetColorButtonsShown(false, false);
    SetTopButtonsVisible(false);
    PlaySound(AppConst::SOUND_TUBE);
    ActivityManager::DelayCall(Ptr<Delegator>(CreateWeakDelegator(METHOD_TUBE_SOUND)), TUBE_FIRST_POUR,
                               ACTIVITY_PAUSE_WHEN_INACTIVE);
}

void GameScene::SetTopButtonsVisible(bool visible) {
    for (Button* button : {menuButton.Get(), helpButton.Get(), undoButton.Get(), redoButton.Get()}) {
        // The tutorial keeps the help button hidden. This is why EndIntro enters the tutorial
        // before it shows the buttons.
        if (visible && button == helpButton && tutorialMode) continue;
        button->SetVisibleFlagAnimated(visible, FADE_SECONDS);
    }
}

void GameScene::ProcessTube() {
    if (!ballActions) return;
    bool left = false;
    for (int x = 0; x < puzzle->GetWidth(); ++x) {
        for (int y = 0; y < puzzle->GetHeight(); ++y) {
            Action* pour = ballActions->GetAt(x, y);
            if (!pour) continue;
            // A ball still on its way keeps the intro going. One that has landed turns into a
            // board cell, and its entry is cleared so that it is handled once.
            if (pour->IsRunning()) {
                left = true;
                continue;
            }
            board->SetCell(x, y, puzzle->GetCell(x, y));
            ballActions->SetAt(x, y, nullptr);
        }
    }
    board->UpdateCellLayers();
    if (!left) EndIntro();
}

// Gives the screen back to the player. With newLevel false, SaveState stores the board's real
// state from now on, and the source cell hidden by EmptyColorCells shows again.
void GameScene::EndIntro() {
    ballActions = nullptr;
    RemoveLayer(ballSheet);
    ballSheet = nullptr;
    newLevel = false;
    IgnoreTouches(false);
    board->SetSourceCellVisible(true);
    SetColorButtonsShown(!IsOverLimit(), true);
    EnterTutorialIfNeeded();
    SetTopButtonsVisible(true);
    for (Sprite* tube : {leftTube.Get(), rightTube.Get()}) {
        // Small boards have no right tube.
        if (!tube) continue;
        Sequence(new MoveToAction(tube, tube->GetLeft(), -tube->GetHeight(), TUBE_SLIDE_OUT),
                 new RemoveParentAction(tube))
            ->Start(this);
    }
    // The slide-out actions remove the tubes, so the members are let go here and a later restart
    // does not try to remove them again.
    leftTube = nullptr;
    rightTube = nullptr;
}

// --- Winning ---

// The win is recorded at once: the back key and closing the window are not held back by the celebration's
// delay, and leaving saves the game, which drops a won board.
void GameScene::OnGameCompleted() {
    // Blocks further steps until DelayedGameCompleted, while the last absorbed cells can still be
    // seen.
    IgnoreTouches(true);
    RecordWin();
    ActivityManager::DelayCall(Ptr<Delegator>(CreateWeakDelegator(METHOD_DELAYED_GAME_COMPLETED)),
                               WIN_PRESENTATION_DELAY, ACTIVITY_PAUSE_WHEN_INACTIVE);
}

void GameScene::RecordWin() {
    // winScore doubles as the mark that this win is recorded, so announcing it twice does not
    // count it twice.
    if (winScore) return;
    winScore = WinScore::Record(puzzle, board->GetSteps(), board->GetElapsedTime(),
                                AppConst::FORCE_PACKAGE_COMPLETED);
    AppController::Shared()->SetLevelCompleted();
}

void GameScene::DelayedGameCompleted() {
    // Touches come back before the check for leaving, so the block is lifted on both paths.
    IgnoreTouches(false);
    if (leaving) return;
    board->CancelAnimations();
    // Takes the hand and the help circle off the screen before the board and its buttons fade
    // away.
    ExitTutorialAndHelpMode();
    MainWindow::Shared()->SetNormalStars();
    for (Layer* layer :
         {static_cast<Layer*>(board), static_cast<Layer*>(menuButton), static_cast<Layer*>(helpButton),
          static_cast<Layer*>(undoButton), static_cast<Layer*>(redoButton)})
        layer->SetVisibleFlagAnimated(false, FADE_SECONDS);
    for (Button* button : *colorButtons)
        button->SetVisibleFlagAnimated(false, FADE_SECONDS);
    ShowCongratulation();
}

void GameScene::ShowCongratulation() {
    const double side = GetWidth() / BALLS_PER_WIDTH;
    Ptr<FlashingBalls> balls = new FlashingBalls(this);
    // The grid comes before the size: the balls must exist when the size change lays them out. Six
    // balls of a tenth of the width fill 0.6 of the scene.
    balls->SetDimension(FLASHING_BALLS, 1);
    balls->SetSize(side * FLASHING_BALLS, side);
    balls->SetVisibleFlag(false);
    flashingBalls = balls;
    ballsCountdown = BALLS_COUNTDOWN;

    Font* font = SkinManager::fontText;
    const double lineHeight = Ptr<Size>(MeasureText(Ptr<Str>(Str::Create("W")), font))->GetHeight();
    double starSide = lineHeight * 3;
    if (IsScreenVerySmall()) starSide *= SMALL_SCREEN_STARS;
    Ptr<MarkupLabel> label = new MarkupLabel(this);
    label->SetFont(font);
    label->SetStyle(SkinManager::styleText);
    label->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    label->AddLayerElement(Ptr<Str>(Str::Create("balls")), balls);
    messageStars->Clear();
    for (int i = 0; i < STAR_COUNT; ++i) {
        Ptr<Sprite> star = Sprite::Create(this, Ptr<Image>(LoadImage(AppConst::IMAGE_USERSTAR)));
        star->SetSize(starSide, starSide);
        // The stars hold their place in the text from the start, so that OnMoveCongratulationStars
        // can read where its copies have to land.
        star->SetVisibleFlag(false);
        messageStars->Add(star);
        // The names star1 to star3 are the tags used in the markup text below and have to match
        // it.
        label->AddLayerElement(Ptr<Str>(Str::Create("star" + std::to_string(i + 1))), star);
    }
    label->AddStyleElement(Ptr<Str>(Str::Create("big")), Ptr<Font>(font->Copy(1.3)), nullptr);
    LocalStr* rating = winScore->GetStars() == 3   ? _STR_WIN_THREE_STARS.Get()
                       : winScore->GetStars() == 2 ? _STR_WIN_TWO_STARS.Get()
                                                   : _STR_WIN_ONE_STAR.Get();
    const std::string text = "<balls/><p><big>" + std::string(Text(rating)->GetString()) + "</big><p>" +
                             Text(_STR_SCORE)->GetString() + ": " +
                             std::to_string(winScore->GetShownScore()) + "<p><star1/><star2/><star3/>";
    label->SetText(Ptr<Str>(Str::Create(text)));
    // The words are hidden one by one, not the whole label, so that they keep their places and can
    // be revealed in turn.
    for (int i = 0; i < label->GetWordCount(); ++i)
        label->GetWord(i)->SetVisibleFlag(false);
    congratulationLabel = label;
    // The index of the first word after the rating. For a rating of two words, words 0 and 1
    // belong to it and the pause comes before word 2.
    ratingWords = WordCount(Text(rating));

    congratulation = new CongratulationMessageBox(this);
    congratulation->SetMessage(label);
    congratulation->SetMessageBoxMargin(2 * GetDefIndent());
    congratulation->SetButtonIndent(GetMinIndent());
    // In a pack of 30, number 29 is the last level, and then no Next button is offered.
    const bool last = puzzle->GetPackNumber() + 1 >= puzzle->GetPackage()->GetCount();
    if (!last) congratulation->AddButton(Text(_STR_NEXT), Ptr<Delegator>(CreateWeakDelegator(METHOD_NEXT)));
    congratulation->AddButton(Text(_STR_REPLAY), Ptr<Delegator>(CreateWeakDelegator(METHOD_REPLAY)));
    congratulation->AddButton(Text(_STR_MAIN_MENU), Ptr<Delegator>(CreateWeakDelegator(METHOD_QUIT_GAME)));
    // Cancelling the message leads to the main menu too; there is no finished board to return to.
    congratulation->SetCancelDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_QUIT_GAME)));
    congratulation->SetAppearDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_CONGRATULATION_APPEARED)));
    messageBox = congratulation;
    congratulation->Show();
}

void GameScene::OnCongratulationAppeared() {
    // Lowered to 0.3 of its present volume for the winning sound. OnSceneFrame lets it rise again
    // once revealAction has ended.
    Audio::SetBackgroundVolume(Audio::GetBackgroundVolume() * CONGRATULATION_MUSIC_SHARE);
    PlaySound(AppConst::SOUND_LEVELCOMPLETE);
    StartParticles();
    auto* reveal = new SequentialAction();
    reveal->AddAction(new VisibleAction(flashingBalls, true));
    reveal->AddAction(new DelayAction(RATING_DELAY));
    const int words = congratulationLabel->GetWordCount();
    for (int i = 0; i < words; ++i) {
        // The longer pause between the rating and the score.
        if (i == ratingWords) reveal->AddAction(new DelayAction(SCORE_DELAY));
        reveal->AddAction(new VisibleAction(congratulationLabel->GetWord(i), true));
        reveal->AddAction(new DelayAction(WORD_INTERVAL));
    }
    reveal->AddAction(new DelayAction(STARS_DELAY));
    reveal->AddAction(
        new DelegatorAction(Ptr<Delegator>(CreateWeakDelegator(METHOD_MOVE_CONGRATULATION_STARS))));
    // Keeps the music down while it runs. The star flight takes over the same member at the end of
    // this action.
    revealAction = reveal;
    revealAction->Start(this);
}

void GameScene::StartParticles() {
    const double base = GetScreenBase();
    particles = new VorraParticles(this);
    particles->SetTouchTransparentFlag(true);
    AddTopMostLayer(particles, false);
    // The burst lies in a top-most layer while the balls sit inside the message box, so their
    // position is taken relative to the outermost layer.
    Ptr<Point> center = flashingBalls->GetOffsetFromParent(nullptr);
    particles->SetSourcePosition(center->GetX() + flashingBalls->GetWidth() / 2,
                                 center->GetY() + flashingBalls->GetHeight() / 2);
    particles->SetDuration(BURST_SECONDS);
    particles->SetEmitterMode(VorraParticles::MODE_GRAVITY);
    particles->SetSpeed(base / 2);
    particles->SetAngle(90);
    particles->SetAngleVariance(360);
    particles->SetLife(BURST_LIFE);
    particles->SetStartSize(base / 20);
    particles->SetStartSizeVariance(base / 40);
    particles->SetEndSize(VorraParticles::SIZE_EQUAL_TO_START);
    // At 200 a second the 40 particles are out after 0.2 seconds, so they look like one burst and
    // not a stream.
    particles->SetTotalParticles(BURST_PARTICLES);
    particles->SetEmissionRate(BURST_RATE);
    particles->SetStartColor(Ptr<Color>(Color::RGB(255, 255, 255, 255)));
    particles->SetEndColor(Ptr<Color>(Color::RGB(0, 0, 0, 255)));
    particles->SetBlendAdditive(true);
    particles->SetImage(Ptr<Image>(LoadImage(AppConst::IMAGE_PARTICLE_STARS)));
    particles->Reset();
}

void GameScene::OnMoveCongratulationStars() {
    // The stars cross from the header into the message box, so they fly as copies in a layer above
    // both.
    starFlight = new Layer(this);
    AddTopMostLayer(starFlight, false);
    auto* flight = new SequentialAction();
    const int gold = winScore->GetStars();
    for (int i = 0; i < STAR_COUNT; ++i) {
        Sprite* source = headerStars->GetAt(i);
        Ptr<Point> from = source->GetOffsetFromParent(nullptr);
        Ptr<Sprite> star = Sprite::Create(
            this, Ptr<Image>(LoadImage(i < gold ? AppConst::IMAGE_USERSTAR : AppConst::IMAGE_USERSTAR_GREY)));
        star->SetBounds(from->GetX(), from->GetY(), source->GetWidth(), source->GetHeight());
        starFlight->AddLayer(star, i);
        source->SetVisibleFlag(false);
        Sprite* place = messageStars->GetAt(i);
        place->SetImage(
            Ptr<Image>(LoadImage(i < gold ? AppConst::IMAGE_USERSTAR : AppConst::IMAGE_USERSTAR_GREY)));
        // A star not earned does not fly: its grey copy stays at the header until the end, and its
        // place in the message fades in afterwards.
        if (i >= gold) continue;
        Ptr<Point> to = place->GetOffsetFromParent(nullptr);
        // The stars go one after another, each taking 0.25 + 0.3 seconds, so three stars need 1.65
        // seconds.
        flight->AddAction(new DelayAction(STAR_FLIGHT_DELAY));
        flight->AddAction(new SoundAction(AppConst::SOUND_STAR));
        flight->AddAction(new JitteredMoveToAction(star, to->GetX(), to->GetY(), place->GetWidth(),
                                                   place->GetHeight(), star->GetWidth() / 2,
                                                   STAR_FLIGHT_JITTERS, STAR_FLIGHT_SECONDS));
        // The message's own star shows before the flying copy disappears, so there is no gap
        // between the two.
        flight->AddAction(new VisibleAction(place, true));
        flight->AddAction(new VisibleAction(star, false));
    }
    flight->AddAction(
        new DelegatorAction(Ptr<Delegator>(CreateWeakDelegator(METHOD_MOVE_CONGRATULATION_STARS_END))));
    // Takes over from the finished reveal, which keeps the music low until the last star has
    // landed.
    revealAction = flight;
    revealAction->Start(this);
}

void GameScene::OnMoveCongratulationStarsEnd() {
    // Removes the whole flight layer with the copies in it, including the grey ones that never
    // moved.
    RemoveTopMostLayer(starFlight);
    starFlight = nullptr;
    const int gold = winScore->GetStars();
    for (int i = 0; i < STAR_COUNT; ++i) {
        Sprite* star = messageStars->GetAt(i);
        if (i < gold) {
            star->SetVisibleFlag(true);
            continue;
        }
        star->SetVisibleFlagAnimated(true, GREY_STAR_FADE);
    }
    // The buttons come last, when rating, score and stars are in place.
    congratulation->ShowButtonsAnimated(BUTTONS_DELAY, BUTTONS_FADE);
}

// --- Method dispatch ---

bool GameScene::InvokeMethod(int methodId, Array<Object*>* params) {
    switch (methodId) {
        case METHOD_SOLVE:
            OnSolve();
            return true;
        // Nothing to do: choosing Continue just closes the menu.
        case METHOD_CONTINUE_GAME:
            return true;
        // The end of what BadMove began. Without this the screen would go on ignoring touches and
        // keys.
        case METHOD_SHAKE_ENDED:
            shakeAction = nullptr;
            IgnoreTouches(false);
            return true;
        case METHOD_OPTIONS:
            OnOptions();
            return true;
        case METHOD_RESTART_GAME:
            OnRestartGame();
            return true;
        case METHOD_SELECT_LEVEL:
            OnSelectLevel();
            return true;
        case METHOD_QUIT_GAME:
            OnQuitGame();
            return true;
        case METHOD_RESTART_CONFIRMED:
            OnRestartConfirmed();
            return true;
        case METHOD_MENU:
            OnMenu();
            return true;
        case METHOD_HELP:
            OnHelp();
            return true;
        case METHOD_UNDO:
            OnUndo();
            return true;
        case METHOD_REDO:
            OnRedo();
            return true;
        case METHOD_COLOR_BUTTON:
            // The first parameter is the colour button's id, which CreateColorButtons set to the
            // colour index.
            OnColorButton(ObjectCast<Integer>(params->GetAt(0))->Get());
            return true;
        case METHOD_DELAYED_GAME_COMPLETED:
            DelayedGameCompleted();
            return true;
        case METHOD_NEXT:
            OnNext();
            return true;
        case METHOD_REPLAY:
            OnReplay();
            return true;
        case METHOD_CONGRATULATION_APPEARED:
            OnCongratulationAppeared();
            return true;
        case METHOD_MOVE_CONGRATULATION_STARS:
            OnMoveCongratulationStars();
            return true;
        case METHOD_MOVE_CONGRATULATION_STARS_END:
            OnMoveCongratulationStarsEnd();
            return true;
        case METHOD_TUBE_SOUND:
            PlaySound(AppConst::SOUND_FLOW);
            return true;
        case METHOD_SHOW_HELP:
            ShowHelp();
            return true;
        case METHOD_HELP_CONFIRMED:
            OnHelpConfirmed();
            return true;
        default:
            return AppNavigationScene::InvokeMethod(methodId, params);
    }
}

}  // namespace Tintwell
