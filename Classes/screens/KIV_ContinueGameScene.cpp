/*
 * Offers the saved game as a disabled preview board beside a question and three buttons. Layout
 * runs from the bottom up: the buttons are flowed first, and their top limits the room for the
 * question and the board. The board receives its puzzle and state after the layout, and a click
 * comes back through InvokeMethod to continue, start anew or go back. The saved game in Config
 * must be there throughout, as each layout reads its puzzle.
 */
#include "KIV_ContinueGameScene.h"

#include <algorithm>

#include "KIV_AppController.h"
#include "KIV_Assert.h"
#include "KIV_Config.h"
#include "KIV_GameScene.h"
#include "KIV_GameTexts.h"
#include "KIV_HomeScene.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_PackagesScene.h"
#include "KIV_SceneAppearance.h"
#include "KIV_SkinManager.h"

namespace Tintwell {

using namespace Kiv;

ContinueGameScene::ContinueGameScene(Visual* parent) : AppNavigationScene(parent) {
    KIV_ASSERT(Config::Shared()->GetCurGame() != nullptr);
}

void ContinueGameScene::OnSceneInit() {
    question = new MultiLabel(this);
    question->SetFont(SkinManager::fontText);
    question->SetStyle(SkinManager::styleText);
    question->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    question->SetVerticalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    question->SetText(_STR_ASK_CONTINUE->Load());
    AddLayer(question, 0);
    board = new GameLayer(this);
    board->SetEnabledFlag(false);
    AddLayer(board, 0);
    // One z each, so that the child order (which the flow follows) is the order on screen.
    continueButton = AddButton(_STR_CONTINUE->Load(), METHOD_CONTINUE, 1);
    newGameButton = AddButton(_STR_NEW_GAME->Load(), METHOD_PLAY_NEW, 2);
    backButton = AddButton(_STR_BACK->Load(), METHOD_BACK, 3);
}

// The scene holds its buttons, so their delegators refer back to it weakly; methodId is what
// InvokeMethod then receives.
Button* ContinueGameScene::AddButton(Str* text, int methodId, int z) {
    Button* button = SkinManager::CreateButtonSmall(this, text);
    button->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(methodId)));
    AddLayer(button, z);
    return button;
}

// Layout sizes the board before it has a game, which is why the layout methods pass the puzzle to
// SetOptimalSize themselves.
void ContinueGameScene::OnSceneInitAfterLayout() {
    PuzzleWithState* saved = Config::Shared()->GetCurGame();
    KIV_ASSERT(saved != nullptr);
    SkinManager::PrepareWindow(board);
    board->Initialize(saved->GetPuzzle(), saved->GetState());
}

// --- Layout ---

void ContinueGameScene::OnSceneUpdateLayout() {
    const double buttonsTop = LayoutButtons();
    if (IsPortrait()) {
        LayoutPortrait(buttonsTop);
    } else {
        LayoutLandscape(buttonsTop);
    }
}

double ContinueGameScene::LayoutButtons() {
    SetButtonsOptimal(SkinManager::fontButton);
    MakeOrderedLayersSameWidth(continueButton, backButton);
    if (!FlowButtons()) {
        // Measuring again undoes the shared width. Buttons of 100, 60 and 80 need 300 at equal
        // width but 240 at their own, before the gaps.
        SetButtonsOptimal(SkinManager::fontButton);
        if (!FlowButtons()) {
            SetButtonsOptimal(SkinManager::fontText);
            // The last try stands even if it takes several rows, so the highest top is answered:
            // rows at 400 and 450 give 400.
            FlowButtons();
        }
    }
    return std::min({continueButton->GetTop(), newGameButton->GetTop(), backButton->GetTop()});
}

void ContinueGameScene::SetButtonsOptimal(Font* font) {
    for (Button* b : {continueButton.Get(), newGameButton.Get(), backButton.Get()}) {
        // The font comes first, because the optimal size depends on it.
        b->SetFont(font);
        b->SetOptimalSize();
    }
}

