// The pack list: one row per pack of the table with its level count, board size, difficulty and the stars
// earned in it; a row opens the pack's level grid. Reached from the home screen.
#pragma once

#include "KIV_AppNavigationScene.h"
#include "KIV_Array.h"
#include "KIV_ClickableListItemPane.h"
#include "KIV_MarkupLabel.h"
#include "KIV_Package.h"
#include "KIV_Progress.h"
#include "KIV_Ptr.h"
#include "KIV_Scroller.h"
#include "KIV_VertLayout.h"

namespace Tintwell {

class PackagesScene : public AppNavigationScene {
public:
    static constexpr int METHOD_ITEM_CLICK = 1047;
    // The Atlantis panels' corners, as a share of the picture's sides.
    static constexpr double ATLANTIDA_PANEL_SPLIT = 0.09;

    explicit PackagesScene(Kiv::Visual* parent);

    void OnSceneInit() override;
    void OnSceneUpdateLayout() override;
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override;

    // Opens the level grid of pack i of the table.
    void OnItemClick(int i);

    // --- Parts ---
    Kiv::Scroller* GetScroller() const { return scroller; }
    Kiv::VertLayout* GetRows() const { return rows; }
    ClickableListItemPane* GetRow(int i) const;
    Kiv::Progress* GetProgress(int i) const { return progressBars->GetAt(i); }

    // The text of a pack's row: level count, sizes, difficulty and the star line with its percentage.
    static Kiv::Str* FormatPackText(Package* package);

private:
    Kiv::MarkupLabel* CreateLabel(Package* package, double listLineHeight, double textLineHeight);
    ClickableListItemPane* CreateRow(Package* package, Kiv::MarkupLabel* label, double listLineHeight);

    Kiv::Ptr<Kiv::Scroller> scroller;
    Kiv::Ptr<Kiv::VertLayout> rows;
    Kiv::Ptr<Kiv::Array<Kiv::Progress*>> progressBars;
};

}  // namespace Tintwell
