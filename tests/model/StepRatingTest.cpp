// The step limit and the stars of a level with a solution of L steps.
#include <gtest/gtest.h>

#include "KIV_StepRating.h"

using Tintwell::StepRating;

namespace {

TEST(StepRatingTest, LimitAndStarsWithFiveStepSolution) {
    const int L = 5;
    struct Case {
        int steps;
        bool allowed;     // a further step may be taken; the colour buttons show
        int starsUnwon;   // header stars while the board is not won
        int starsWon;     // stars of a win at this count
        int fallingStar;  // the star that falls after an unwon step reaching this count
    } cases[] = {
        {0, true, 3, 3, -1}, {4, true, 3, 3, -1}, {5, true, 2, 3, 2},
        {6, true, 1, 2, 1},  {7, false, 0, 1, 0}, {8, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepRating::IsStepAllowed(c.steps, L), c.allowed) << c.steps;
        EXPECT_EQ(StepRating::GetStars(c.steps, L, false), c.starsUnwon) << c.steps;
        EXPECT_EQ(StepRating::GetStars(c.steps, L, true), c.starsWon) << c.steps;
        EXPECT_EQ(StepRating::GetFallingStar(c.steps, L, false), c.fallingStar) << c.steps;
        EXPECT_EQ(StepRating::GetFallingStar(c.steps, L, true), -1) << c.steps;
    }
}

TEST(StepRatingTest, OneStepSolution) {
    EXPECT_TRUE(StepRating::IsStepAllowed(2, 1));
    EXPECT_FALSE(StepRating::IsStepAllowed(3, 1));
    EXPECT_EQ(StepRating::GetStars(1, 1, true), 3);
    EXPECT_EQ(StepRating::GetStars(3, 1, true), 1);
}

TEST(StepRatingDeathTest, LevelWithoutSolutionAsserts) {
    EXPECT_EXIT(StepRating::IsStepAllowed(0, -1), ::testing::ExitedWithCode(1), "Runtime error");
    EXPECT_EXIT(StepRating::GetStars(0, 0, false), ::testing::ExitedWithCode(1), "Runtime error");
}

}  // namespace