// One equal share of the free room before, between and after the buttons, the block ending m above the
// bottom.
bool ContinueGameScene::FlowButtons() {
    const double m = GetMinIndent();
    AlignPage(continueButton, backButton, m, GetWidth() - m, GetHeight() - m, false, JUSTIFY_AROUND, m, -1,
              m);
    return continueButton->GetTop() == newGameButton->GetTop() &&
           newGameButton->GetTop() == backButton->GetTop();
}

// The question across the top, the board centred in the room between it and the buttons.
void ContinueGameScene::LayoutPortrait(double buttonsTop) {
    const double m = GetMinIndent();
    const double w = GetWidth();
    // Set on each layout, since landscape leaves the question justified.
    question->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    question->SetOptimalSize(w - 2 * m, false);
    question->SetLocation(m, m);
    // The smaller of the free height and the width share: with w 400, m 10, the question ending at
    // 60 and the buttons at 500, 420 is free but 320 is used.
    const double edge = std::min(buttonsTop - question->GetBottom() - 2 * m, MAX_BOARD_WIDTH * w);
    board->SetOptimalSize(edge, edge, Config::Shared()->GetCurGame()->GetPuzzle());
    board->CenterHorz();
    board->CenterVert(question->GetBottom(), buttonsTop);
}

// The question on the left, as narrow as its height above the buttons allows; the board on the right.
void ContinueGameScene::LayoutLandscape(double buttonsTop) {
    const double m = GetMinIndent();
    const double w = GetWidth();
    const double room = buttonsTop - 2 * m;
    const double step = GetBaseFontSize();
    question->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_JUSTIFIED);
    // Starts with the width that a board of full height leaves: w 800, m 10 and room 380 give 390.
    // On a narrow screen three font sizes are the least.
    double width = std::max(w - room - 3 * m, 3 * step);
    // Widens the question by one font size at a time until it is low enough. The second condition
    // ends the loop for a text that never fits, before it passes the right margin.
    while (question->GetOptimalHeight(width) > room && width + step <= w - 2 * m)
        width += step;
    // What the question gained, the board loses: at a width of 450 the edge is 800 - 450 - 30 =
    // 320.
    const double edge = std::min(room, w - width - 3 * m);
    board->SetOptimalSize(edge, edge, Config::Shared()->GetCurGame()->GetPuzzle());
    question->SetOptimalSize(w - edge - 3 * m, false);
    question->SetLocation(m, m);
    // The space from 460 to 800 then leaves the board an indent of 10 on either side.
    board->CenterHorz(m + question->GetWidth(), w);
    board->CenterVert(0, buttonsTop);
}

void ContinueGameScene::OnScenePrepareContent(SceneAppearance* appearance, bool) {
    if (IsPortrait()) {
        appearance->Left(board);
        appearance->Top(question);
    } else {
        appearance->Right(board);
        appearance->Left(question);
    }
}

// --- Methods ---

bool ContinueGameScene::InvokeMethod(int methodId, Array<Object*>* params) {
    switch (methodId) {
        case METHOD_CONTINUE:
            OnContinue();
            return true;
        case METHOD_PLAY_NEW:
            OnPlayNew();
            return true;
        case METHOD_BACK:
            Back();
            return true;
        default:
            return AppNavigationScene::InvokeMethod(methodId, params);
    }
}

void ContinueGameScene::OnContinue() {
    AppController::Shared()->StartBackgroundMusic(nullptr);
    // The board is handed over before the play screen is opened, so that it is already known when
    // that screen is created.
    GameScene::ContinueSavedGame(board);
    Next(Ptr<ClassFactory>(new LayerClassFactory<GameScene>()));
}

// The pack list with the home screen behind it; the saved game stays.
void ContinueGameScene::OnPlayNew() {
    Ptr<Array<ClassFactory*>> path = new Array<ClassFactory*>();
    // The order matters: the home screen goes in first to lie behind the pack list.
    path->Add(Ptr<ClassFactory>(new LayerClassFactory<HomeScene>()));
    path->Add(Ptr<ClassFactory>(new LayerClassFactory<PackagesScene>()));
    InitializeNavigation(path);
}

}  // namespace Tintwell
