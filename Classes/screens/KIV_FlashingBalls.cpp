/*
 * Flashes a grid of balls one after another, switching between spells of random flashes and runs
 * through the whole grid in order. OnFrame does nothing while a flash is running; otherwise it
 * asks one of the two Prepare methods for the timings, and StartFlash chains them into a single
 * action on the ball at current. A Prepare method that returns false has switched the mode, so the
 * next flash comes from a later call. SetDimension has to come first: while count is 0, layout and
 * frames do nothing.
 */
#include "KIV_FlashingBalls.h"

#include <cstdlib>

#include "KIV_AppConst.h"
#include "KIV_Assert.h"
#include "KIV_DelayAction.h"
#include "KIV_Random.h"
#include "KIV_SequentialAction.h"
#include "KIV_SizeToAction.h"
#include "KIV_VisibleAction.h"

namespace Tintwell {

using namespace Kiv;

namespace {

// Random flashes between two runs in order: one more than a number drawn from this range.
constexpr int RANDOM_RUN_MIN = 3;
constexpr int RANDOM_RUN_MAX = 5;
// The pause before a run in order.
constexpr double SEQUENCE_DELAY_MIN = 1.0;
constexpr double SEQUENCE_DELAY_MAX = 2.0;
// The pause before a random flash.
constexpr double RANDOM_DELAY_MIN = 0.2;
constexpr double RANDOM_DELAY_MAX = 1.0;

}  // namespace

FlashingBalls::FlashingBalls(Visual* parent) : Layer(parent), balls(new Array<SpriteSheetItem*>()) {}

// For example, 6 balls give 0, so just an immediate repeat is ruled out; 10 balls give 2, so after
// ball 4 the draw must land on 0, 1, 7, 8 or 9.
int FlashingBalls::MinRandomDistance(int count) {
    if (count >= 10) return 2;
    if (count >= 7) return 1;
    return 0;
}

void FlashingBalls::SetDimension(int newColumns, int newRows) {
    KIV_ASSERT(newColumns >= 1 && newRows >= 1);
    // The running flash acts on one of the old balls, so it ends before they are removed.
    StopFlash();
    RemoveAllLayers();
    balls->Clear();
    columns = newColumns;
    rows = newRows;
    count = columns * rows;
    sheet = new SpriteSheet(this);
    sheet->SetTileDimension(BALL_COLORS, 1);
    sheet->SetImage(AppConst::IMAGE_SINGLE_BALLS);
    AddLayer(sheet, 0);
    for (int i = 0; i < count; i++) {
        // With 6 columns and 2 rows, ball 0 gets tile 1, ball 5 gets tile 0 and ball 6, right
        // below ball 0, gets tile 2.
        Ptr<SpriteSheetItem> ball = new SpriteSheetItem(this);
        // A single row shows the colours in order; further rows shift by one so that columns mix colours.
        ball->SetTilePosition((rows == 1 ? i : i + i / BALL_COLORS + 1) % BALL_COLORS, 0);
        sheet->AddLayer(ball, i);
        balls->Add(ball);
    }
    highlight = Sprite::Create(this, AppConst::IMAGE_HIGHLIGHT);
    highlight->SetVisibleFlag(false);
    AddLayer(highlight, 1);
    UpdateLayout();
}

void FlashingBalls::UpdateLayout() {
    // Before the first SetDimension there is no sheet or highlight, and columns is still 0.
    if (count == 0) return;
    // A flash caught mid-swell would carry the old size over into the new layout.
    StopFlash();
    const double w = GetWidth() / columns;
    sheet->SetContentSize(w, w);
    sheet->SetBounds(0, 0, GetWidth(), GetHeight());
    for (int i = 0; i < count; i++)
        balls->GetAt(i)->SetBounds((i % columns) * w, (i / columns) * w, w, w);
    highlight->SetSize(HIGHLIGHT_SCALE * w, HIGHLIGHT_SCALE * w);
    inSequence = false;
    randomCount = 0;
}

void FlashingBalls::OnFrame() {
    if (count == 0 || IsFlashing()) return;
    double delay = 0;
    double swell = 0;
    double shrink = 0;
    if (inSequence ? !PrepareSequenceFlash(&delay, &swell, &shrink)
                   : !PrepareRandomFlash(&delay, &swell, &shrink))
        return;
    StartFlash(delay, swell, shrink);
    // The flash already holds its ball, so current can move on; reaching count ends the run on a
    // later call.
    if (inSequence) current++;
}

// Just the first ball waits. With no delay and an instant shrink for the rest, the swelling
// travels through the grid like a wave.
bool FlashingBalls::PrepareSequenceFlash(double* delay, double* swell, double* shrink) {
    if (current >= count) {
        inSequence = false;
        randomCount = 0;
        return false;
    }
    *delay = current == 0 ? Random::Shared()->GetDouble(SEQUENCE_DELAY_MIN, SEQUENCE_DELAY_MAX) : 0;
    *swell = SEQUENCE_SWELL_SECONDS;
    *shrink = 0;
    return true;
}

bool FlashingBalls::PrepareRandomFlash(double* delay, double* swell, double* shrink) {
    const int made = randomCount;
    // The limit is drawn afresh on each call. A draw of 3 lets made values 0 to 3 flash and
    // switches to the run in order at 4.
    const int runLength = Random::Shared()->GetInt(RANDOM_RUN_MIN, RANDOM_RUN_MAX);
    randomCount = made + 1;
    if (made > runLength) {
        inSequence = true;
        current = 0;
        return false;
    }
    current = DrawRandomBall();
    *delay = Random::Shared()->GetDouble(RANDOM_DELAY_MIN, RANDOM_DELAY_MAX);
    *swell = RANDOM_SWELL_SECONDS;
    *shrink = RANDOM_SWELL_SECONDS;
    return true;
}

int FlashingBalls::DrawRandomBall() const {
    const int distance = MinRandomDistance(count);
    // Without any ball far enough from the previous one (a single ball) the draw stands as it falls.
    const bool anyFits = current - distance - 1 >= 0 || current + distance + 1 <= count - 1;
    int next = Random::Shared()->GetInt(count);
    // Ends because anyFits has shown that at least one ball lies outside the forbidden stretch
    // around current.
    while (anyFits && (next == current || std::abs(next - current) <= distance))
        next = Random::Shared()->GetInt(count);
    return next;
}

void FlashingBalls::StartFlash(double delay, double swell, double shrink) {
    SpriteSheetItem* ball = balls->GetAt(current);
    highlight->SetLocation(ball->GetCenterX() - highlight->GetWidth() / 2,
                           ball->GetCenterY() - highlight->GetHeight() / 2);
    highlight->SetVisibleFlag(false);
    // The two size factors cancel out, so the ball ends as large as it began. The highlight stays
    // visible until the next flash hides it.
    runAction = SequentialAction::Combine(new DelayAction(delay), new VisibleAction(highlight, true),
                                          new SizeToAction(ball, SWELL_SCALE, swell),
                                          new SizeToAction(ball, 1 / SWELL_SCALE, shrink));
    runAction->Start(this);
}

void FlashingBalls::StopFlash() {
    if (IsFlashing()) runAction->Stop();
    runAction = nullptr;
}

}  // namespace Tintwell
