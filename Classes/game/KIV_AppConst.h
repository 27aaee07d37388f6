// The game's constants. Today they are the links to the maker's page in each application store, which
// the game hands to the framework's Platform so that "More Games" opens the page of the build's store.
#pragma once

namespace Tintwell {

class AppConst {
public:
    AppConst() = delete;

    // Defined out of line, so that any use of AppConst links its initialiser into the program.
    static const char* const AMAZON_COMPANY_URL;
    static const char* const BLACKBERRY_COMPANY_URL;
    static const char* const GOOGLEPLAY_COMPANY_URL;
    static const char* const SAMSUNG_COMPANY_URL;

    // Gives Platform the store links above.
    static void _KivInitClass();
};

}  // namespace Tintwell
