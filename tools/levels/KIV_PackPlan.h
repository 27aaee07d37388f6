// The ten shipped level packs as the level tool makes them: file name, board sizes and difficulty grades of
// the pack table, the level count and the fixed seed each pack is generated from. The game's registry holds
// the same table but is only built on a device that serves the packs, so a test keeps the two in step.
#pragma once

#include <array>
#include <cstdint>

namespace Tintwell {

struct PackPlan {
    static constexpr int LEVELS = 48;
    static constexpr int MIN_COLORS = 4;
    static constexpr int MAX_COLORS = 6;  // the play screen shows at most six colour buttons

    const char* name;
    const char* fileName;
    int sizeMin;
    int sizeMax;
    int gradeMin;
    int gradeMax;
    std::uint64_t seed;

    bool IsTutorialPack() const;
    // The board edge and the grade of level i: both rise through the pack in equal runs.
    int SizeOf(int level) const { return sizeMin + level * (sizeMax - sizeMin + 1) / LEVELS; }
    int GradeOf(int level) const { return gradeMin + level * (gradeMax - gradeMin + 1) / LEVELS; }

    static const std::array<PackPlan, 10>& All();
    static const PackPlan* Find(const char* fileName);
};

}  // namespace Tintwell
