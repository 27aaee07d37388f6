// The flashing balls on the manual clock, in the game's main window with the shipped art: runs of four to
// six random flashes, each far enough from the one before for the number of balls, alternate with runs of
// every ball in order; a flash swells its ball under the highlight and gives it back its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "KIV_FlashingBalls.h"
#include "MainWindowFixture.h"

namespace {

using namespace Kiv;
using namespace Tintwell;

struct Flash {
    int ball;
    bool inOrder;
};

class FlashingBallsTest : public KivTest::MainWindowFixture {
protected:
    void SetUp() override {
        if (!Start(320, 480)) GTEST_SKIP() << "the resource folder is not assembled here";
    }
    void TearDown() override {
        balls = nullptr;
        MainWindowFixture::TearDown();
    }

    void Make(int columns, int rows) {
        balls = new FlashingBalls(Window()->GetScene());
        Window()->GetScene()->AddLayer(balls, 100);
        balls->SetBounds(10, 10, 30.0 * columns, 30.0 * rows);
        balls->SetDimension(columns, rows);
    }

    // One frame: the owner's call, then the frame itself.
    void Frame() {
        balls->OnFrame();
        host->Advance(FRAME);
    }

    // The balls of the next `count` flashes, in the order they start.
    std::vector<Flash> Run(int count) {
        std::vector<Flash> flashes;
        while (static_cast<int>(flashes.size()) < count) {
            const bool was = balls->IsFlashing();
            balls->OnFrame();
            // A ball flashing in order has already been passed by the count.
            if (!was && balls->IsFlashing())
                flashes.push_back({balls->IsInSequence() ? balls->GetCurrent() - 1 : balls->GetCurrent(),
                                   balls->IsInSequence()});
            host->Advance(FRAME);
        }
        return flashes;
    }

    Ptr<FlashingBalls> balls;
};

TEST_F(FlashingBallsTest, RandomFlashesKeepTheirDistanceAndAlternateWithRunsOfEveryBallInOrder) {
    struct Case {
        int columns, rows;
        int apart;  // consecutive random flashes lie more than this many positions apart
    };
    for (Case c : {Case{6, 1, 0}, Case{7, 1, 1}, Case{9, 1, 1}, Case{10, 1, 2}, Case{5, 2, 2}}) {
        const int count = c.columns * c.rows;
        SCOPED_TRACE(std::to_string(count) + " balls");
        Make(c.columns, c.rows);
        const std::vector<Flash> flashes = Run(150);
        int neighbours = 0;
        size_t i = 0;
        int runs = 0;
        while (i < flashes.size()) {
            // A run of random flashes: four to six of them.
            size_t start = i;
            for (; i < flashes.size() && !flashes[i].inOrder; i++) {
                if (i == start) continue;
                const int apart = std::abs(flashes[i].ball - flashes[i - 1].ball);
                EXPECT_GT(apart, c.apart) << "flash " << i;
                neighbours += apart == 1;
            }
            if (i == flashes.size()) break;
            EXPECT_GE(i - start, 4u);
            EXPECT_LE(i - start, 6u);
            // Then every ball in order.
            for (int ball = 0; ball < count && i < flashes.size(); ball++, i++) {
                EXPECT_TRUE(flashes[i].inOrder) << "flash " << i;
                EXPECT_EQ(flashes[i].ball, ball) << "flash " << i;
            }
            runs++;
        }
        EXPECT_GE(runs, 3);
        if (c.apart == 0) {
            EXPECT_GT(neighbours, 0) << "six balls may flash next to each other";
        }
    }
}

TEST_F(FlashingBallsTest, AFlashSwellsItsBallUnderTheHighlightAndGivesItBackItsSize) {
    Make(6, 1);
    EXPECT_FALSE(balls->GetHighlight()->IsVisible()) << "hidden until the first flash";
    for (int i = 0; i < 6; i++) {
        EXPECT_DOUBLE_EQ(balls->GetBall(i)->GetLeft(), 30.0 * i);
        EXPECT_EQ(balls->GetBall(i)->GetTileX(), i) << "one colour each, in order";
    }
    Frame();
    ASSERT_TRUE(balls->IsFlashing());
    SpriteSheetItem* ball = balls->GetBall(balls->GetCurrent());
    const double centreX = ball->GetCenterX();
    EXPECT_DOUBLE_EQ(balls->GetHighlight()->GetWidth(), 60);
    EXPECT_DOUBLE_EQ(balls->GetHighlight()->GetCenterX(), centreX);
    EXPECT_DOUBLE_EQ(balls->GetHighlight()->GetCenterY(), ball->GetCenterY());
    double widest = 0;
    while (balls->IsFlashing()) {
        if (ball->GetWidth() > 30) {
            EXPECT_TRUE(balls->GetHighlight()->IsVisible());
        }
        widest = std::max(widest, ball->GetWidth());
        EXPECT_NEAR(ball->GetCenterX(), centreX, 1e-9) << "swells about its centre";
        host->Advance(FRAME);
    }
    EXPECT_NEAR(widest, 39, 1.5) << "swells by 1.3";
    EXPECT_NEAR(ball->GetWidth(), 30, 1e-9);
    EXPECT_NEAR(ball->GetHeight(), 30, 1e-9);
}

// A new layout mid-swell starts afresh: every ball at its new size, nothing carried over.
TEST_F(FlashingBallsTest, ANewSizeMidFlashLaysEveryBallOutAtItsNewSize) {
    Make(6, 1);
    Frame();
    ASSERT_TRUE(balls->IsFlashing());
    while (balls->GetBall(balls->GetCurrent())->GetWidth() <= 31)
        host->Advance(FRAME);
    balls->SetSize(120, 20);
    EXPECT_FALSE(balls->IsFlashing());
    for (int i = 0; i < 6; i++) {
        EXPECT_DOUBLE_EQ(balls->GetBall(i)->GetWidth(), 20);
        EXPECT_DOUBLE_EQ(balls->GetBall(i)->GetLeft(), 20.0 * i);
    }
    EXPECT_FALSE(balls->IsInSequence());
}

TEST_F(FlashingBallsTest, ASingleBallFlashesOnItsOwn) {
    Make(1, 1);
    const std::vector<Flash> flashes = Run(8);
    for (const Flash& flash : flashes)
        EXPECT_EQ(flash.ball, 0);
}

}  // namespace
