/*
 * Builds the shared rating button from its own normal and pressed pictures, with the caption
 * loaded at the time of the call.
 */
#include "KIV_AppUtils.h"

#include "KIV_AppConst.h"
#include "KIV_GameTexts.h"
#include "KIV_SkinManager.h"

namespace Tintwell {

using namespace Kiv;

Button* AppUtils::CreateRateButton(Layer* parent) {
    return SkinManager::CreateButton(parent, _STR_RATE->Load(), SkinManager::MEDIUM,
                                     AppConst::IMAGE_BUTTON_RATE_NORMAL, AppConst::IMAGE_BUTTON_RATE_PRESSED,
                                     SkinManager::RECT_CAPS);
}

}  // namespace Tintwell
