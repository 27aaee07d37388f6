/*
 * Builds the help page once, fits it to the window on each layout and runs the demonstration on a
 * chain of delayed calls. OnSceneInit stacks the texts, counter, board and keys in one column on a
 * panel, and OnSceneUpdateLayout sizes the board, then the panel, and hands the panel to the
 * scroller. After that NextStage drives everything: each call changes the board, the counter or
 * the win label and schedules the next call. The count of steps shown is the only state that the
 * stages share.
 */
#include "KIV_HelpScene.h"

#include <algorithm>
#include <cmath>

#include "KIV_ActivityManager.h"
#include "KIV_AppConst.h"
#include "KIV_FixedArray.h"
#include "KIV_GameTexts.h"
#include "KIV_Integer.h"
#include "KIV_SkinManager.h"
#include "KIV_WeakDelegator.h"

namespace Tintwell {

using namespace Kiv;

namespace {

constexpr int PANEL_LAYOUT_Z = 1;
constexpr int COMPLETED_Z = 2;

}  // namespace

HelpScene::HelpScene(Visual* parent)
    : AppNavigationScene(parent), level(CreateDemoPuzzle()), steps(Str::Create(DEMO_STEPS)) {}

Puzzle* HelpScene::CreateDemoPuzzle() {
    // The cells are read row by row, so column 4 of row 2 is character 4 + 6 * 2 = 16, a "4",
    // which becomes colour 4. The string must hold DEMO_SIZE squared characters, since nothing
    // here checks its length.
    Ptr<FixedArray2<int>> cells = new FixedArray2<int>(DEMO_SIZE, DEMO_SIZE);
    for (int y = 0; y < DEMO_SIZE; y++) {
        for (int x = 0; x < DEMO_SIZE; x++) {
            char c = DEMO_CELLS[x + DEMO_SIZE * y];
            cells->SetAt(x, y, c == '.' ? Puzzle::CELL_EMPTY : c - '0');
        }
    }
    // No stored solution: the demonstration plays its own steps.
    return new Puzzle(cells, nullptr, -1, DEMO_COLORS, DEMO_SOURCE_X, DEMO_SOURCE_Y, 0);
}

MultiLabel* HelpScene::CreateHelpText(Str* text) {
    auto* label = new MultiLabel(this);
    label->SetFont(SkinManager::fontText);
    label->SetStyle(Ptr<TextStyle>(TextStyle::Create(SkinManager::clrBlueBase)));
    label->SetText(text);
    label->SetHorizontalParentAlignment(ALIGN_STRETCH);
    label->SetHorzMargin(GetDefIndent());
    label->SetVertMargin(GetMinIndent());
    return label;
}

void HelpScene::OnSceneInit() {
    CreateNavigationBar(_STR_HELP->Load(), OnGetBackButtonTitle());
    // Not pixel-aligned itself: the board inside it is, and two corrections on one chain would add up.
    panel = SplittedSprite::Create(this, AppConst::IMAGE_WHITEPANEL_NORMAL);
    layout = new VertLayout(this);
    layout->SetParentAlignment(ALIGN_STRETCH);
    panel->AddLayer(layout, PANEL_LAYOUT_Z);

    // The label is a child of the panel above the column, not a row of it, so showing or hiding it
    // moves nothing else.
    completedLabel = new MultiLabel(this);
    completedLabel->SetFont(Ptr<Font>(SkinManager::fontTitle->Copy(COMPLETED_FONT_SCALE)));
    completedLabel->SetStyle(SkinManager::styleButton);
    completedLabel->SetHorizontalAlignment(ALIGN_CENTER);
    completedLabel->SetText(_STR_LEVEL_COMPLETED->Load());
    completedLabel->SetVisibleFlag(false);
    completedLabel->SetTouchTransparentFlag(true);
    panel->AddLayer(completedLabel, COMPLETED_Z);

    firstText = CreateHelpText(AppConst::TEXT_HELP1->Load());
    layout->AddLayer(firstText, 0);
    stepCounter = new StyledText(this);
    stepCounter->SetFont(SkinManager::fontText);
    stepCounter->SetStyle(Ptr<TextStyle>(TextStyle::Create(SkinManager::clrBlueBase)));
    stepCounter->SetHorizontalParentAlignment(ALIGN_FAR);
    stepCounter->SetHorzMargin(GetDefIndent());
    stepCounter->SetVertMargin(GetMinIndent());
    layout->AddLayer(stepCounter, 1);
    board = new GameLayer(this);
    // Steps come from NextStage alone; a step played by touch would put the board out of line with
    // the counter.
    board->SetEnabledFlag(false);
    // The board's quarter tiles meet without a gap only on whole pixels.
    board->EnablePixelAlign();
    board->SetHorizontalParentAlignment(ALIGN_CENTER);
    layout->AddLayer(board, 2);
    secondText = CreateHelpText(AppConst::TEXT_HELP2->Load());
    layout->AddLayer(secondText, 3);
    CreateKeyList();
    UpdateStepCounter();

    scroller = new Scroller(this);
    scroller->SetInteractiveHorzScroll(false);
    AddLayer(scroller, 0);
}

void HelpScene::CreateKeyList() {
    keysTitle = CreateHelpText(_STR_KEYS_TITLE->Load());
    keysTitle->SetFont(Ptr<Font>(Font::CreateDefaultBold(KEYS_TITLE_FONT_SCALE)));
    layout->AddLayer(keysTitle, 4);
    keyList = new KeyList(this, Ptr<Font>(Font::CreateDefaultBold(1.0)),
                          Ptr<TextStyle>(TextStyle::Create(SkinManager::clrBlueBase)), SkinManager::fontText,
                          SkinManager::styleOptionTitle);
    struct Row {
        LocalStr* keys;
        LocalStr* action;
    };
    // A new key needs only a pair here: KeysHeight measures the finished list.
    for (const Row& row :
         {Row{_STR_KEYS_COLORS, _STR_KEYS_COLORS_ACTION}, Row{_STR_KEYS_UNDO, _STR_KEYS_UNDO_ACTION},
          Row{_STR_KEYS_REDO, _STR_KEYS_REDO_ACTION}, Row{_STR_KEYS_HELP, _STR_KEYS_HELP_ACTION},
          Row{_STR_KEYS_MENU, _STR_MENU}, Row{_STR_KEYS_BACK, _STR_BACK},
          Row{_STR_KEYS_MOVE, _STR_KEYS_MOVE_ACTION}, Row{_STR_KEYS_CLICK, _STR_KEYS_CLICK_ACTION},
          Row{_STR_KEYS_FULL_SCREEN, _STR_KEYS_FULL_SCREEN_ACTION}})
        keyList->AddRow(Ptr<Str>(row.keys->Load()), Ptr<Str>(row.action->Load()));
    keyList->SetHorizontalParentAlignment(ALIGN_STRETCH);
    keyList->SetHorzMargin(GetDefIndent());
    keyList->SetVertMargin(GetMinIndent());
    layout->AddLayer(keyList, 5);
}

void HelpScene::OnSceneUpdateLayout() {
    // Whole pixels down to the panel, so that the board's own alignment lands its tiles on whole pixels.
    const double m = std::round(GetMinIndent());
    const double width = GetWidth();
    const double top = std::round(GetNavigationBar()->GetBottom());
    const double clientHeight = GetHeight() - top;
    const double panelWidth = width - 2 * m;
    // Comes first, because the column's optimal height below depends on the size the board gets
    // here.
    FitBoard(panelWidth, clientHeight - 2 * m);
    // The panel fills the view under the navigation bar, or grows with its content: with 680 free
    // and a column of 900 it is 900 high and the scroller has to move it.
    panel->SetSize(panelWidth,
                   std::round(std::max(clientHeight - 2 * m, layout->GetOptimalHeight(panelWidth))));
    scroller->SetBounds(0, top, width, clientHeight);
    // The panel is kept between layouts while its wrapper is made anew each time, so it has to
    // leave the old wrapper first. In the first layout it has no parent yet.
    if (panel->GetParent()) panel->RemoveFromParent();
    scroller->SetContent(Ptr<Layer>(panel->CreateWrapper(m)));
    // Asked only after the new content is set, as the answer depends on the panel's height.
    scroller->SetInteractiveVertScroll(scroller->CanScrollVertically());
    completedLabel->SetOptimalSize(panelWidth, false);
    // The board's own GetWidth and GetHeight count cells.
    Layer* boardLayer = board;
    // The label is centred on the board, not on the panel, so the board's place in the panel must
    // already be final.
    Ptr<Point> boardOffset = boardLayer->GetOffsetFromParent(panel);
    completedLabel->Center(boardOffset->GetX() + boardLayer->GetWidth() / 2,
                           boardOffset->GetY() + boardLayer->GetHeight() / 2);
}

// A share of the shorter side (in a landscape window the width would make the board taller than the
// screen), made smaller, down to a minimum, where the texts and the board would not fit the panel together.
// The keys below them are scrolled to and take no room from the board.
void HelpScene::FitBoard(double panelWidth, double panelHeight) {
    // With a shorter side of 600 the board is first tried at 360. If the column is then 100 too
    // high, the board becomes 260; if it is 200 too high, the minimum of 210 wins over 160 and the
    // page scrolls.
    const double shorter = std::min(GetWidth(), GetHeight());
    double side = BOARD_SHARE * shorter;
    board->SetOptimalSize(side, side, level);
    const double excess = layout->GetOptimalHeight(panelWidth) - KeysHeight(panelWidth) - panelHeight;
    if (excess <= 0) return;
    side = std::max(MIN_BOARD_SHARE * shorter, side - excess);
    board->SetOptimalSize(side, side, level);
}

// Text wraps to the width inside the margins, so each part is measured at that width and its
// vertical margins are added. FitBoard subtracts the sum from the column's height, so a part added
// below the board must be counted here too.
double HelpScene::KeysHeight(double panelWidth) {
    double height = 0;
    for (Layer* part : {static_cast<Layer*>(keysTitle), static_cast<Layer*>(keyList)}) {
        const double inner = panelWidth - part->GetLeftMargin() - part->GetRightMargin();
        height += part->GetOptimalHeight(inner) + part->GetTopMargin() + part->GetBottomMargin();
    }
    return height;
}

void HelpScene::OnSceneInitAfterLayout() {
    SkinManager::PrepareWindow(board);
    // Set after PrepareWindow, so that this fully transparent colour is the one that stays and the
    // panel shows through the empty cells.
    board->SetBkColor(Ptr<Color>(Color::RGB(0, 0, 0, 0)));
    board->Initialize(level, nullptr);
    // Plays the first step at once and starts the chain of delayed calls.
    NextStage();
}

void HelpScene::OnSceneFrame(double seconds) {
    board->OnTimer(seconds);
}

bool HelpScene::InvokeMethod(int methodId, Array<Object*>* params) {
    if (methodId != METHOD_NEXT_STAGE) return AppNavigationScene::InvokeMethod(methodId, params);
    NextStage();
    return true;
}

// Seven steps make a round of nine seconds: steps at 0 to 6, the win shown together with the last
// step, the fresh board at 8 and the first step again at 9. Every path schedules exactly one
// further call, so calling this from elsewhere would start a second chain beside the first.
void HelpScene::NextStage() {
    if (shownSteps < steps->GetLength()) {
        board->MakeStep(steps->GetAt(shownSteps) - '0', true);
        shownSteps++;
        UpdateStepCounter();
        if (shownSteps < steps->GetLength()) {
            ScheduleNextStage(STEP_SECONDS);
            return;
        }
        // The source mark is hidden while the win label covers the board; the restart below has to
        // show it again.
        board->SetSourceCellVisible(false);
        completedLabel->SetVisibleFlag(true);
        ScheduleNextStage(COMPLETED_SECONDS);
        return;
    }
    // Loads the same level without a saved state, which undoes all the steps, and leaves the
    // untouched board in view for one step's time.
    shownSteps = 0;
    UpdateStepCounter();
    board->Initialize(level, nullptr);
    board->SetSourceCellVisible(true);
    completedLabel->SetVisibleFlag(false);
    ScheduleNextStage(STEP_SECONDS);
}

void HelpScene::ScheduleNextStage(double seconds) {
    ActivityManager::DelayCall(Ptr<Delegator>(CreateWeakDelegator(METHOD_NEXT_STAGE)), seconds,
                               ACTIVITY_PAUSE_WHEN_INACTIVE);
}

void HelpScene::UpdateStepCounter() {
    stepCounter->SetText(_STR_STEP_COUNTER->Load()->Format(_STR_STEP->Load(), Integer::Format(shownSteps),
                                                           Integer::Format(steps->GetLength())));
}

}  // namespace Tintwell
