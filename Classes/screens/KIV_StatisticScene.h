// The statistics screen: the player's totals over all packs (stars, completed and started levels, best and
// total score) in one option panel, under the game centre's pane when the device offers that service.
#pragma once

#include "KIV_AppNavigationScene.h"
#include "KIV_OptionPane.h"
#include "KIV_Ptr.h"
#include "KIV_Scroller.h"
#include "KIV_VertLayout.h"

namespace Tintwell {

class StatisticScene : public AppNavigationScene {
public:
    static constexpr int METHOD_SHOW_LEADERBOARD = 1057;
    // The device extension of the game centre.
    static constexpr int GAME_CENTER_EXTENSION = 1;

    explicit StatisticScene(Kiv::Visual* parent);

    void OnSceneInit() override;
    void OnSceneUpdateLayout() override;

    OptionPane* GetTotalsPane() const { return totals; }

private:
    void AddTotals();

    Kiv::Ptr<Kiv::Scroller> scroller;
    Kiv::Ptr<Kiv::VertLayout> layout;
    Kiv::Ptr<OptionPane> totals;
};

}  // namespace Tintwell
