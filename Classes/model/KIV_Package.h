// A level pack: fixed attributes, levels read from its pack file, and the player's progress in it, written
// to the settings storage on every change. Made by PackageManager.
#pragma once

#include "KIV_FixedArray.h"
#include "KIV_LocalStr.h"
#include "KIV_Ptr.h"
#include "KIV_Storage.h"
#include "KIV_Str.h"

namespace Tintwell {

class Puzzle;
class PuzzleSolveInfo;

class Package : public Kiv::Object {
public:
    // Level status values.
    static constexpr int STATUS_NONE = 0;
    static constexpr int STATUS_STARTED = 1;
    static constexpr int STATUS_THREE_STARS = 2;
    static constexpr int STATUS_TWO_STARS = 3;
    static constexpr int STATUS_ONE_STAR = 4;

    // The stored progress strings: one character per level. A status or a shown solution has its marker;
    // every other level gets a random character of a run of FILLER_RUN codes that holds no marker. All are
    // printable ASCII, so no line of the settings file can break.
    static constexpr char STATUS_MARKERS[] = {'w', 'x', 'y', 'z'};  // statuses 1 … 4
    static constexpr char STATUS_FILLER_FIRST = '#';                // '#' … 'h'
    static constexpr char SOLUTION_MARKER = '!';
    static constexpr char SOLUTION_FILLER_FIRST = '(';  // '(' … 'm'
    static constexpr int FILLER_RUN = 70;

    static Kiv::Ptr<Kiv::Str> CFG_PUZZLES;
    static Kiv::Ptr<Kiv::Str> CFG_PUZZLESSTATUS;
    static Kiv::Ptr<Kiv::Str> CFG_PUZZLESSOLUTION;
    static void _KivInitClass();

    // Opens the pack file to count its levels (a missing file or a count outside 1 … 9999 is a programming
    // error) and reads the progress from the device's storage.
    Package(Kiv::Str* name, Kiv::LocalStr* displayName, Kiv::Str* bkMusic, Kiv::Str* resourceName,
            bool sequential, int difficultyMin, int difficultyMax, int sizeMin, int sizeMax);

    // --- Fixed attributes ---
    Kiv::Str* GetName() const { return name; }
    Kiv::Str* GetDisplayName() const { return displayName->Load(); }
    Kiv::Str* GetBkMusic() const { return bkMusic; }
    Kiv::Str* GetResourceName() const { return resourceName; }
    bool IsSequential() const { return sequential; }
    int GetDifficultyMin() const { return difficultyMin; }
    int GetDifficultyMax() const { return difficultyMax; }
    int GetSizeMin() const { return sizeMin; }
    int GetSizeMax() const { return sizeMax; }
    int GetCount() const { return count; }

    // Level i (0 … count − 1), read afresh from the pack file through its offset and attached to this pack.
    Puzzle* LoadPuzzle(int i);

    // --- Progress of level i (0 … count − 1) ---
    int GetPuzzleStatus(int i) const { return status->GetAt(i); }
    // 3, 2, 1, or 0 when the level is not solved.
    int GetPuzzleStars(int i) const;
    bool IsPuzzleStarted(int i) const { return status->GetAt(i) == STATUS_STARTED; }
    bool IsPuzzleSolutionUsed(int i) const { return solutionUsed->GetAt(i); }
    // The stored score and time, or null when none is stored or it does not load.
    PuzzleSolveInfo* GetPuzzleSolveInfo(int i);
    // Marks an unsolved level started.
    void SetPuzzleStarted(int i);
    // Records a win with 1 … 3 stars; info is added to what is stored for the level.
    void SetPuzzleSolveInfo(int i, int stars, PuzzleSolveInfo* info);
    void SetPuzzleSolutionUsed(int i);
    // Writes both progress strings with fresh filler.
    void SavePuzzlesStatus();

    // --- Progress totals ---
    int GetEarnedStarCount() const;
    int GetTotalStarCount() const;
    int GetSolvedCount() const;
    int GetStartedCount() const;
    int GetSolutionUsedCount() const;
    // Levels with exactly this many stars (1 … 3).
    int GetCountWithStars(int stars) const;

private:
    void CheckIndex(int i) const;
    void LoadProgress(Kiv::Storage* root);
    Kiv::Storage* CreatePackStorage(Kiv::Storage* root);
    Kiv::Str* FormatStatus() const;
    Kiv::Str* FormatSolutionUsed() const;

    Kiv::Ptr<Kiv::Str> name;
    Kiv::Ptr<Kiv::LocalStr> displayName;
    Kiv::Ptr<Kiv::Str> bkMusic;
    Kiv::Ptr<Kiv::Str> resourceName;
    bool sequential;
    int difficultyMin;
    int difficultyMax;
    int sizeMin;
    int sizeMax;
    int count = 0;
    Kiv::Ptr<Kiv::FixedArray1<int>> status;
    Kiv::Ptr<Kiv::FixedArray1<bool>> solutionUsed;
};

}  // namespace Tintwell
