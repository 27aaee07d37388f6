// The links to the maker's page in each application store, opening the one of the store this build
// serves ("More Games"), and the addresses of the news files. The application sets the links at start (the
// game's AppConst); a store whose link is not set has no page. The news file producer names its files with
// the same parts.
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

    // News files are named "<store>_<name>.<extension>" under the news base.
    static constexpr const char* NEWS_INFO_EXTENSION = "inf";
    static constexpr const char* NEWS_SMALL_EXTENSION = "sdat";   // screen base up to 600 pixels
    static constexpr const char* NEWS_MEDIUM_EXTENSION = "mdat";  // up to 1200
    static constexpr const char* NEWS_LARGE_EXTENSION = "ldat";
    static constexpr double NEWS_SMALL_MAX_BASE = 600;
    static constexpr double NEWS_MEDIUM_MAX_BASE = 1200;
    // The folder under the news base used while the debug flag SIMUL_NEWS_VELMORA is set.
    static constexpr const char* NEWS_SIMULATION_FOLDER = "appnews/";

    // The store's part of a news file name ("gp"); null for a store without news (2, the desktop's none).
    static const char* GetNewsStoreCode(int store);
    // The news file extension for a screen base.
    static const char* GetNewsExtension(bool info, double screenBase);
    // The address of the info file (info) or of the news file for the screen base; empty when no news base
    // is configured, the store has no news, or the name is empty.
    static Ptr<Str> GetNewsURL(Str* name, int store, bool info, double screenBase);
};

}  // namespace Kiv
