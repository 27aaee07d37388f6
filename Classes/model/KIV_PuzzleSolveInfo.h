// What a pack keeps about the wins of one level: the accumulated score and time of play. Written by the
// win scoring through Package.
#pragma once

#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Storage.h"

namespace Tintwell {

class PuzzleSolveInfo : public Kiv::Object {
public:
    static Kiv::Ptr<Kiv::Str> CFG_SCORE;
    static Kiv::Ptr<Kiv::Str> CFG_TIMESEC;
    static void _KivInitClass();

    // Both values are 0 or more.
    PuzzleSolveInfo(int score, int timeSec);

    int GetScore() const { return score; }
    int GetTimeSec() const { return timeSec; }

    void Save(Kiv::Storage* storage) const;
    // Null when storage is null or either value is missing or negative.
    static PuzzleSolveInfo* Load(Kiv::Storage* storage);

    // a + b, held at the int range instead of overflowing (scores and times are summed over many wins).
    static int AddSaturated(int a, int b);

private:
    int score;
    int timeSec;
};

}  // namespace Tintwell
