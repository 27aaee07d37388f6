// The celebration of every level of every pack solved: a trophy with its ribbon, the title, and a call to
// get more stars while some are missing. Closing it leads to the pack list (or, with the debug flag, to
// the all-stars celebration).
#pragma once

#include "KIV_CelebrationScene.h"
#include "KIV_MultiLabel.h"
#include "KIV_Sprite.h"

namespace Tintwell {

class PackagesCompletedScene : public CelebrationScene {
public:
    static constexpr double TITLE_SCALE = 1.5;
    // Picture widths in scene widths; the ribbon lies across the body this far down.
    static constexpr double PICTURE_WIDTH = 0.5;
    static constexpr double RIBBON_TOP = 0.7;

    explicit PackagesCompletedScene(Kiv::Visual* parent) : CelebrationScene(parent) {}

    void Close() override;
    void AppearElements2() override;
    void AppearElements3() override;

    Kiv::Sprite* GetBody() const { return body; }
    Kiv::Sprite* GetRibbon() const { return ribbon; }
    Kiv::MultiLabel* GetTitle() const { return title; }
    Kiv::MultiLabel* GetHint() const { return hint; }

    // --- Scene ---
    void OnSceneInit() override;

protected:
    void LayoutElements() override;
    Kiv::Layer* AppearElements1() override;

private:
    Kiv::Ptr<Kiv::Sprite> body;
    Kiv::Ptr<Kiv::Sprite> ribbon;
    Kiv::Ptr<Kiv::MultiLabel> title;
    Kiv::Ptr<Kiv::MultiLabel> hint;
};

}  // namespace Tintwell
