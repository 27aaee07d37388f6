// What the game says and opens about the store it is sold in: its version, whether and how it asks for a
// rating, and the application's page in the store. A build without a store (the desktop) asks for none.
#pragma once

#include "KIV_Str.h"

namespace Tintwell {

class AppPlatform {
public:
    AppPlatform() = delete;

    static constexpr const char* VERSION = "1.3";
    // The application's page in each store (the desktop has none).
    static constexpr const char* APPLE_APP_URL = "https://apps.apple.com/app/tintwell";
    static constexpr const char* BLACKBERRY_APP_URL =
        "https://appworld.blackberry.com/webstore/content/tintwell";
    static constexpr const char* GOOGLEPLAY_APP_URL = "market://details?id=com.velmora.tintwell";
    static constexpr const char* AMAZON_APP_URL = "amzn://apps/android?p=com.velmora.tintwell";
    static constexpr const char* SAMSUNG_APP_URL = "samsungapps://ProductDetail/com.velmora.tintwell";

    static Kiv::Str* GetVersion();
    // The device's store code (PAPI_STORE_...).
    static int GetStore();
    // 1 for the App Store, 0 for the other stores and for a build without one; an unknown code is a
    // programming error.
    static int GetRateControl();
    // The rating request of the store, in the current language; null when the store takes no rating.
    static Kiv::Str* GetRateText();
    static Kiv::Str* GetRateUpdateText();
    // The application's page in the store, or null.
    static const char* GetAppURL(int store);
    // Opens the application's page in the store; false when there is none or it did not open.
    static bool Rate();
};

}  // namespace Tintwell
