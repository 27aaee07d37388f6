/*
 * Builds a navigation bar and one panel of totals inside a vertical layout that scrolls below the
 * bar. The figures are read once, when the scene is initialised, and later layout passes only
 * resize what is there.
 */
#include "KIV_StatisticScene.h"

#include "KIV_AppConst.h"
#include "KIV_Config.h"
#include "KIV_GameTexts.h"
#include "KIV_Integer.h"
#include "KIV_PackageManager.h"

namespace Tintwell {

using namespace Kiv;

StatisticScene::StatisticScene(Visual* parent) : AppNavigationScene(parent) {}

void StatisticScene::OnSceneInit() {
    CreateNavigationBar(_STR_STATISTICS->Load(), OnGetBackButtonTitle());
    layout = new VertLayout(this);
    AddTotals();
    scroller = new Scroller(this);
    scroller->SetInteractiveHorzScroll(false);
    scroller->SetScrollEnterDelay(AppConst::LISTSCROLL_ENTER_DELAY);
    AddLayer(scroller, 0);
}

void StatisticScene::AddTotals() {
    Ptr<Integer> started = new Integer(0);
    Ptr<Integer> solved = new Integer(0);
    // GetStats answers through the two Integer objects, so they must exist before the call.
    PackageManager::Shared()->GetStats(started, solved, nullptr);
    Config* config = Config::Shared();
    totals = new OptionPane(this, _STR_TOTALS->Load());
    totals->AddLabel(_STR_EARNED_STARS->Load(), Integer::Format(PackageManager::GetEarnedStarCount()));
    totals->AddLabel(_STR_COMPLETED_LEVELS->Load(), Integer::Format(solved->Get()));
    // Solved levels count as started too: 3 started and 10 solved show as 13.
    totals->AddLabel(_STR_STARTED_LEVELS->Load(), Integer::Format(started->Get() + solved->Get()));
    totals->AddLabel(_STR_BEST_SCORE->Load(), Integer::Format(config->GetBestScores()));
    totals->AddLabel(_STR_TOTAL_SCORE->Load(), Integer::Format(config->GetTotalScores()));
    totals->SetHorizontalParentAlignment(ALIGN_STRETCH);
    layout->AddLayer(totals, layout->GetLayerCount());
}

void StatisticScene::OnSceneUpdateLayout() {
    // The layout is sized for the scene's width before the scroller receives it as content.
    layout->SetOptimalSize(GetWidth());
    double barBottom = GetNavigationBar()->GetBottom();
    // The scroller takes the height left under the bar.
    scroller->SetBounds(0, barBottom, GetWidth(), GetHeight() - barBottom);
    scroller->SetContent(layout);
}

}  // namespace Tintwell
