/*
 * Answers questions about ratings from the device's store code. The text, the page address and the
 * rate control are each chosen by that code, and a store without an entry yields null, which Rate
 * turns into false. A new store therefore needs its case in both StoreRequest and GetAppURL.
 */
#include "KIV_AppPlatform.h"

#include "KIV_Assert.h"
#include "KIV_Device.h"
#include "KIV_GameTexts.h"
#include "KIV_PlatformAPI.h"
#include "KIV_StringBuilder.h"

namespace Tintwell {

using namespace Kiv;

Str* AppPlatform::GetVersion() {
    return Str::Create(VERSION);
}

int AppPlatform::GetStore() {
    return Device::GetStore();
}

int AppPlatform::GetRateControl() {
    const int store = GetStore();
    // Answered before the range check, which covers the codes from BlackBerry to no store at all.
    if (store == PAPI_STORE_APPLE) return 1;
    KIV_ASSERT(store >= PAPI_STORE_BLACKBERRY && store <= PAPI_STORE_NONE);
    return 0;
}

namespace {

// The store's own request after the opening sentence; null for a store that has none.
LocalStr* StoreRequest(int store) {
    switch (store) {
        case PAPI_STORE_APPLE:
            return _STR_RATE_APP_STORE;
        case PAPI_STORE_BLACKBERRY:
            return _STR_RATE_BLACKBERRY;
        case PAPI_STORE_GOOGLEPLAY:
            return _STR_RATE_GOOGLE_PLAY;
        case PAPI_STORE_AMAZON:
            return _STR_RATE_AMAZON;
        default:
            return nullptr;
    }
}

}  // namespace

// The opening sentence, a blank line and the store's request; Samsung's page has only the opening.
Str* AppPlatform::GetRateText() {
    const int store = GetStore();
    // Samsung has no request of its own, so StoreRequest gives null for it just as for an unknown
    // store; naming it here keeps its opening sentence from being dropped.
    const bool known = store == PAPI_STORE_SAMSUNG || StoreRequest(store) != nullptr;
    if (!known) return nullptr;
    Ptr<StringBuilder> text = new StringBuilder();
    text->Append(_STR_RATE_HOPE->Load());
    text->AppendChar('\n');
    text->AppendChar('\n');
    if (LocalStr* request = StoreRequest(store)) text->Append(request->Load());
    return text->ToString();
}

Str* AppPlatform::GetRateUpdateText() {
    return _STR_RATE_UPDATE->Load();
}

const char* AppPlatform::GetAppURL(int store) {
    switch (store) {
        case PAPI_STORE_APPLE:
            return APPLE_APP_URL;
        case PAPI_STORE_BLACKBERRY:
            return BLACKBERRY_APP_URL;
        case PAPI_STORE_GOOGLEPLAY:
            return GOOGLEPLAY_APP_URL;
        case PAPI_STORE_AMAZON:
            return AMAZON_APP_URL;
        case PAPI_STORE_SAMSUNG:
            return SAMSUNG_APP_URL;
        // Reached for a build without a store as well as for an unknown code.
        default:
            return nullptr;
    }
}

bool AppPlatform::Rate() {
    const char* url = GetAppURL(GetStore());
    if (!url) return false;
    // Reports whether the device opened the address, not whether the player rated the game.
    return Device::OpenURL(Ptr<Str>(Str::Create(url)));
}

}  // namespace Tintwell
