// The rules of the home screen's rating request and news reminder on the settings, against the clock the
// test sets: the thresholds, the day between notices, a new rating control, and a clock set back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "HomeScreenSupport.h"
#include "KIV_Config.h"
#include "KIV_HomeNotices.h"

namespace {

using Tintwell::Config;
using Tintwell::HomeNotices;

constexpr int64_t NOW = 1'800'000'000;
constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 86400;

class HomeNoticesTest : public HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        Launch(640, 960);
        ReachHome();
        config = Config::Shared();
        ASSERT_NE(config, nullptr);
    }
    Config* config = nullptr;
};

TEST_F(HomeNoticesTest, TheRatingRequestNeedsTenNewWinsAWinSinceResumeAndADay) {
    const struct {
        const char* why;
        int solved;
        int pos;
        int64_t lastRequest;
        bool levelCompleted;
        bool due;
    } cases[] = {
        {"15 solved, 5 at the last request, 25 hours ago", 15, 5, NOW - 25 * HOUR, true, true},
        {"only 9 more than at the last request", 14, 5, NOW - 25 * HOUR, true, false},
        {"10 more, but no win since the resume", 15, 5, NOW - 25 * HOUR, false, false},
        {"exactly 86399 s since the last request", 15, 5, NOW - 86399, true, false},
        {"86400 s since the last request", 15, 5, NOW - DAY, true, true},
        {"already rated", 40, Config::RATEGAME_POS_RATED, NOW - 30 * DAY, true, false},
        {"10 solved from none", 10, 0, NOW - DAY, true, true},
        {"9 solved from none", 9, 0, NOW - DAY, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        config->SetRateGameControl(0);
        config->SetRateGamePos(c.pos);
        config->SetLastRateMsg(c.lastRequest);
        EXPECT_FALSE(HomeNotices::UpdateRating(config, c.solved, NOW, 0));
        EXPECT_EQ(HomeNotices::IsRatingDue(config, c.solved, NOW, c.levelCompleted), c.due);
    }
    HomeNotices::RecordRating(config, 15, NOW);
    EXPECT_EQ(config->GetRateGamePos(), 15);
    EXPECT_EQ(config->GetLastRateMsg(), NOW);
    EXPECT_FALSE(HomeNotices::IsRatingDue(config, 30, NOW + DAY - 1, true)) << "at most one a day";
}

TEST_F(HomeNoticesTest, ANewRatingControlAsksAPlayerWhoRatedForAnUpdate) {
    config->SetRateGameControl(1);
    config->SetRateGamePos(Config::RATEGAME_POS_RATED);
    config->SetLastRateMsg(NOW - 2 * DAY);
    EXPECT_TRUE(HomeNotices::UpdateRating(config, 12, NOW, 0));
    EXPECT_EQ(config->GetRateGameControl(), 0);
    EXPECT_EQ(config->GetRateGamePos(), 12);
    EXPECT_TRUE(config->GetRateGameUpdate());
    EXPECT_FALSE(HomeNotices::IsRatingDue(config, 21, NOW, true));
    EXPECT_TRUE(HomeNotices::IsRatingDue(config, 23, NOW, true)) << "ten more wins after the change";

    // A player who has not rated keeps the count of the last request.
    config->SetRateGameUpdate(false);
    config->SetRateGamePos(4);
    EXPECT_TRUE(HomeNotices::UpdateRating(config, 12, NOW, 1));
    EXPECT_EQ(config->GetRateGamePos(), 4);
    EXPECT_FALSE(config->GetRateGameUpdate());
}

TEST_F(HomeNoticesTest, FewerSolvedLevelsThanAtTheLastRequestCountFromTheFewer) {
    config->SetRateGameControl(0);
    config->SetRateGamePos(30);
    config->SetLastRateMsg(NOW - 2 * DAY);
    EXPECT_TRUE(HomeNotices::UpdateRating(config, 3, NOW, 0));
    EXPECT_EQ(config->GetRateGamePos(), 3);
    EXPECT_FALSE(HomeNotices::IsRatingDue(config, 12, NOW, true));
    EXPECT_TRUE(HomeNotices::IsRatingDue(config, 13, NOW, true));
}

// A clock set back before the last notice makes the time of that notice now: the next waits a full day of
// the corrected clock, not until the clock has caught up again.
TEST_F(HomeNoticesTest, AClockSetBackMakesTheNextNoticeWaitAFullDay) {
    config->SetRateGameControl(0);
    config->SetRateGamePos(0);
    config->SetLastRateMsg(NOW + 30 * DAY);
    config->SetLastNewsRemindMsg(NOW + 30 * DAY);

    EXPECT_TRUE(HomeNotices::UpdateRating(config, 20, NOW, 0));
    EXPECT_EQ(config->GetLastRateMsg(), NOW);
    EXPECT_FALSE(HomeNotices::IsRatingDue(config, 20, NOW + DAY - 1, true));
    EXPECT_TRUE(HomeNotices::IsRatingDue(config, 20, NOW + DAY, true));

    EXPECT_TRUE(HomeNotices::UpdateNewsReminder(config, NOW));
    EXPECT_EQ(config->GetLastNewsRemindMsg(), NOW);
    EXPECT_FALSE(HomeNotices::UpdateNewsReminder(config, NOW + HOUR)) << "a time in the past stays";
    EXPECT_FALSE(HomeNotices::IsNewsReminderDue(config, NOW + DAY - 1));
    EXPECT_TRUE(HomeNotices::IsNewsReminderDue(config, NOW + DAY));
}

}  // namespace
