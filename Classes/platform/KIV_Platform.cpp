/*
 * Maps a store code to the link set for that store and opens it. OpenCompanyApps takes the code
 * from the platform API and hands the link that GetCompanyURL finds to PAPI_OpenURL.
 */
#include "KIV_Platform.h"

#include <cstdio>

#include "KIV_PlatformAPI.h"

namespace Kiv {

Ptr<Str> Platform::AMAZON_COMPANY_URL;
Ptr<Str> Platform::BLACKBERRY_COMPANY_URL;
Ptr<Str> Platform::GOOGLEPLAY_COMPANY_URL;
Ptr<Str> Platform::SAMSUNG_COMPANY_URL;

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
    // Null covers both a store code without a case and a store whose link was not set.
    if (url == nullptr) {
        std::fprintf(stderr, "Platform: this build serves no store with a maker's page\n");
        return false;
    }
    return PAPI_OpenURL(url);
}

}  // namespace Kiv
