// The game's store links reach the framework's Platform at start, each in its store's own scheme; the
// resource names exist before any class initialiser runs; the debug flags that are set are listed after
// the framework's.
#include <gtest/gtest.h>

#include "KIV_AppConst.h"
#include "KIV_Const.h"
#include "KIV_Library.h"
#include "KIV_Platform.h"
#include "KIV_PlatformAPI.h"

namespace {

using Kiv::Platform;
using Kiv::Str;

TEST(AppConst, GivesPlatformTheMakersPageInEachStore) {
    Kiv::_InitLibrary();
    // An ASSERT, because the next line dereferences the result.
    ASSERT_NE(Platform::GetCompanyURL(Kiv::PAPI_STORE_GOOGLEPLAY), nullptr);
    EXPECT_EQ(Platform::GetCompanyURL(Kiv::PAPI_STORE_GOOGLEPLAY)->GetString(),
              "market://search?q=pub:Velmora");
    EXPECT_EQ(Platform::GetCompanyURL(Kiv::PAPI_STORE_AMAZON)->GetString(),
              "amzn://apps/android?s=com.velmora");
    EXPECT_TRUE(Platform::GetCompanyURL(Kiv::PAPI_STORE_SAMSUNG)
                    ->StartsWith(Str::Create("samsungapps://SellerDetail")));
    EXPECT_TRUE(Platform::GetCompanyURL(Kiv::PAPI_STORE_BLACKBERRY)->StartsWith(Str::Create("https://")));
    // A store without a maker's page gives null rather than an empty string, so callers have to
    // test for it.
    EXPECT_EQ(Platform::GetCompanyURL(Kiv::PAPI_STORE_APPLE), nullptr);
    EXPECT_EQ(Platform::GOOGLEPLAY_COMPANY_URL->GetString(), Tintwell::AppConst::GOOGLEPLAY_COMPANY_URL);
    // These tests have no fixture with a TearDown, so each does its own clean-up as its last step.
    Kiv::Object::DeleteUnused();
}

TEST(AppConst, NamesTheResourcesAndListsTheGamesDebugFlagsAfterTheFrameworks) {
    Kiv::_InitLibrary();
    ASSERT_NE(Tintwell::AppConst::SOUND_BK_MENU, nullptr);
    EXPECT_EQ(Tintwell::AppConst::SOUND_BK_MENU->GetString(), "bk_menu");
    EXPECT_EQ(Tintwell::AppConst::IMAGE_PUZZLE_SOLVED_3STAR->GetString(), "puzzle_solved_3star");
    // TEXT_CANCEL is not a Str itself; GetSource gives the text that serves as the key for
    // translations.
    EXPECT_EQ(Tintwell::AppConst::TEXT_CANCEL->GetSource()->GetString(), "Cancel");

    Kiv::Ptr<Kiv::Array<Str*>> none = new Kiv::Array<Str*>();
    Tintwell::AppConst::GetDebugFlags(none);
    EXPECT_EQ(none->GetCount(), 0) << "a normal build sets no flag";

    Kiv::Const::MEASURE_IMAGES = true;
    Tintwell::AppConst::SOLVER_IN_MENU = true;
    Tintwell::AppConst::COMPLETE_PACKAGE_3STEPS = true;
    Kiv::Ptr<Kiv::Array<Str*>> flags = new Kiv::Array<Str*>();
    Tintwell::AppConst::GetDebugFlags(flags);
    // The flags are static and outlive the test. They are reset as soon as the list is filled and
    // before the ASSERT below, which would otherwise leave them set when it fails.
    Kiv::Const::MEASURE_IMAGES = false;
    Tintwell::AppConst::SOLVER_IN_MENU = false;
    Tintwell::AppConst::COMPLETE_PACKAGE_3STEPS = false;
    ASSERT_EQ(flags->GetCount(), 3);
    EXPECT_EQ(flags->GetAt(0)->GetString(), "MEASURE_IMAGES");
    // SOLVER_IN_MENU was set before this flag but is listed after it: the order belongs to
    // GetDebugFlags and does not follow the assignments.
    EXPECT_EQ(flags->GetAt(1)->GetString(), "COMPLETE_PACKAGE_3STEPS");
    EXPECT_EQ(flags->GetAt(2)->GetString(), "SOLVER_IN_MENU");
    Kiv::Object::DeleteUnused();
}

}  // namespace
