/*
 * Looks up the shown name and the two scaling factors of a difficulty grade in one constant table.
 */
#include "KIV_Difficulty.h"

#include "KIV_Assert.h"
#include "KIV_GameTexts.h"

namespace Tintwell {

namespace {

struct Grade {
    // Address of the global text pointer, so Format reads whatever text it holds at call time.
    Kiv::Ptr<Kiv::LocalStr>* name;
    double scoreFactor;
    double timeFactor;
};

// Indexed by grade, so rows must follow EASY, MEDIUM, HARD.
const Grade GRADES[] = {
    {&_STR_DIFFICULTY_EASY, 1.0, 1.0},
    {&_STR_DIFFICULTY_MEDIUM, 2.0, 2.0},
    {&_STR_DIFFICULTY_HARD, 4.0, 4.0},
};

const Grade& GradeOf(int grade) {
    KIV_ASSERT(grade >= Difficulty::EASY && grade <= Difficulty::HARD);
    return GRADES[grade];
}

}  // namespace

Kiv::LocalStr* Difficulty::Format(int grade) {
    return *GradeOf(grade).name;
}

double Difficulty::GetScoreFactor(int grade) {
    return GradeOf(grade).scoreFactor;
}

double Difficulty::GetTimeFactor(int grade) {
    return GradeOf(grade).timeFactor;
}

}  // namespace Tintwell
