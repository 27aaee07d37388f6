// The celebration of every star of every pack earned: the star picture, the title and the praise. Closing
// it leads to the pack list.
#pragma once

#include "KIV_CelebrationScene.h"
#include "KIV_MultiLabel.h"
#include "KIV_Sprite.h"

namespace Tintwell {

class StarsCompletedScene : public CelebrationScene {
public:
    static constexpr double TITLE_SCALE = 1.5;
    static constexpr double PRAISE_SCALE = 1.2;
    // The picture's width in scene widths.
    static constexpr double PICTURE_WIDTH = 0.5;

    explicit StarsCompletedScene(Kiv::Visual* parent) : CelebrationScene(parent) {}

    void Close() override { ShowPackageList(); }
    void AppearElements2() override;
    void AppearElements3() override;

    Kiv::Sprite* GetPicture() const { return picture; }
    Kiv::MultiLabel* GetTitle() const { return title; }
    Kiv::MultiLabel* GetPraise() const { return praise; }

    // --- Scene ---
    void OnSceneInit() override;

protected:
    void LayoutElements() override;
    Kiv::Layer* AppearElements1() override;

private:
    Kiv::Ptr<Kiv::Sprite> picture;
    Kiv::Ptr<Kiv::MultiLabel> title;
    Kiv::Ptr<Kiv::MultiLabel> praise;
};

}  // namespace Tintwell
