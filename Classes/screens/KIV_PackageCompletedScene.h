// The celebration of a completed pack: six flashing balls, the pack's name, the completion line and the
// stars line (the stars earned, or a call to get more). The play screen opens it through Report when the
// player leaves a level; closing it leads on to the all-packs or all-stars celebration when that is due.
#pragma once

#include "KIV_AppNavigationScene.h"
#include "KIV_CelebrationScene.h"
#include "KIV_FlashingBalls.h"
#include "KIV_MarkupLabel.h"
#include "KIV_MultiLabel.h"
#include "KIV_Package.h"
#include "KIV_Puzzle.h"

namespace Tintwell {

class PackageCompletedScene : public CelebrationScene {
public:
    static constexpr int BALL_COLUMNS = 6;
    // The balls' height in screen bases.
    static constexpr double BALL_SIZE = 1.0 / 20;
    static constexpr double NAME_SCALE = 2.0;
    static constexpr double LINE_SCALE = 1.5;
    // The star picture's side in heights of "W".
    static constexpr double STAR_SCALE = 1.5;
    // Seconds before the balls start flashing.
    static constexpr double BALLS_COUNTDOWN = 1.0;

    // When the pending pack-completion report names puzzle's pack: clears the report, opens the pack's
    // celebration from `from` and answers true. Otherwise nothing happens and it answers false.
    static bool Report(AppNavigationScene* from, Puzzle* puzzle);
    // The pack being celebrated.
    static Package* GetPackage() { return _package; }

    explicit PackageCompletedScene(Kiv::Visual* parent);

    void Close() override;
    void AppearElements2() override;
    void AppearElements3() override;

    bool IsAllStars() const { return !notAllStars; }
    FlashingBalls* GetBalls() const { return balls; }
    Kiv::MultiLabel* GetNameLabel() const { return name; }
    Kiv::MultiLabel* GetCompletionLabel() const { return completion; }
    Kiv::MarkupLabel* GetStarsLabel() const { return stars; }

    // --- Scene ---
    void OnSceneInit() override;
    void OnSceneFrame(double seconds) override;

protected:
    void LayoutElements() override;
    Kiv::Layer* AppearElements1() override;

private:
    void CreateCompletionLine();
    void CreateStarsLine();

    static Kiv::Ptr<Package> _package;

    bool notAllStars = false;
    double countdown = BALLS_COUNTDOWN;
    Kiv::Ptr<FlashingBalls> balls;
    Kiv::Ptr<Kiv::MultiLabel> name;
    Kiv::Ptr<Kiv::MultiLabel> completion;
    Kiv::Ptr<Kiv::MarkupLabel> stars;
};

}  // namespace Tintwell
