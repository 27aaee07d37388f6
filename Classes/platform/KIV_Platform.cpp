#include "KIV_Platform.h"

#include <cstdio>

#include "KIV_Library.h"
#include "KIV_PlatformAPI.h"

namespace Kiv {

KIV_REGISTER_CLASS(Platform, KIV_INIT_LEVEL_DEFAULT);

Ptr<Str> Platform::AMAZON_COMPANY_URL;
Ptr<Str> Platform::BLACKBERRY_COMPANY_URL;
Ptr<Str> Platform::GOOGLEPLAY_COMPANY_URL;
Ptr<Str> Platform::SAMSUNG_COMPANY_URL;

void Platform::_KivInitClass() {
    AMAZON_COMPANY_URL = Str::Create("amzn://apps/android?s=com.velmora");
    BLACKBERRY_COMPANY_URL = Str::Create("https://appworld.blackberry.com/webstore/vendor/velmora");
    GOOGLEPLAY_COMPANY_URL = Str::Create("market://search?q=pub:Velmora");
    SAMSUNG_COMPANY_URL = Str::Create("samsungapps://SellerDetail/velmora");
}

Str* Platform::GetCompanyURL(int store) {
    switch (store) {
        case PAPI_STORE_BLACKBERRY:
            return BLACKBERRY_COMPANY_URL;
        case PAPI_STORE_GOOGLEPLAY:
            return GOOGLEPLAY_COMPANY_URL;
        case PAPI_STORE_AMAZON:
            return AMAZON_COMPANY_URL;
        case PAPI_STORE_SAMSUNG:
            return SAMSUNG_COMPANY_URL;
        default:
            return nullptr;
    }
}

bool Platform::OpenCompanyApps() {
    Str* url = GetCompanyURL(PAPI_GetStore());
    if (url == nullptr) {
        std::fprintf(stderr, "Platform: this build serves no store with a maker's page\n");
        return false;
    }
    return PAPI_OpenURL(url);
}

}  // namespace Kiv
