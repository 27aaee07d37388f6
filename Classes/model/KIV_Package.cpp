/*
 * Describes one level pack and keeps the player's progress in it. The constructor counts the
 * levels in the pack file, sizes the two progress arrays and fills them from storage; from then on
 * queries and totals read the arrays, while each change updates an array and rewrites both
 * progress strings. Scores and times are not held in memory but live in a numbered child node per
 * level. Everything is stored under the pack's resource name, so renaming a pack file cuts it off
 * from the progress already saved.
 */
#include "KIV_Package.h"

#include <string>

#include "KIV_Device.h"
#include "KIV_Integer.h"
#include "KIV_Library.h"
#include "KIV_PackFile.h"
#include "KIV_Puzzle.h"
#include "KIV_PuzzleSolveInfo.h"
#include "KIV_Random.h"
#include "KIV_StepRating.h"
#include "KIV_StorageKeys.h"

namespace Tintwell {

KIV_REGISTER_CLASS(Package, Kiv::KIV_INIT_LEVEL_STRING_TABLE);

Kiv::Ptr<Kiv::Str> Package::CFG_PUZZLES;
Kiv::Ptr<Kiv::Str> Package::CFG_PUZZLESSTATUS;
Kiv::Ptr<Kiv::Str> Package::CFG_PUZZLESSOLUTION;

namespace {

// Must match the number of entries in STATUS_MARKERS.
constexpr int STATUS_COUNT = 4;

// The inverse of the lookup in FormatStatus: 'w' at index 0 gives status 1, 'z' at index 3 gives
// 4. Any other character, filler included, means no status, which is why filler must never contain
// a marker.
int StatusOfMarker(char c) {
    for (int i = 0; i < STATUS_COUNT; i++) {
        if (Package::STATUS_MARKERS[i] == c) return Package::STATUS_STARTED + i;
    }
    return Package::STATUS_NONE;
}

// A random offset into the run starting at first. The result carries no information; loading
// treats each filler character alike.
char Filler(char first) {
    return static_cast<char>(first + Kiv::Random::Shared()->GetInt(Package::FILLER_RUN));
}

}  // namespace

void Package::_KivInitClass() {
    CFG_PUZZLES = Kiv::Str::Create(StorageKeys::PUZZLES);
    CFG_PUZZLESSTATUS = Kiv::Str::Create(StorageKeys::PUZZLES_STATUS);
    CFG_PUZZLESSOLUTION = Kiv::Str::Create(StorageKeys::PUZZLES_SOLUTION);
}

Package::Package(Kiv::Str* name, Kiv::LocalStr* displayName, Kiv::Str* bkMusic, Kiv::Str* resourceName,
                 bool sequential, int difficultyMin, int difficultyMax, int sizeMin, int sizeMax)
    : name(name),
      displayName(displayName),
      bkMusic(bkMusic),
      resourceName(resourceName),
      sequential(sequential),
      difficultyMin(difficultyMin),
      difficultyMax(difficultyMax),
      sizeMin(sizeMin),
      sizeMax(sizeMax),
      status(new Kiv::FixedArray1<int>()),
      solutionUsed(new Kiv::FixedArray1<bool>()) {
    KIV_ASSERT(name != nullptr && displayName != nullptr && bkMusic != nullptr && resourceName != nullptr);
    Kiv::Ptr<Kiv::BitStreamReader> reader = Kiv::Device::CreateResourceBitReader(resourceName);
    // ReadCount reports failure as -1, which the assertion below catches once the reader is
    // closed.
    count = PackFile::ReadCount(reader);
    reader->Close();
    KIV_ASSERT(count >= PackFile::MIN_LEVELS);
    // The arrays need their size before LoadProgress, which writes into them by index.
    status->SetSize(count);
    solutionUsed->SetSize(count);
    LoadProgress(Kiv::Device::GetStorage());
}

Puzzle* Package::LoadPuzzle(int i) {
    CheckIndex(i);
    Kiv::Ptr<Kiv::BitStreamReader> reader = Kiv::Device::CreateResourceBitReader(resourceName);
    Kiv::Ptr<Puzzle> puzzle = PackFile::LoadLevel(reader, i);
    reader->Close();
    KIV_ASSERT(puzzle != nullptr);
    // Without pack and number the level could not be saved to storage later, since Puzzle::Save
    // asserts a package.
    puzzle->SetMetaInfo(this, i);
    return puzzle;
}

// --- Progress ---

void Package::CheckIndex(int i) const {
    // Guards the methods that load a level or change its progress; the plain status queries index
    // the arrays directly.
    KIV_ASSERT(i >= 0 && i < count);
}

// Uses lookups that may find nothing: a player without stored progress leaves the arrays as the
// constructor sized them.
void Package::LoadProgress(Kiv::Storage* root) {
    Kiv::Ptr<Kiv::Storage> puzzles = root->GetChildStorage(CFG_PUZZLES);
    if (!puzzles) return;
    Kiv::Ptr<Kiv::Storage> pack = puzzles->GetChildStorage(resourceName);
    if (!pack) return;
    Kiv::Ptr<Kiv::Str> statusText = pack->GetStr(CFG_PUZZLESSTATUS, Kiv::Str::Empty);
    // Bounded by both lengths, so a string saved for a pack with more or fewer levels still loads
    // for the levels they share.
    for (int i = 0; i < count && i < statusText->GetLength(); i++)
        status->SetAt(i, StatusOfMarker(statusText->GetAt(i)));
    Kiv::Ptr<Kiv::Str> solutionText = pack->GetStr(CFG_PUZZLESSOLUTION, Kiv::Str::Empty);
    for (int i = 0; i < count && i < solutionText->GetLength(); i++)
        solutionUsed->SetAt(i, solutionText->GetAt(i) == SOLUTION_MARKER);
}

// For writing only. The reading methods look the nodes up and accept that they are absent.
Kiv::Storage* Package::CreatePackStorage(Kiv::Storage* root) {
    Kiv::Ptr<Kiv::Storage> puzzles = root->CreateChildStorage(CFG_PUZZLES);
    return puzzles->CreateChildStorage(resourceName);
}

Kiv::Str* Package::FormatStatus() const {
    std::string text;
    for (int i = 0; i < count; i++) {
        int value = status->GetAt(i);
        // Status 4 takes marker index 3, 'z'. Three levels that are untouched, started and solved
        // with three stars might give "Kwx", where K is random.
        text += value == STATUS_NONE ? Filler(STATUS_FILLER_FIRST) : STATUS_MARKERS[value - STATUS_STARTED];
    }
    return Kiv::Str::Create(std::move(text));
}

Kiv::Str* Package::FormatSolutionUsed() const {
    std::string text;
    for (int i = 0; i < count; i++)
        text += solutionUsed->GetAt(i) ? SOLUTION_MARKER : Filler(SOLUTION_FILLER_FIRST);
    return Kiv::Str::Create(std::move(text));
}

void Package::SavePuzzlesStatus() {
    Kiv::Ptr<Kiv::Storage> pack = CreatePackStorage(Kiv::Device::GetStorage());
    pack->SetStr(CFG_PUZZLESSTATUS, FormatStatus());
    pack->SetStr(CFG_PUZZLESSOLUTION, FormatSolutionUsed());
}

// Status values run against the stars: 2 stands for three stars and 4 for one. Untouched and
// started levels both give 0.
int Package::GetPuzzleStars(int i) const {
    switch (status->GetAt(i)) {
        case STATUS_THREE_STARS:
            return 3;
        case STATUS_TWO_STARS:
            return 2;
        case STATUS_ONE_STAR:
            return 1;
        default:
            return 0;
    }
}

// Reads storage on each call, so it reflects what SetPuzzleSolveInfo wrote last.
PuzzleSolveInfo* Package::GetPuzzleSolveInfo(int i) {
    CheckIndex(i);
    Kiv::Ptr<Kiv::Storage> puzzles = Kiv::Device::GetStorage()->GetChildStorage(CFG_PUZZLES);
    if (!puzzles) return nullptr;
    Kiv::Ptr<Kiv::Storage> pack = puzzles->GetChildStorage(resourceName);
    if (!pack) return nullptr;
    Kiv::Ptr<Kiv::Storage> level = pack->GetChildStorage(Kiv::Integer::Format(i));
    return PuzzleSolveInfo::Load(level);
}

void Package::SetPuzzleStarted(int i) {
    CheckIndex(i);
    // A solved level keeps its status when it is opened again; otherwise replaying it would erase
    // its stars.
    if (GetPuzzleStars(i) > 0) return;
    status->SetAt(i, STATUS_STARTED);
    SavePuzzlesStatus();
}

void Package::SetPuzzleSolutionUsed(int i) {
    CheckIndex(i);
    // Nothing changes on a repeat, so the write to storage is spared.
    if (solutionUsed->GetAt(i)) return;
    solutionUsed->SetAt(i, true);
    SavePuzzlesStatus();
}

void Package::SetPuzzleSolveInfo(int i, int stars, PuzzleSolveInfo* info) {
    CheckIndex(i);
    KIV_ASSERT(stars >= 1 && stars <= StepRating::MAX_STARS);
    KIV_ASSERT(info != nullptr);
    // Turns stars into the reversed status values: 3 gives 4 + 1 - 3 = 2, and 1 gives 4.
    status->SetAt(i, STATUS_ONE_STAR + 1 - stars);
    SavePuzzlesStatus();
    Kiv::Ptr<PuzzleSolveInfo> total = info;
    // Earlier totals must be read before the save below, which writes to the same level node. With
    // nothing stored, info is saved as it is.
    Kiv::Ptr<PuzzleSolveInfo> stored = GetPuzzleSolveInfo(i);
    if (stored) {
        total = new PuzzleSolveInfo(PuzzleSolveInfo::AddSaturated(stored->GetScore(), info->GetScore()),
                                    PuzzleSolveInfo::AddSaturated(stored->GetTimeSec(), info->GetTimeSec()));
    }
    Kiv::Ptr<Kiv::Storage> pack = CreatePackStorage(Kiv::Device::GetStorage());
    Kiv::Ptr<Kiv::Storage> level = pack->CreateChildStorage(Kiv::Integer::Format(i));
    total->Save(level);
}

// --- Totals ---

int Package::GetEarnedStarCount() const {
    int stars = 0;
    for (int i = 0; i < count; i++)
        stars += GetPuzzleStars(i);
    return stars;
}

int Package::GetTotalStarCount() const {
    return StepRating::MAX_STARS * count;
}

// Any number of stars counts as solved.
int Package::GetSolvedCount() const {
    int solved = 0;
    for (int i = 0; i < count; i++)
        solved += GetPuzzleStars(i) > 0 ? 1 : 0;
    return solved;
}

// Counts only levels begun and not yet solved, since a win replaces the started status.
int Package::GetStartedCount() const {
    int started = 0;
    for (int i = 0; i < count; i++)
        started += IsPuzzleStarted(i) ? 1 : 0;
    return started;
}

// Independent of the status: a level counts here whether or not it was solved.
int Package::GetSolutionUsedCount() const {
    int used = 0;
    for (int i = 0; i < count; i++)
        used += solutionUsed->GetAt(i) ? 1 : 0;
    return used;
}

// An argument of 0 would count untouched and started levels together.
int Package::GetCountWithStars(int stars) const {
    int levels = 0;
    for (int i = 0; i < count; i++)
        levels += GetPuzzleStars(i) == stars ? 1 : 0;
    return levels;
}

}  // namespace Tintwell
