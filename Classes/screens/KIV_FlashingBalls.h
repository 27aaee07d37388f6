// The pack celebration's row of coloured balls: one ball after another swells under a highlight, at random
// with a distance from the previous flash, and every few flashes all of them in order. Its owner calls
// OnFrame() every frame.
#pragma once

#include "KIV_Action.h"
#include "KIV_Array.h"
#include "KIV_Layer.h"
#include "KIV_Ptr.h"
#include "KIV_Sprite.h"
#include "KIV_SpriteSheet.h"
#include "KIV_SpriteSheetItem.h"

namespace Tintwell {

class FlashingBalls : public Kiv::Layer {
public:
    // Tiles across the balls' picture, one colour each.
    static constexpr int BALL_COLORS = 6;
    static constexpr double SWELL_SCALE = 1.3;
    static constexpr double HIGHLIGHT_SCALE = 2.0;
    static constexpr double SEQUENCE_SWELL_SECONDS = 0.1;
    static constexpr double RANDOM_SWELL_SECONDS = 0.2;

    explicit FlashingBalls(Kiv::Visual* parent);

    // A new grid of columns x rows balls (both at least 1), laid out at once.
    void SetDimension(int columns, int rows);
    int GetColumnCount() const { return columns; }
    int GetRowCount() const { return rows; }
    // Starts the next flash once the one before has ended.
    void OnFrame();
    // Square balls of width / columns, row by row; the order of flashes starts afresh.
    void UpdateLayout();
    void OnSize() override { UpdateLayout(); }

    // --- State, for the owner and the tests ---
    int GetCount() const { return count; }
    int GetCurrent() const { return current; }
    bool IsInSequence() const { return inSequence; }
    bool IsFlashing() { return runAction && runAction->IsRunning(); }
    Kiv::SpriteSheetItem* GetBall(int i) const { return balls->GetAt(i); }
    Kiv::Sprite* GetHighlight() const { return highlight; }

    // How far apart two balls drawn one after the other at random must lie among count balls: more than
    // this many positions.
    static int MinRandomDistance(int count);

private:
    // The next ball in order, or false once the run in order is over.
    bool PrepareSequenceFlash(double* delay, double* swell, double* shrink);
    // A ball at random, or false when a run in order starts instead.
    bool PrepareRandomFlash(double* delay, double* swell, double* shrink);
    int DrawRandomBall() const;
    void StartFlash(double delay, double swell, double shrink);
    void StopFlash();

    Kiv::Ptr<Kiv::SpriteSheet> sheet;
    Kiv::Ptr<Kiv::Array<Kiv::SpriteSheetItem*>> balls;
    Kiv::Ptr<Kiv::Sprite> highlight;
    Kiv::Ptr<Kiv::Action> runAction;
    int current = 0;
    bool inSequence = false;
    int randomCount = 0;
    int count = 0;
    int columns = 0;
    int rows = 0;
};

}  // namespace Tintwell
