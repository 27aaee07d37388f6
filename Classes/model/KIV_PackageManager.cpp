/*
 * Builds the level packs from a fixed table and adds up their progress. The constructor publishes
 * itself as the shared registry and then creates one Package per row, each of which reads its own
 * level count and progress. Totals are not cached: every call walks the packs again, so the
 * numbers follow each change in a Package at once. Saved levels find their pack through
 * FindPackage, so the registry must exist before they are loaded.
 */
#include "KIV_PackageManager.h"

#include "KIV_AppConst.h"
#include "KIV_GameTexts.h"

namespace Tintwell {

Kiv::Ptr<PackageManager> PackageManager::_shared;

namespace {

// Display name and music are held as addresses of shared pointers and read only when the
// constructor runs. The table can therefore be set up before those strings exist, but they must be
// there by then, as Package asserts.
struct PackageRow {
    const char* name;
    Kiv::Ptr<Kiv::LocalStr>* displayName;
    Kiv::Ptr<Kiv::Str>* bkMusic;
    const char* resourceName;
    int difficultyMin;
    int difficultyMax;
    int sizeMin;
    int sizeMax;
};

// Row order is the index order of GetPackage. A name is what a saved level stores to find its
// pack, and a resource name keys the pack's progress, so changing either orphans saved data.
const PackageRow TABLE[] = {
    {PackageManager::SIMPLEST_PACKAGE, &_STR_PACK_LULA, &AppConst::SOUND_BK_GAME1, "pck_lula.dat", 0, 0, 6,
     6},
    {"PEMBINA", &_STR_PACK_PEMBINA, &AppConst::SOUND_BK_GAME4, "pck_pembina.dat", 0, 0, 7, 7},
    {"HIBERNIA", &_STR_PACK_HIBERNIA, &AppConst::SOUND_BK_GAME2, "pck_hibernia.dat", 1, 1, 8, 8},
    {"HASSI", &_STR_PACK_HASSI, &AppConst::SOUND_BK_GAME1, "pck_hassi.dat", 1, 1, 9, 9},
    {"CANTARELL", &_STR_PACK_CANTARELL, &AppConst::SOUND_BK_GAME4, "pck_cantarell.dat", 1, 1, 10, 10},
    {"GHAWAR", &_STR_PACK_GHAWAR, &AppConst::SOUND_BK_GAME2, "pck_ghawar.dat", 2, 2, 10, 10},
    {"KASHAGAN", &_STR_PACK_KASHAGAN, &AppConst::SOUND_BK_GAME1, "pck_kashagan.dat", 0, 2, 8, 10},
    {"PRO", &_STR_PACK_PRO, &AppConst::SOUND_BK_GAME2, "pck_pro.dat", 0, 2, 8, 10},
    {"TENGIZ", &_STR_PACK_TENGIZ, &AppConst::SOUND_BK_GAME4, "pck_tengiz.dat", 2, 2, 11, 11},
    {PackageManager::ATLANTIDA_PACKAGE, &_STR_PACK_ATLANTIS, &AppConst::SOUND_BK_GAME3, "pck_atlantida.dat",
     2, 2, 12, 12},
};

}  // namespace

PackageManager::PackageManager() : packages(new Kiv::Array<Package*>()) {
    KIV_ASSERT(_shared == nullptr);
    _shared = this;
    for (const PackageRow& row : TABLE) {
        packages->Add(new Package(Kiv::Str::Create(row.name), *row.displayName, *row.bkMusic,
                                  Kiv::Str::Create(row.resourceName), false, row.difficultyMin,
                                  row.difficultyMax, row.sizeMin, row.sizeMax));
    }
}

// Compares names in table order; null tells Puzzle::Load that the saved pack is unknown.
Package* PackageManager::FindPackage(Kiv::Str* name) const {
    KIV_ASSERT(name != nullptr);
    for (Package* package : *packages) {
        if (package->GetName()->Equals(name)) return package;
    }
    return nullptr;
}

// Takes a pointer to a Package method without arguments, so that one loop serves all the simple
// totals.
int PackageManager::Sum(int (Package::*count)() const) const {
    int sum = 0;
    for (Package* package : *packages)
        sum += (package->*count)();
    return sum;
}

int PackageManager::GetTotalLevelCount() const {
    return Sum(&Package::GetCount);
}

int PackageManager::GetCompletedLevelCount() const {
    return Sum(&Package::GetSolvedCount);
}

int PackageManager::GetTotalStarCount() const {
    return Sum(&Package::GetTotalStarCount);
}

void PackageManager::GetStarStats(Kiv::Integer* one, Kiv::Integer* two, Kiv::Integer* three) const {
    // Index 0 holds the one-star counter, hence stars - 1 below. Sum cannot be used, because
    // GetCountWithStars takes an argument.
    Kiv::Integer* counts[] = {one, two, three};
    for (int stars = 1; stars <= 3; stars++) {
        if (!counts[stars - 1]) continue;
        int levels = 0;
        for (Package* package : *packages)
            levels += package->GetCountWithStars(stars);
        counts[stars - 1]->Set(levels);
    }
}

// Static, but it needs the shared registry to exist. Weighs each count by its stars: 5, 3 and 2
// levels with one, two and three stars give 5 + 6 + 6 = 17.
int PackageManager::GetEarnedStarCount() {
    Kiv::Ptr<Kiv::Integer> one = new Kiv::Integer();
    Kiv::Ptr<Kiv::Integer> two = new Kiv::Integer();
    Kiv::Ptr<Kiv::Integer> three = new Kiv::Integer();
    Shared()->GetStarStats(one, two, three);
    return one->Get() + 2 * two->Get() + 3 * three->Get();
}

// Started and solved never overlap, while a shown solution may belong to a level of either kind.
void PackageManager::GetStats(Kiv::Integer* started, Kiv::Integer* solved,
                              Kiv::Integer* solutionsShown) const {
    if (started) started->Set(Sum(&Package::GetStartedCount));
    if (solved) solved->Set(Sum(&Package::GetSolvedCount));
    if (solutionsShown) solutionsShown->Set(Sum(&Package::GetSolutionUsedCount));
}

}  // namespace Tintwell
