// The one registry of the ten level packs, in table order, with progress totals over all of them. Made once
// storage is open and reached through Shared().
#pragma once

#include "KIV_Array.h"
#include "KIV_Integer.h"
#include "KIV_Package.h"

namespace Tintwell {

class PackageManager : public Kiv::Object {
public:
    static constexpr const char* SIMPLEST_PACKAGE = "LULA";
    static constexpr const char* ATLANTIDA_PACKAGE = "ATLANTIDA";
    // No pack of the table bears this name.
    static constexpr const char* FREE_PACKAGE = "FREE";

    // Builds the table and becomes the shared registry, which holds itself; a second registry is a
    // programming error.
    PackageManager();
    static PackageManager* Shared() { return _shared; }

    int GetPackageCount() const { return packages->GetCount(); }
    Package* GetPackage(int i) const { return packages->GetAt(i); }
    // The first pack whose name equals name exactly, or null.
    Package* FindPackage(Kiv::Str* name) const;

    // --- Totals over all packs ---
    int GetTotalLevelCount() const;
    int GetCompletedLevelCount() const;
    int GetTotalStarCount() const;
    // Levels with exactly one, two and three stars; null arguments are skipped.
    void GetStarStats(Kiv::Integer* one, Kiv::Integer* two, Kiv::Integer* three) const;
    static int GetEarnedStarCount();
    // Started levels, solved levels and shown solutions; null arguments are skipped.
    void GetStats(Kiv::Integer* started, Kiv::Integer* solved, Kiv::Integer* solutionsShown) const;

    // Forgets the registry, so that the next one may be made (tests, a restart of the library).
    static void _ResetShared() { _shared = nullptr; }

private:
    int Sum(int (Package::*count)() const) const;

    Kiv::Ptr<Kiv::Array<Package*>> packages;

    static Kiv::Ptr<PackageManager> _shared;
};

}  // namespace Tintwell
