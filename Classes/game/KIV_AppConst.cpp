/*
 * Holds the game's shared constants: sound and image names, a few localised texts, debug switches
 * and store addresses. They are filled in two stages. The AppConstNames module runs with the
 * string tables and creates a Str for each row of RESOURCE_NAMES; the class initialiser runs
 * later, takes over the localised texts and hands the store addresses to Kiv::Platform. The
 * switches and the character constants have their values from the start, and GetDebugFlags reports
 * the switches that are on when it is called.
 */
#include "KIV_AppConst.h"

#include "KIV_Const.h"
#include "KIV_GameTexts.h"
#include "KIV_Library.h"
#include "KIV_Platform.h"

namespace Tintwell {

// The texts that _KivInitClass copies must exist first, so the class is registered at the default
// level and not with the string tables.
KIV_REGISTER_CLASS(AppConst, Kiv::KIV_INIT_LEVEL_DEFAULT);

// These definitions are only storage; the Str comes from the matching row of RESOURCE_NAMES. A new
// constant needs a declaration in the class, a definition here and a row there. Without the row it
// still compiles but is left without a name.
Kiv::Ptr<Kiv::Str> AppConst::SOUND_BADMOVE;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_BK_MENU;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_BK_GAME1;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_BK_GAME2;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_BK_GAME3;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_BK_GAME4;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_BUTTON;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_COLOR;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_FLOW;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_LEVELCOMPLETE;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_MSGBOX;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_STAR;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_STARFALL;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_SUCCESS;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_TIP;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_TUBE;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_WATER1;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_WATER2;
Kiv::Ptr<Kiv::Str> AppConst::SOUND_WATER3;

// Image names are filled by the same pass over the table as the sounds, so none of them can be
// used before the string table level has run.
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BK;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BK_ATLANTIDA;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_OILMAP;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BLICKS;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BLICKSSM;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_SRCCELL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_COLOR_SYMBOLS;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_TUBE;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_SINGLE_BALLS;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_HAND;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_STEPTIP;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_USERSTAR;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_USERSTAR_GREY;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_DOWN_ARROW;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_RIGHT_ARROW;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_HELP;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_UNDO;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_REDO;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_INFO;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_STAT;
// The circle is the only button shape here with a selected name; the rectangular, square and
// coloured ones have just a normal and a pressed one.
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_CIRCLE_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_CIRCLE_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_CIRCLE_SELECTED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_RECT_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_RECT_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_NAV_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_NAV_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_RATE_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_RATE_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_SQ_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_SQ_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_BLUE_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_BLUE_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_RED_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_RED_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_GREEN_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_GREEN_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_YELLOW_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_YELLOW_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_CYAN_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_CYAN_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_MAGENTA_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_MAGENTA_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_DERRICK_BASE;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_DERRICK_MOTOR;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_DERRICK_PAIL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_MSGBOX;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_MSGBOXCOOL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_NAVBAR;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_LOGO;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_LOGODROPS;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_LOGOBAR;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_NEWS_ARROW;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_PARTICLE_STARS;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_STARLIGHT;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_PROGRESS_PANEL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_PROGRESS_INDICATOR;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_PUZZLE_LOCKED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_PUZZLE_UNSOLVED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_PUZZLE_SOLVED_1STAR;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_PUZZLE_SOLVED_2STAR;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_PUZZLE_SOLVED_3STAR;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_LOCK;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_LOCKGREY;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_GREEN_MARK;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_HIGHLIGHT;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_ALLSTARS;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_ALLPACKS_BODY;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_ALLPACKS_RIBBON;
// The plain panel has a disabled name, the ATLANTIDA panel only a normal and a pressed one.
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_WHITEPANEL_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_WHITEPANEL_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_WHITEPANEL_DISABLED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_WHITEPANEL_HEADER;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_WHITEPANEL_HEADER_TOP;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_WHITEPANEL_ATLANTIDA;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_WHITEPANEL_ATLANTIDA_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_SLIDER;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_SLIDER_THUMB_NORMAL;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_SLIDER_THUMB_PRESSED;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BACK;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_FACEBOOK;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_BUTTON_TWITTER;
Kiv::Ptr<Kiv::Str> AppConst::IMAGE_GAMECENTER;

// Unlike the names above, these have no table row: _KivInitClass sets them, one stage later.
Kiv::Ptr<Kiv::LocalStr> AppConst::TEXT_OK;
Kiv::Ptr<Kiv::LocalStr> AppConst::TEXT_CANCEL;
Kiv::Ptr<Kiv::LocalStr> AppConst::TEXT_HELP1;
Kiv::Ptr<Kiv::LocalStr> AppConst::TEXT_HELP2;

// The switches are plain variables, not constants, so code can turn them on at run time; all start
// off. A new one also needs a row in DEBUG_FLAGS, or GetDebugFlags will not report it.
bool AppConst::ALLOW_ALL_PUZZLES = false;
bool AppConst::COMPLETE_PACKAGE_3STEPS = false;
bool AppConst::FORCE_PACKAGE_COMPLETED = false;
bool AppConst::FORCE_ALLPACKAGES_COMPLETED = false;
bool AppConst::FORCE_ALLSTARS_EARNED = false;
bool AppConst::SOLVER_IN_MENU = false;

// The addresses are character constants and need no initialiser; _KivInitClass makes the Str
// objects for Kiv::Platform from them.
const char* const AppConst::AMAZON_COMPANY_URL = "amzn://apps/android?s=com.velmora";
// This is a web address, whereas the other three use store schemes and need an app on the device
// that handles them.
const char* const AppConst::BLACKBERRY_COMPANY_URL =
    "https://appworld.blackberry.com/webstore/vendor/velmora";
const char* const AppConst::GOOGLEPLAY_COMPANY_URL = "market://search?q=pub:Velmora";
const char* const AppConst::SAMSUNG_COMPANY_URL = "samsungapps://SellerDetail/velmora";

namespace {

struct ResourceName {
    // Address of the variable, not its value, so the row can exist while the variable is still
    // unset. The later assignment goes through Ptr, which then holds the new Str.
    Kiv::Ptr<Kiv::Str>* slot;
    // Bare name without folder, extension or any hint whether a sound or an image is meant.
    const char* name;
};

// Each name is the constant's own name in lower case without its SOUND_ or IMAGE_ prefix:
// IMAGE_BUTTON_SQ_NORMAL gets "button_sq_normal". "tube" and "msgbox" occur twice, once as a sound
// and once as an image, so a name alone does not identify a resource. The rows hold only addresses
// and literals, so the table does not depend on the order in which static objects are constructed.
// Row order has no effect as long as each variable appears once; with two rows for one variable
// the later name would win.
const ResourceName RESOURCE_NAMES[] = {
    {&AppConst::SOUND_BADMOVE, "badmove"},
    {&AppConst::SOUND_BK_MENU, "bk_menu"},
    {&AppConst::SOUND_BK_GAME1, "bk_game1"},
    {&AppConst::SOUND_BK_GAME2, "bk_game2"},
    {&AppConst::SOUND_BK_GAME3, "bk_game3"},
    {&AppConst::SOUND_BK_GAME4, "bk_game4"},
    {&AppConst::SOUND_BUTTON, "button"},
    {&AppConst::SOUND_COLOR, "color"},
    {&AppConst::SOUND_FLOW, "flow"},
    {&AppConst::SOUND_LEVELCOMPLETE, "levelcomplete"},
    {&AppConst::SOUND_MSGBOX, "msgbox"},
    {&AppConst::SOUND_STAR, "star"},
    {&AppConst::SOUND_STARFALL, "starfall"},
    {&AppConst::SOUND_SUCCESS, "success"},
    {&AppConst::SOUND_TIP, "tip"},
    {&AppConst::SOUND_TUBE, "tube"},
    {&AppConst::SOUND_WATER1, "water1"},
    {&AppConst::SOUND_WATER2, "water2"},
    {&AppConst::SOUND_WATER3, "water3"},
    {&AppConst::IMAGE_BK, "bk"},
    {&AppConst::IMAGE_BK_ATLANTIDA, "bk_atlantida"},
    {&AppConst::IMAGE_OILMAP, "oilmap"},
    {&AppConst::IMAGE_BLICKS, "blicks"},
    {&AppConst::IMAGE_BLICKSSM, "blickssm"},
    {&AppConst::IMAGE_SRCCELL, "srccell"},
    {&AppConst::IMAGE_COLOR_SYMBOLS, "color_symbols"},
    {&AppConst::IMAGE_TUBE, "tube"},
    {&AppConst::IMAGE_SINGLE_BALLS, "single_balls"},
    {&AppConst::IMAGE_HAND, "hand"},
    {&AppConst::IMAGE_STEPTIP, "steptip"},
    {&AppConst::IMAGE_USERSTAR, "userstar"},
    {&AppConst::IMAGE_USERSTAR_GREY, "userstar_grey"},
    {&AppConst::IMAGE_DOWN_ARROW, "down_arrow"},
    {&AppConst::IMAGE_RIGHT_ARROW, "right_arrow"},
    {&AppConst::IMAGE_BUTTON_HELP, "button_help"},
    {&AppConst::IMAGE_BUTTON_UNDO, "button_undo"},
    {&AppConst::IMAGE_BUTTON_REDO, "button_redo"},
    {&AppConst::IMAGE_BUTTON_INFO, "button_info"},
    {&AppConst::IMAGE_BUTTON_STAT, "button_stat"},
    {&AppConst::IMAGE_BUTTON_CIRCLE_NORMAL, "button_circle_normal"},
    {&AppConst::IMAGE_BUTTON_CIRCLE_PRESSED, "button_circle_pressed"},
    {&AppConst::IMAGE_BUTTON_CIRCLE_SELECTED, "button_circle_selected"},
    {&AppConst::IMAGE_BUTTON_RECT_NORMAL, "button_rect_normal"},
    {&AppConst::IMAGE_BUTTON_RECT_PRESSED, "button_rect_pressed"},
    {&AppConst::IMAGE_BUTTON_NAV_NORMAL, "button_nav_normal"},
    {&AppConst::IMAGE_BUTTON_NAV_PRESSED, "button_nav_pressed"},
    {&AppConst::IMAGE_BUTTON_RATE_NORMAL, "button_rate_normal"},
    {&AppConst::IMAGE_BUTTON_RATE_PRESSED, "button_rate_pressed"},
    {&AppConst::IMAGE_BUTTON_SQ_NORMAL, "button_sq_normal"},
    {&AppConst::IMAGE_BUTTON_SQ_PRESSED, "button_sq_pressed"},
    {&AppConst::IMAGE_BUTTON_BLUE_NORMAL, "button_blue_normal"},
    {&AppConst::IMAGE_BUTTON_BLUE_PRESSED, "button_blue_pressed"},
    {&AppConst::IMAGE_BUTTON_RED_NORMAL, "button_red_normal"},
    {&AppConst::IMAGE_BUTTON_RED_PRESSED, "button_red_pressed"},
    {&AppConst::IMAGE_BUTTON_GREEN_NORMAL, "button_green_normal"},
    {&AppConst::IMAGE_BUTTON_GREEN_PRESSED, "button_green_pressed"},
    {&AppConst::IMAGE_BUTTON_YELLOW_NORMAL, "button_yellow_normal"},
    {&AppConst::IMAGE_BUTTON_YELLOW_PRESSED, "button_yellow_pressed"},
    {&AppConst::IMAGE_BUTTON_CYAN_NORMAL, "button_cyan_normal"},
    {&AppConst::IMAGE_BUTTON_CYAN_PRESSED, "button_cyan_pressed"},
    {&AppConst::IMAGE_BUTTON_MAGENTA_NORMAL, "button_magenta_normal"},
    {&AppConst::IMAGE_BUTTON_MAGENTA_PRESSED, "button_magenta_pressed"},
    {&AppConst::IMAGE_DERRICK_BASE, "derrick_base"},
    {&AppConst::IMAGE_DERRICK_MOTOR, "derrick_motor"},
    {&AppConst::IMAGE_DERRICK_PAIL, "derrick_pail"},
    {&AppConst::IMAGE_MSGBOX, "msgbox"},
    {&AppConst::IMAGE_MSGBOXCOOL, "msgboxcool"},
    {&AppConst::IMAGE_NAVBAR, "navbar"},
    {&AppConst::IMAGE_LOGO, "logo"},
    {&AppConst::IMAGE_LOGODROPS, "logodrops"},
    {&AppConst::IMAGE_LOGOBAR, "logobar"},
    {&AppConst::IMAGE_NEWS_ARROW, "news_arrow"},
    {&AppConst::IMAGE_PARTICLE_STARS, "particle_stars"},
    {&AppConst::IMAGE_STARLIGHT, "starlight"},
    {&AppConst::IMAGE_PROGRESS_PANEL, "progress_panel"},
    {&AppConst::IMAGE_PROGRESS_INDICATOR, "progress_indicator"},
    {&AppConst::IMAGE_PUZZLE_LOCKED, "puzzle_locked"},
    {&AppConst::IMAGE_PUZZLE_UNSOLVED, "puzzle_unsolved"},
    {&AppConst::IMAGE_PUZZLE_SOLVED_1STAR, "puzzle_solved_1star"},
    {&AppConst::IMAGE_PUZZLE_SOLVED_2STAR, "puzzle_solved_2star"},
    {&AppConst::IMAGE_PUZZLE_SOLVED_3STAR, "puzzle_solved_3star"},
    {&AppConst::IMAGE_LOCK, "lock"},
    {&AppConst::IMAGE_LOCKGREY, "lockgrey"},
    {&AppConst::IMAGE_GREEN_MARK, "green_mark"},
    {&AppConst::IMAGE_HIGHLIGHT, "highlight"},
    {&AppConst::IMAGE_ALLSTARS, "allstars"},
    {&AppConst::IMAGE_ALLPACKS_BODY, "allpacks_body"},
    {&AppConst::IMAGE_ALLPACKS_RIBBON, "allpacks_ribbon"},
    {&AppConst::IMAGE_WHITEPANEL_NORMAL, "whitepanel_normal"},
    {&AppConst::IMAGE_WHITEPANEL_PRESSED, "whitepanel_pressed"},
    {&AppConst::IMAGE_WHITEPANEL_DISABLED, "whitepanel_disabled"},
    {&AppConst::IMAGE_WHITEPANEL_HEADER, "whitepanel_header"},
    {&AppConst::IMAGE_WHITEPANEL_HEADER_TOP, "whitepanel_header_top"},
    {&AppConst::IMAGE_WHITEPANEL_ATLANTIDA, "whitepanel_atlantida"},
    {&AppConst::IMAGE_WHITEPANEL_ATLANTIDA_PRESSED, "whitepanel_atlantida_pressed"},
    {&AppConst::IMAGE_SLIDER, "slider"},
    {&AppConst::IMAGE_SLIDER_THUMB_NORMAL, "slider_thumb_normal"},
    {&AppConst::IMAGE_SLIDER_THUMB_PRESSED, "slider_thumb_pressed"},
    {&AppConst::IMAGE_BACK, "back"},
    {&AppConst::IMAGE_BUTTON_FACEBOOK, "button_facebook"},
    {&AppConst::IMAGE_BUTTON_TWITTER, "button_twitter"},
    {&AppConst::IMAGE_GAMECENTER, "gamecenter"},
};

struct DebugFlag {
    // Read through the pointer when the list is made, so the row follows later changes of the
    // switch.
    const bool* flag;
    const char* name;
};

// The texts repeat the identifiers, so renaming a switch means changing both halves of its row.
// Row order is the order of the reported names.
const DebugFlag DEBUG_FLAGS[] = {
    {&AppConst::ALLOW_ALL_PUZZLES, "ALLOW_ALL_PUZZLES"},
    {&AppConst::COMPLETE_PACKAGE_3STEPS, "COMPLETE_PACKAGE_3STEPS"},
    {&AppConst::FORCE_PACKAGE_COMPLETED, "FORCE_PACKAGE_COMPLETED"},
    {&AppConst::FORCE_ALLPACKAGES_COMPLETED, "FORCE_ALLPACKAGES_COMPLETED"},
    {&AppConst::FORCE_ALLSTARS_EARNED, "FORCE_ALLSTARS_EARNED"},
    {&AppConst::SOLVER_IN_MENU, "SOLVER_IN_MENU"},
};

}  // namespace

// With the string tables, so that every class initialiser and the pack table can use the names.
static void _KivInitModuleAppConstNames() {
    // The row is const, but slot points to a variable that is not, which is why the table can stay
    // read-only while the constants are written through it.
    for (const ResourceName& row : RESOURCE_NAMES)
        *row.slot = Kiv::Str::Create(row.name);
}
// The name given here is the tail of the function name above, so the two change together. At a
// later level the pack table and the class initialisers could find the constants still unset.
KIV_REGISTER_MODULE(AppConstNames, Kiv::KIV_INIT_LEVEL_STRING_TABLE);

// Each text is taken over once. If this ran before the _STR_ variables were set, the TEXT_
// constants would keep whatever those held at that moment.
void AppConst::_KivInitClass() {
    TEXT_OK = _STR_OK;
    TEXT_CANCEL = _STR_CANCEL;
    TEXT_HELP1 = _STR_HELP1;
    TEXT_HELP2 = _STR_HELP2;
    // From here on Kiv code can get the store addresses from Platform without knowing this class;
    // whatever reads them there has to run after this initialiser.
    Kiv::Platform::AMAZON_COMPANY_URL = Kiv::Str::Create(AMAZON_COMPANY_URL);
    Kiv::Platform::BLACKBERRY_COMPANY_URL = Kiv::Str::Create(BLACKBERRY_COMPANY_URL);
    Kiv::Platform::GOOGLEPLAY_COMPANY_URL = Kiv::Str::Create(GOOGLEPLAY_COMPANY_URL);
    Kiv::Platform::SAMSUNG_COMPANY_URL = Kiv::Str::Create(SAMSUNG_COMPANY_URL);
}

// Adds to the caller's list without clearing it; Kiv::Const gets its turn first, then come the
// game's switches. With only ALLOW_ALL_PUZZLES and SOLVER_IN_MENU on, the loop adds these two
// names in that order; with all switches off it adds nothing.
void AppConst::GetDebugFlags(Kiv::Array<Kiv::Str*>* list) {
    Kiv::Const::GetDebugFlags(list);
    for (const DebugFlag& row : DEBUG_FLAGS) {
        // Only the name is added, so being in the list is what tells the reader that a switch is
        // on.
        if (*row.flag) list->Add(Kiv::Str::Create(row.name));
    }
}

}  // namespace Tintwell
