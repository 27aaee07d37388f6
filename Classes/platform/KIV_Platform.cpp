#include "KIV_Platform.h"

#include <cstdio>

#include "KIV_Const.h"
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
    if (url == nullptr) {
        std::fprintf(stderr, "Platform: this build serves no store with a maker's page\n");
        return false;
    }
    return PAPI_OpenURL(url);
}

const char* Platform::GetNewsStoreCode(int store) {
    switch (store) {
        case PAPI_STORE_APPLE:
            return "ios";
        case PAPI_STORE_BLACKBERRY:
            return "bb";
        case PAPI_STORE_GOOGLEPLAY:
            return "gp";
        case PAPI_STORE_AMAZON:
            return "amz";
        case PAPI_STORE_SAMSUNG:
            return "sam";
        default:
            return nullptr;
    }
}

const char* Platform::GetNewsExtension(bool info, double screenBase) {
    if (info) return NEWS_INFO_EXTENSION;
    if (screenBase <= NEWS_SMALL_MAX_BASE) return NEWS_SMALL_EXTENSION;
    if (screenBase <= NEWS_MEDIUM_MAX_BASE) return NEWS_MEDIUM_EXTENSION;
    return NEWS_LARGE_EXTENSION;
}

Ptr<Str> Platform::GetNewsURL(Str* name, int store, bool info, double screenBase) {
    KIV_ASSERT(name != nullptr);
    const char* storeCode = GetNewsStoreCode(store);
    Ptr<Str> base = PAPI_GetNewsBase();
    if (storeCode == nullptr || name->GetLength() == 0 || base->GetLength() == 0) return Str::Empty;
    if (Const::SIMUL_NEWS_VELMORA) base = Str::Concat(base, Str::Create(NEWS_SIMULATION_FOLDER));
    // The file name is filled before the base is put in front, so that the base is never searched for
    // placeholders.
    Ptr<Str> file =
        Str::Create("@1_@2.@3")
            ->Format(Str::Create(storeCode), name, Str::Create(GetNewsExtension(info, screenBase)));
    return Str::Concat(base, file);
}

}  // namespace Kiv
