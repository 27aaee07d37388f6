/*
 * Keeps the score and play time of one level as two integers in a storage node and reads them
 * back. The keys are assigned in _KivInitClass, so that must run before Save or Load.
 */
#include "KIV_PuzzleSolveInfo.h"

#include <climits>

#include "KIV_Library.h"
#include "KIV_StorageKeys.h"

namespace Tintwell {

KIV_REGISTER_CLASS(PuzzleSolveInfo, Kiv::KIV_INIT_LEVEL_STRING_TABLE);

Kiv::Ptr<Kiv::Str> PuzzleSolveInfo::CFG_SCORE;
Kiv::Ptr<Kiv::Str> PuzzleSolveInfo::CFG_TIMESEC;

void PuzzleSolveInfo::_KivInitClass() {
    CFG_SCORE = Kiv::Str::Create(StorageKeys::SCORE);
    CFG_TIMESEC = Kiv::Str::Create(StorageKeys::TIME_SEC);
}

PuzzleSolveInfo::PuzzleSolveInfo(int score, int timeSec) : score(score), timeSec(timeSec) {
    KIV_ASSERT(score >= 0 && timeSec >= 0);
}

void PuzzleSolveInfo::Save(Kiv::Storage* storage) const {
    KIV_ASSERT(storage != nullptr);
    storage->SetInt(CFG_SCORE, score);
    storage->SetInt(CFG_TIMESEC, timeSec);
}

PuzzleSolveInfo* PuzzleSolveInfo::Load(Kiv::Storage* storage) {
    if (!storage) return nullptr;
    // The default of -1 makes a missing value fail the same test as a negative one, so the
    // constructor's assertion holds for what is built here.
    int score = storage->GetInt(CFG_SCORE, -1);
    if (score < 0) return nullptr;
    int timeSec = storage->GetInt(CFG_TIMESEC, -1);
    if (timeSec < 0) return nullptr;
    return new PuzzleSolveInfo(score, timeSec);
}

int PuzzleSolveInfo::AddSaturated(int a, int b) {
    // Adding in 64 bits avoids undefined int overflow: INT_MAX + 1 is held as 2147483648 and then
    // cut to 2147483647.
    long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace Tintwell
