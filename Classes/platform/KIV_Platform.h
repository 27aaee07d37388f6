// The links to the maker's page in each application store, and opening the one of the store this build
// serves ("More Games"). The application sets the links at start (the game's AppConst); a store whose link
// is not set has no page.
#pragma once

#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class Platform {
public:
    static Ptr<Str> AMAZON_COMPANY_URL;
    static Ptr<Str> BLACKBERRY_COMPANY_URL;
    static Ptr<Str> GOOGLEPLAY_COMPANY_URL;
    static Ptr<Str> SAMSUNG_COMPANY_URL;

    // The maker's page for a store code; null for a store without one (the desktop's PAPI_STORE_NONE).
    static Str* GetCompanyURL(int store);
    // Opens the page of the store this build serves. False, without asserting, when the store has no page
    // or the link did not open.
    static bool OpenCompanyApps();
};

}  // namespace Kiv
