#include "KIV_AppConst.h"

#include "KIV_Library.h"
#include "KIV_Platform.h"

namespace Tintwell {

KIV_REGISTER_CLASS(AppConst, Kiv::KIV_INIT_LEVEL_DEFAULT);

const char* const AppConst::AMAZON_COMPANY_URL = "amzn://apps/android?s=com.velmora";
const char* const AppConst::BLACKBERRY_COMPANY_URL =
    "https://appworld.blackberry.com/webstore/vendor/velmora";
const char* const AppConst::GOOGLEPLAY_COMPANY_URL = "market://search?q=pub:Velmora";
const char* const AppConst::SAMSUNG_COMPANY_URL = "samsungapps://SellerDetail/velmora";

void AppConst::_KivInitClass() {
    Kiv::Platform::AMAZON_COMPANY_URL = Kiv::Str::Create(AMAZON_COMPANY_URL);
    Kiv::Platform::BLACKBERRY_COMPANY_URL = Kiv::Str::Create(BLACKBERRY_COMPANY_URL);
    Kiv::Platform::GOOGLEPLAY_COMPANY_URL = Kiv::Str::Create(GOOGLEPLAY_COMPANY_URL);
    Kiv::Platform::SAMSUNG_COMPANY_URL = Kiv::Str::Create(SAMSUNG_COMPANY_URL);
}

}  // namespace Tintwell
