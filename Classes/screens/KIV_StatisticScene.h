// The statistics screen: the player's totals over all packs (stars, completed and started levels, best and
// total score) in one option panel. No platform of the game offers a game centre (the device's extension
// 1), so there is no pane for one above the totals.
#pragma once

#include "KIV_AppNavigationScene.h"
#include "KIV_OptionPane.h"
#include "KIV_Ptr.h"
#include "KIV_Scroller.h"
#include "KIV_VertLayout.h"

namespace Tintwell {

class StatisticScene : public AppNavigationScene {
public:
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
