// What the game asks and opens about its store, for each store the desktop build can serve: the rating
// request's text, the store page the rating opens (as the desktop's browser gets it), and none of either
// for a build without a store.
#include <gtest/gtest.h>

#include <string>

#include "KIV_AppPlatform.h"
#include "KIV_Config.h"
#include "KIV_PlatformAPI.h"
#include "KIV_UrlPolicy.h"
#include "MainWindowFixture.h"

namespace {

using Tintwell::AppPlatform;

struct StoreCase {
    const char* option;
    int store;
    const char* request;  // the start of the store's own request, "" for none, null for no text at all
    const char* page;     // the page the browser is given, null for none
};

const StoreCase STORES[] = {
    {"gp", Kiv::PAPI_STORE_GOOGLEPLAY, "If you like this game, please rate it on the Google Play.",
     "https://play.google.com/store/apps/details?id=com.velmora.tintwell"},
    {"amz", Kiv::PAPI_STORE_AMAZON, "If you like this game, please rate it on the Amazon Appstore.",
     "https://www.amazon.com/gp/mas/dl/android?p=com.velmora.tintwell"},
    {"sam", Kiv::PAPI_STORE_SAMSUNG, "",
     "https://galaxystore.samsung.com/ProductDetail/com.velmora.tintwell"},
    {"none", Kiv::PAPI_STORE_NONE, nullptr, nullptr},
};

class AppPlatformTest : public KivTest::MainWindowFixture, public ::testing::WithParamInterface<StoreCase> {
protected:
    bool StartFor(const char* store) {
        if (!std::filesystem::exists(KivTest::ShippedAssets() / "640x960.imglist")) return false;
        data = KivTest::FreshDataFolder("kiv-appplatform");
        host = std::make_unique<Tintwell::HeadlessHost>();
        Tintwell::HostOptions options = KivTest::HeadlessOptions(640, 960, KivTest::ShippedAssets(), data);
        options.store = store;
        EXPECT_TRUE(KivTest::LaunchKernel(*host, options));
        host->Advance(1.0);
        return true;
    }
};

TEST_P(AppPlatformTest, TheRatingTextAndPageFollowTheStore) {
    const StoreCase& c = GetParam();
    if (!StartFor(c.option)) GTEST_SKIP() << "the resource folder is not assembled here";
    EXPECT_EQ(AppPlatform::GetStore(), c.store);
    EXPECT_EQ(AppPlatform::GetRateControl(), 0);
    EXPECT_EQ(AppPlatform::GetVersion()->GetString(), "1.3");

    Kiv::Ptr<Kiv::Str> text = AppPlatform::GetRateText();
    if (c.request == nullptr) {
        EXPECT_EQ(text, nullptr);
    } else {
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetString(),
                  std::string("We hope you enjoy playing Tintwell!\n\n") + c.request +
                      (*c.request ? " Your review is very important to us and helps us to keep "
                                    "improving the game and provide you with free updates."
                                  : ""));
    }
    const char* link = AppPlatform::GetAppURL(c.store);
    EXPECT_EQ(link != nullptr, c.page != nullptr);
    if (link) {
        EXPECT_TRUE(Kiv::UrlPolicy::IsAllowed(link)) << link;
    }

    App()->RateApp();
    EXPECT_EQ(Tintwell::Config::Shared()->GetRateGamePos(), -1) << "never asked again";
    EXPECT_TRUE(App()->IsFlushRequested());
    if (c.page == nullptr) {
        EXPECT_TRUE(host->OpenedUrls().empty());
    } else {
        ASSERT_EQ(host->OpenedUrls().size(), 1u);
        EXPECT_EQ(host->OpenedUrls()[0], c.page);
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopStores, AppPlatformTest, ::testing::ValuesIn(STORES),
                         [](const auto& info) { return std::string(info.param.option); });

}  // namespace
