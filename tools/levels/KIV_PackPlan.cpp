/*
 * Holds the fixed table of packs and looks rows up by file name; pointers and references handed
 * out point into that table and stay valid for the whole run.
 */
#include "KIV_PackPlan.h"

#include <cstring>

#include "KIV_PackageManager.h"

namespace Tintwell {

namespace {

// A range is shared out evenly over the 48 levels: with sizes 8 to 10, level 15 gets 8 + 45 / 48 =
// 8 and level 16 gets 8 + 48 / 48 = 9.
constexpr std::array<PackPlan, 10> PLANS = {{
    {"LULA", "pck_lula.dat", 6, 6, 0, 0, 0x4C554C41u},
    {"PEMBINA", "pck_pembina.dat", 7, 7, 0, 0, 0x50454D42u},
    {"HIBERNIA", "pck_hibernia.dat", 8, 8, 1, 1, 0x48494245u},
    {"HASSI", "pck_hassi.dat", 9, 9, 1, 1, 0x48415353u},
    {"CANTARELL", "pck_cantarell.dat", 10, 10, 1, 1, 0x43414E54u},
    {"GHAWAR", "pck_ghawar.dat", 10, 10, 2, 2, 0x47484157u},
    {"KASHAGAN", "pck_kashagan.dat", 8, 10, 0, 2, 0x4B415348u},
    {"PRO", "pck_pro.dat", 8, 10, 0, 2, 0x50524F30u},
    {"TENGIZ", "pck_tengiz.dat", 11, 11, 2, 2, 0x54454E47u},
    {"ATLANTIDA", "pck_atlantida.dat", 12, 12, 2, 2, 0x41544C41u},
}};

}  // namespace

bool PackPlan::IsTutorialPack() const {
    return std::strcmp(name, PackageManager::SIMPLEST_PACKAGE) == 0;
}

const std::array<PackPlan, 10>& PackPlan::All() {
    return PLANS;
}

const PackPlan* PackPlan::Find(const char* fileName) {
    for (const PackPlan& plan : PLANS) {
        if (std::strcmp(plan.fileName, fileName) == 0) return &plan;
    }
    return nullptr;
}

}  // namespace Tintwell
