// The game's store links reach the framework's Platform at start, each in its store's own scheme.
#include <gtest/gtest.h>

#include "KIV_AppConst.h"
#include "KIV_Library.h"
#include "KIV_Platform.h"
#include "KIV_PlatformAPI.h"

namespace {

using Kiv::Platform;
using Kiv::Str;

TEST(AppConst, GivesPlatformTheMakersPageInEachStore) {
    Kiv::_InitLibrary();
    ASSERT_NE(Platform::GetCompanyURL(Kiv::PAPI_STORE_GOOGLEPLAY), nullptr);
    EXPECT_EQ(Platform::GetCompanyURL(Kiv::PAPI_STORE_GOOGLEPLAY)->GetString(),
              "market://search?q=pub:Velmora");
    EXPECT_EQ(Platform::GetCompanyURL(Kiv::PAPI_STORE_AMAZON)->GetString(),
              "amzn://apps/android?s=com.velmora");
    EXPECT_TRUE(Platform::GetCompanyURL(Kiv::PAPI_STORE_SAMSUNG)
                    ->StartsWith(Str::Create("samsungapps://SellerDetail")));
    EXPECT_TRUE(Platform::GetCompanyURL(Kiv::PAPI_STORE_BLACKBERRY)->StartsWith(Str::Create("https://")));
    EXPECT_EQ(Platform::GetCompanyURL(Kiv::PAPI_STORE_APPLE), nullptr);
    EXPECT_EQ(Platform::GOOGLEPLAY_COMPANY_URL->GetString(), Tintwell::AppConst::GOOGLEPLAY_COMPANY_URL);
    Kiv::Object::DeleteUnused();
}

}  // namespace
